// The breath state machine joined to the real facade, settings model, patient and breath controller over the
// device's definition data and the patient library, started and stopped the way the screens do it.
#include "ContentLoader.h"
#include "CorvaneLibrary.h"
#include "FrameLoop.h"
#include "PatientModel.h"
#include "SimulatorManager.h"
#include "VentilationModeController.h"
#include "VentilatorDataReader.h"
#include "VentilatorModel.h"
#include "mdlBreathEngineLink.h"
#include "mdlBreathStateMachine.h"
#include "mdlDataBus.h"
#include "mdlVentilatorAlarmsManager.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace pneumora::testing {
namespace {

// A file that can't be opened gives an empty array instead of an error, so a wrong name shows up
// only where the content is used.
QByteArray contentText(const QString& name) {
    QFile file(QStringLiteral(PNEUMORA_CONTENT_FOLDER "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QCoreApplication keeps a reference to argc and uses argv for its whole life, so both live in
// static storage. argv ends with a null pointer as main's does, and argc doesn't count that entry.
class Application {
public:
    Application()
        : application_(argc_, argv_) {}

private:
    static inline int argc_ = 1;
    static inline char name_[] = "simulator_engine_tests";
    static inline char* argv_[] = {name_, nullptr};
    QCoreApplication application_;
};

class BreathStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.setModeController(&modes);
        model.setPatientModel(&patient);
        facade.setVentilatorModel(&model);
        facade.setPatientModel(&patient);
        facade.Init();
        link.setSimulatorManager(&facade);
        link.setVentilatorModel(&model);
        link.setPatientModel(&patient);
        link.Link();
        // Both recorders are subscribed before a test can start the ventilator, so the lists also
        // hold what the start itself raises. They are not cleared during a test, so the counts run
        // from here.
        facade.OnSimulatorEvent()->subscribe([this](mdlSimulatorEventType type) { events.push_back(type); });
        facade.OnAlarmStatusChangeEvent()->subscribe(
            [this](AlarmID alarm, mdlAlarmEventType type) { alarmEvents.emplace_back(alarm, type); });

        QByteArray configuration = contentText(QStringLiteral("scenarios/id_list_new.csv"));
        CorvaneLibrary::initModel(configuration);
        CorvaneLibrary::setRCsampleTime(0.02F);
        // Scenarios are added only while the library reports none, so a later test in the same
        // process doesn't add the normal patient again. Scenario numbers start at 1.
        if (CorvaneLibrary::getScenarioNum() <= 0) {
            QByteArray scenario = contentText(QStringLiteral("scenarios/1-normal.sce"));
            CorvaneLibrary::addScenario(scenario);
        }
        CorvaneLibrary::setScenario(1);
        auto result = readVentilatorDataFile(QStringLiteral(PNEUMORA_CONTENT_FOLDER "/ventilators/z9.json"));
        // A failed ASSERT ends SetUp, and GoogleTest then skips the test body, so no test runs on
        // a model without ventilator data.
        ASSERT_TRUE(result.data) << result.error.toStdString();
        model.SetVentilatorData(result.data);

        // The pointers go in as QObject* explicitly, so the variant holds that type and not the
        // derived one. The names must be exactly those the machine reads: QObject::setProperty
        // accepts an unknown name and merely adds a dynamic property.
        machine.setProperty("breathEngineLink", QVariant::fromValue<QObject*>(&link));
        machine.setProperty("simulatorManager", QVariant::fromValue<QObject*>(&facade));
        machine.setProperty("ventilatorModel", QVariant::fromValue<QObject*>(&model));
        machine.setProperty("patientModel", QVariant::fromValue<QObject*>(&patient));
        machine.setProperty("alarmsManager", QVariant::fromValue<QObject*>(&alarms));
        machine.Build(content);
    }

    // Frames of 1/60 s with the alarm monitor's fixed steps.
    void run(double seconds) {
        // The remainder is carried from frame to frame because a frame is shorter than the 0.02 s
        // step. The first frame reaches 0.0167 and takes no step; the second reaches 0.0333, takes
        // one and keeps 0.0133. That comes to about 50 steps a second.
        double fixed = 0.0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            loop.step(1.0 / 60.0);
            for (fixed += 1.0 / 60.0; fixed >= 0.02; fixed -= 0.02) {
                alarms.FixedStep(0.02);
            }
        }
    }

    int count(mdlSimulatorEventType type) const {
        return static_cast<int>(std::count(events.begin(), events.end(), type));
    }
    bool raised(AlarmID alarm) const {
        return std::find(alarmEvents.begin(), alarmEvents.end(),
                         std::make_pair(alarm, mdlAlarmEventType::Start)) != alarmEvents.end();
    }

    // Members are built from top to bottom and destroyed in reverse. The application therefore
    // exists before the Qt objects and outlives them, and the machine goes before the objects it
    // was given pointers to.
    Application application;
    platform::FrameLoop loop;
    platform::ContentLoader content{platform::ContentFolder(QStringLiteral(PNEUMORA_CONTENT_FOLDER))};
    mdlPatientModel patient;
    mdlVentilationModeController modes;
    mdlVentilatorModel model;
    mdlSimulatorManager facade;
    mdlBreathEngineLink link;
    mdlVentilatorAlarmsManager alarms;
    mdlBreathStateMachine machine;
    std::vector<mdlSimulatorEventType> events;
    std::vector<std::pair<AlarmID, mdlAlarmEventType>> alarmEvents;
};

TEST_F(BreathStateMachineTest, TheFacadesStartBreathesAndItsStandbyStops) {
    EXPECT_TRUE(machine.errors().isEmpty()) << machine.errors().join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(machine.Graph(), nullptr);
    ASSERT_TRUE(model.SetVentilationMode(VentModeID::PCMV, VentModeID::VOID));
    facade.SetTimeScale(1);
    facade.OnStartVentilator();
    // Checked before the first frame: the start takes effect inside OnStartVentilator, not at the
    // next step.
    EXPECT_TRUE(machine.IsRunning());
    EXPECT_EQ(count(mdlSimulatorEventType::StartSimulation), 1);
    run(40.0);
    // PCMV at the definition data's default rate.
    const float rate = model.GetVentilatorParameterCurrentValue(mdlVentilatorParameterType::Rate);
    // At a rate of 15, for example, 40 s hold 10 breaths, and 9 to 11 would pass.
    EXPECT_NEAR(count(mdlSimulatorEventType::BreathStart), 40.0 * rate / 60.0, 1.5);
    EXPECT_EQ(machine.Graph()->VentilationModeGraph->name, QStringLiteral("PCMV"));
    EXPECT_TRUE(alarms.IsChecking());
    EXPECT_FALSE(raised(AlarmID::APNEA));

    // A mode change from the settings model reaches the graph.
    ASSERT_TRUE(model.SetVentilationMode(VentModeID::CMV, VentModeID::VOID));
    run(20.0);
    EXPECT_EQ(machine.Graph()->VentilationModeGraph->name, QStringLiteral("CMV"));
    // Taken before standby, so a single breath started in the 10 s after it would break the
    // equality below.
    const int breaths = count(mdlSimulatorEventType::BreathStart);

    facade.OnEnableStandby();
    EXPECT_FALSE(machine.IsRunning());
    run(10.0);
    EXPECT_EQ(count(mdlSimulatorEventType::BreathStart), breaths);
    EXPECT_GT(count(mdlSimulatorEventType::EnableSilentAlarms), 0);
}

// PCMV at rate 15, 1:2, PEEP 5, Pcontrol 15 and a 100-ms ramp: one flat breath, then every 4.00 s a breath
// whose airway pressure climbs 5, 9, 13, 17, 20. Four times the speed runs four times as fast; speed 0
// freezes everything. (The inspiratory time follows the stored timing philosophy; the mode table checks it.)
TEST_F(BreathStateMachineTest, PressureControlShowsItsRampEveryFourSeconds) {
    using Setting = mdlVentilatorParameterType;
    ASSERT_TRUE(model.SetVentilationMode(VentModeID::PCMV, VentModeID::VOID));
    for (const auto& [setting, value] : std::vector<std::pair<Setting, float>>{{Setting::Rate, 15},
                                                                               {Setting::I_2_E, -1},
                                                                               {Setting::PEEP, 5},
                                                                               {Setting::Pcontrol, 15},
                                                                               {Setting::Pramp, 100}}) {
        facade.SetVentilatorParameter(mdlVentilatorParameterMessage{false, setting, value});
    }
    std::vector<float> pressures;
    std::vector<std::size_t> breathStarts;
    facade.OnSimulatorEvent()->subscribe([&](mdlSimulatorEventType type) {
        if (type == mdlSimulatorEventType::NewSample) {
            // Index 1 of the graph channel is the airway pressure.
            pressures.push_back(mdlDataBus::Get(static_cast<int>(mdlBusChannel::Graph), 1));
        } else if (type == mdlSimulatorEventType::BreathStart) {
            // The breath start comes before the breath's first sample, so the current size is the
            // index that sample will get.
            breathStarts.push_back(pressures.size());
        }
    });
    facade.SetTimeScale(1);
    facade.OnStartVentilator();
    run(20.0);
    // Starts fall near 0, 4, 8, 12 and 16 s. Four are the least that leave two complete breaths
    // after the flat first one.
    ASSERT_GE(breathStarts.size(), 4u);
    for (std::size_t sample = breathStarts[0]; sample < breathStarts[1]; ++sample) {
        EXPECT_EQ(pressures[sample], 5.0f) << "the first breath rests at PEEP";
    }
    // The last breath is left out because its end has not been recorded. The spacing of 200
    // samples is 4 s at 20 ms each.
    for (std::size_t breath = 1; breath + 1 < breathStarts.size(); ++breath) {
        EXPECT_EQ(breathStarts[breath + 1] - breathStarts[breath], 200u) << "4.00 s";
        // The step is the top pressure over the samples of the ramp, 20 / 5 = 4, not the rise of
        // 15 over 5. The fifth value would be 21 and is held at 20.
        const float ramp[] = {5, 9, 13, 17, 20};
        for (int k = 0; k < 5; ++k) {
            EXPECT_NEAR(pressures[breathStarts[breath] + k], ramp[k], 0.05)
                << "breath " << breath << " sample " << k;
        }
    }
    const auto at1x = pressures.size();
    run(5.0);
    // At 20 ms a sample, 5 s at normal speed give about 250 samples. The check below then expects
    // about 1000 more, give or take 5 percent, or 50.
    const auto per5sAt1x = pressures.size() - at1x;
    facade.SetTimeScale(4);
    run(5.0);
    // About four times: the real time left in a frame when a phase ends is dropped, a little more of it at
    // 4x.
    EXPECT_NEAR(static_cast<double>(pressures.size() - at1x - per5sAt1x), 4.0 * per5sAt1x,
                0.05 * 4.0 * per5sAt1x);
    facade.SetTimeScale(0);
    const auto paused = pressures.size();
    run(5.0);
    EXPECT_EQ(pressures.size(), paused);
}

// With a passive patient in SPONT and apnea backup on, the expiration's apnea detection hands over to the
// backup mode once the apnea time has passed since the last breath start.
TEST_F(BreathStateMachineTest, ApneaInSpontaneousBreathingStartsTheBackup) {
    QByteArray motivation("pt_motiv");
    CorvaneLibrary::modifyParameter(0.0F, motivation);
    patient.IsActive = false;
    // The second argument names the backup mode that the checks below expect; the other tests pass
    // VOID.
    ASSERT_TRUE(model.SetVentilationMode(VentModeID::SPONT, VentModeID::XJVSIMV));
    facade.SetVentilatorParameter(
        mdlVentilatorParameterMessage{false, mdlVentilatorParameterType::Apnea_backup, 1});
    facade.SetTimeScale(1);
    facade.OnStartVentilator();
    // Read from the model instead of fixed, so the waits below follow the definition data. With 20
    // s, for example, the mode is checked at 19 s and again at 23 s.
    const float apneaTime = model.GetVentilatorParameterCurrentValue(mdlVentilatorParameterType::Apnea_time);
    ASSERT_GT(apneaTime, 0.0F);
    run(apneaTime - 1.0);
    EXPECT_EQ(machine.Graph()->VentilationModeGraph->name, QStringLiteral("SPONT"));
    run(4.0);
    EXPECT_EQ(model.GetCurrentVentModeID(), VentModeID::XJVSIMV);
    EXPECT_EQ(machine.Graph()->VentilationModeGraph->name, QStringLiteral("XJVSIMV"));
    const int breaths = count(mdlSimulatorEventType::BreathStart);
    run(20.0);
    // Three in 20 s is a low bound that leaves room for the default rate; a rate of 15 would give
    // about 5.
    EXPECT_GE(count(mdlSimulatorEventType::BreathStart) - breaths, 3);
    EXPECT_TRUE(raised(AlarmID::APNEAVENT));
}

} // namespace
} // namespace pneumora::testing
