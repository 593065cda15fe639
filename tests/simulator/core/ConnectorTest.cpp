/*
 * Checks the connector on a one-object scene, both alone and with a FakeSimulator as its facade.
 * Without a facade it answers fixed values, keeps a few settings and plays a hold by itself; with
 * one it passes calls on and republishes the facade's events to its own subscribers. A Listener
 * records what those subscribers would hear, so the tests can compare counts and order. Tests that
 * want a facade add it before the connector. The last tests cover the single shared instance and
 * the mode names.
 */
#include "FakeSimulator.h"
#include "LanguageID.h"
#include "SceneRun.h"
#include "VentModeUtiliy.h"
#include "mdlSimulatorConnector.h"

#include <QLocale>
#include <QQuickItem>
#include <gtest/gtest.h>
#include <vector>

using namespace pneumora;
using pneumora::testing::FakeSimulator;
using pneumora::testing::SceneRun;

namespace {

using T = mdlVentilatorParameterType;

// What the screens would hear from the connector.
struct Listener {
    // Each vector keeps its events in order of arrival, so a test can check both how often and in
    // which order something was announced.
    std::vector<mdlLogEventData> log;
    std::vector<T> parameters;
    std::vector<VentModeID> modes;
    std::vector<mdlSimulatorEventType> events;
    std::vector<std::pair<mdlVentilatorManeuver, bool>> maneuvers;
    int outputs = 0;

    void onLog(const mdlLogEventData& entry) { log.push_back(entry); }
    void onParameter(T type) { parameters.push_back(type); }
    void onMode(VentModeID mode) { modes.push_back(mode); }
    void onEvent(mdlSimulatorEventType event) { events.push_back(event); }
    void onManeuver(mdlVentilatorManeuver maneuver, bool value) { maneuvers.emplace_back(maneuver, value); }
    void onOutput(const mdlModelOutputMessage&) { ++outputs; }

    // The subscriptions hold this object's address, so a listener must not be copied or moved once
    // it listens. onOutput is left out because model outputs are registered one by one, with an
    // output number.
    void listenTo(mdlSimulatorConnector& connector) {
        connector.OnNewLogEvent->subscribe(this, &Listener::onLog);
        connector.OnVentilatorParameterChangeEvent->subscribe(this, &Listener::onParameter);
        connector.OnVentilatorModeChangeEvent->subscribe(this, &Listener::onMode);
        connector.AddSimulatorEventListener(this, &Listener::onEvent);
        connector.OnVentilatorManeuverEvent->subscribe(this, &Listener::onManeuver);
    }
};

class ConnectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        run.LoadScene("import QtQuick\nItem { Item { objectName: \"Screen\" } }");
        screen = run.scenes.findByName(QStringLiteral("Screen"));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // A facade first, then the connector, as a simulator scene holds them.
    FakeSimulator* AddFacade() { return run.scenes.addComponent<FakeSimulator>(screen); }
    // Called without AddFacade before it, this gives a connector that has no simulator and works
    // with its fixed values.
    mdlSimulatorConnector* AddConnector() { return run.scenes.addComponent<mdlSimulatorConnector>(screen); }

    SceneRun run;
    QObject* screen = nullptr;
};

} // namespace

// The fixed answers do not come from a settings model: PEEP reads 45 in a range of 10 to 90, with
// 75 as its current upper limit.
TEST_F(ConnectorTest, AnswersFixedValuesWithoutASimulator) {
    mdlSimulatorConnector* connector = AddConnector();
    EXPECT_EQ(connector->SimulatorStatus, mdlSimulatorStatus::Running);
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(T::PEEP), 45.0F);
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterMinValue(T::PEEP), 10.0F);
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterMaxValue(T::PEEP), 90.0F);
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterMaxLimitValue(T::PEEP), 75.0F);
    EXPECT_EQ(connector->GetVentilatorParameterValueFormatted(T::PEEP, 0), "45.00");
    EXPECT_EQ(connector->GetTranslatedText(static_cast<int>(LanguageID::ID_PtCapPEEP)), "PEEP");
    EXPECT_EQ(connector->GetSettings().timingPhilosophy, TimingPhilosophy::IEPause);
    EXPECT_EQ(connector->GetAlertLimits(T::Vt_low, T::Vt_high).MaxLimit, 90.0F);

    Listener listener;
    listener.listenTo(*connector);
    connector->SetVentilatorParameterValue(T::Lobrel, 1.0F);
    // The condition is cut to a whole number, not rounded: 5.7 is kept as 5, where rounding would
    // give 6.
    connector->SetVentilatorParameterValue(T::Patient_Condition, 5.7F);
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(T::Lobrel), 1.0F);
    // The kept value is answered only to the query without a mode. Asking for the same setting in
    // KRL gives the fixed 45 again.
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(T::Lobrel, VentModeID::KRL), 45.0F);
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(T::Patient_Condition), 5.0F);
    // Each write announces its setting once, also when no simulator is there to take the value.
    EXPECT_EQ(listener.parameters, (std::vector<T>{T::Lobrel, T::Patient_Condition}));
}

// The request is answered at once with HoldManeuverStarted, before any frame has run; the frames
// then advance the hold until HoldManeuverExecuted follows.
TEST_F(ConnectorTest, PlaysASimulatedHoldWithoutASimulator) {
    mdlSimulatorConnector* connector = AddConnector();
    Listener listener;
    listener.listenTo(*connector);
    connector->SetVentilatorManeuver(mdlVentilatorManeuver::HoldBeginInspiration, false);
    ASSERT_EQ(listener.maneuvers.size(), 1U);
    EXPECT_EQ(listener.maneuvers[0].first, mdlVentilatorManeuver::HoldManeuverStarted);
    run.Step(); // the connector's first frame start
    // 35 frames of 0.3 s make 10.5 s, enough to pass the 10-s hold, which ends during the 34th
    // frame (34 x 0.3 = 10.2).
    for (int frame = 0; frame < 35; ++frame) {
        run.Step(0.3);
    }
    // Still two announcements in all: the end of the hold is reported once, although a frame
    // follows it, and the progress stops at 1.
    ASSERT_EQ(listener.maneuvers.size(), 2U);
    EXPECT_EQ(listener.maneuvers[1].first, mdlVentilatorManeuver::HoldManeuverExecuted);
    EXPECT_FLOAT_EQ(connector->GetVentilatorManeuverProgress(), 1.0F);
    EXPECT_GT(connector->GetCurveTime(), 10.0F);
    EXPECT_FALSE(listener.events.empty()); // every hold frame announced new outputs
}

TEST_F(ConnectorTest, ChangesModesThroughTheFacadeWithOneLogEntry) {
    FakeSimulator* facade = AddFacade();
    mdlSimulatorConnector* connector = AddConnector();
    ASSERT_EQ(connector->Simulator(), facade);
    // At least one call is required, not an exact number, so the connector may initialise the
    // facade again.
    EXPECT_GE(facade->initCalls, 1);
    // The status comes from the facade here; a connector without one reports Running.
    EXPECT_EQ(connector->SimulatorStatus, mdlSimulatorStatus::Standby);

    Listener listener;
    listener.listenTo(*connector);
    connector->ChangeVentilatorMode(VentModeID::PCMV, VentModeID::VOID);
    EXPECT_EQ(connector->PreviousVentMode, VentModeID::KRL);
    EXPECT_EQ(connector->ActiveVentMode, VentModeID::PCMV);
    EXPECT_EQ(connector->SelectedVentMode, VentModeID::PCMV);
    // One request leads to one mode event and one log entry, even though the change travels to the
    // facade and comes back as an announcement.
    EXPECT_EQ(listener.modes, (std::vector<VentModeID>{VentModeID::PCMV}));
    ASSERT_EQ(listener.log.size(), 1U);
    EXPECT_EQ(listener.log[0].LogText, "Mode --- -> PCMV");
    EXPECT_EQ(listener.log[0].LogType, mdlLogType::Mode);

    // Announcing the same mode again (as every start does) is heard but is no change for the log.
    connector->OnVentilatorModeChange(VentModeID::PCMV);
    connector->OnVentilatorModeChange(VentModeID::PCMV);
    // One event from the change and two from the repeated announcements make three, while the log
    // still holds its single entry.
    EXPECT_EQ(listener.modes.size(), 3U);
    EXPECT_EQ(listener.log.size(), 1U);
    // Going back to KRL is a real change again, so the log gets its second entry.
    connector->ChangeVentilatorMode(VentModeID::KRL, VentModeID::VOID);
    ASSERT_EQ(listener.log.size(), 2U);
    EXPECT_EQ(listener.log[1].LogText, "Mode --- -> KRL");
}

TEST_F(ConnectorTest, RepublishesTheFacadesEventsWhileEnabled) {
    FakeSimulator* facade = AddFacade();
    mdlSimulatorConnector* connector = AddConnector();
    Listener listener;
    listener.listenTo(*connector);

    connector->SetVentilatorParameterValue(T::PEEP, 10.0F);
    ASSERT_EQ(facade->sent.size(), 1U);
    EXPECT_FLOAT_EQ(facade->sent[0].FloatValue, 10.0F);
    EXPECT_EQ(listener.parameters, (std::vector<T>{T::PEEP}));
    // The facade was sent 10 but answers 8, and the connector returns 8. It asks the facade on
    // each read and does not remember the value it has just written.
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(T::PEEP), 8.0F);
    EXPECT_EQ(connector->GetTranslatedText(460), "text 460");

    facade->OnSimulatorEvent()->raise(mdlSimulatorEventType::StartSimulation);
    EXPECT_EQ(connector->SimulatorStatus, mdlSimulatorStatus::Running);
    // NewSample is relayed like the other events but leaves the status alone; only the start and
    // standby events in this sequence change it.
    facade->OnSimulatorEvent()->raise(mdlSimulatorEventType::NewSample);
    EXPECT_EQ(connector->SimulatorStatus, mdlSimulatorStatus::Running);
    facade->OnSimulatorEvent()->raise(mdlSimulatorEventType::StandbySimulation);
    EXPECT_EQ(connector->SimulatorStatus, mdlSimulatorStatus::Standby);
    EXPECT_EQ(listener.events.size(), 3U);
    facade->OnTimeScaleChangeEvent()->raise(4);
    EXPECT_EQ(connector->TimeScale, 4);
    facade->OnAlarmStatusChangeEvent()->raise(AlarmID::APNEA, mdlAlarmEventType::Start);

    // One callback for two outputs: registered twice, called twice per message.
    connector->AddModelOutputListener(&listener, &Listener::onOutput, mdl_outNum_full_set::MDL_O_VT);
    connector->AddModelOutputListener(&listener, &Listener::onOutput, mdl_outNum_full_set::MDL_O_MV);
    // The facade counts one reference for each registration, although both name the same callback.
    EXPECT_EQ(facade->outputReferences, 2);
    // The message concerns MDL_O_VT alone, yet the registration for MDL_O_MV is called as well.
    // The number given at registration does not filter, so a callback has to look at the message
    // to know which output it got.
    facade->OnModelOutputChangeEvent()->raise(mdlModelOutputMessage{mdl_outNum_full_set::MDL_O_VT, 480.0F});
    EXPECT_EQ(listener.outputs, 2);

    // While disabled, the connector neither relays the event nor follows it: the count stays at 3
    // and the status stays Standby despite StartSimulation.
    connector->setEnabled(false);
    facade->OnSimulatorEvent()->raise(mdlSimulatorEventType::StartSimulation);
    EXPECT_EQ(listener.events.size(), 3U);
    EXPECT_EQ(connector->SimulatorStatus, mdlSimulatorStatus::Standby);
}

// Edit values are kept per setting: writing 40 to Pressure_high leaves Pkrllimit at 30. Types
// outside the table, here 88 and -1, throw instead of touching another setting's value.
TEST_F(ConnectorTest, KeepsEditValuesAndRefusesUnknownSettings) {
    mdlSimulatorConnector* connector = AddConnector();
    connector->SetVentilatorParameterTemporaryValue(T::Pressure_high, 40.0F);
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterTemporaryValue(T::Pkrllimit), 30.0F);
    EXPECT_THROW(connector->SetVentilatorParameterTemporaryValue(static_cast<T>(88), 1.0F),
                 std::out_of_range);
    EXPECT_THROW(connector->GetVentilatorParameterTemporaryValue(static_cast<T>(-1)), std::out_of_range);
}

TEST_F(ConnectorTest, FindsOrMakesTheOneInstance) {
    // No connector is in the scene yet, so this call creates one on an object of its own; the next
    // call has to return that same one.
    mdlSimulatorConnector* made = mdlSimulatorConnector::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->sceneObject()->objectName(), "pneumora::mdlSimulatorConnector (Singleton)");
    EXPECT_EQ(mdlSimulatorConnector::Instance(), made);
    EXPECT_TRUE(made->isCreated());
    // After quitting, no new instance is made and the call returns null, so code that runs during
    // shutdown has to check the pointer.
    run.scenes.quit();
    EXPECT_EQ(mdlSimulatorConnector::Instance(), nullptr);
}

TEST_F(ConnectorTest, TheScenesConnectorWithItsFacadeTakesOverFromOneMadeEarlier) {
    // Asked for while the scene was still being built, the instance is made on its own, without facade.
    mdlSimulatorConnector* early = mdlSimulatorConnector::Instance();
    ASSERT_NE(early, nullptr);
    AddFacade();
    mdlSimulatorConnector* scenes = AddConnector();
    // From here on the early pointer serves only as an address to compare. Its connector has left
    // the scene and must not be used any more.
    ASSERT_NE(scenes, early);
    EXPECT_EQ(mdlSimulatorConnector::Instance(), scenes) << "the one that relays the facade's events";
    EXPECT_EQ(run.scenes.findAll<mdlSimulatorConnector>().size(), 1U) << "the stray one is gone";
}

TEST_F(ConnectorTest, NamesModesByDeviceModel) {
    AddConnector();
    // Some device models have their own name for a mode: PCMV is called "PCV" on the W8, and
    // "PCMV" when no model is given.
    EXPECT_EQ(VentModeUtiliy::GetVentModeIDString(VentModeID::PCMV, QStringLiteral("W8")), "PCV");
    EXPECT_EQ(VentModeUtiliy::GetVentModeIDString(VentModeID::PCMV), "PCMV");
    EXPECT_EQ(VentModeUtiliy::GetVentModeIDString(VentModeID::XJVSIMV, QStringLiteral("Y7")), "SIMV+");
    EXPECT_EQ(VentModeUtiliy::GetVentModeIDString(VentModeID::AKRL), "AKRL");
    EXPECT_EQ(VentModeUtiliy::GetVentModeIDString(VentModeID::VOID), "Unknown");
    EXPECT_EQ(VentModeUtiliy::GetVentModeIDString(VentModeID::_COUNT), "Unknown");
    // The range runs from 1 up to, but not including, _COUNT, so a mode added to the enum is
    // checked without a change here. The streamed number tells which mode failed.
    for (int mode = 1; mode < static_cast<int>(VentModeID::_COUNT); ++mode) {
        EXPECT_NE(VentModeUtiliy::GetVentModeIDString(static_cast<VentModeID>(mode)), QString()) << mode;
    }
}
