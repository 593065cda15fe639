// The breath controller joined to the real settings model, mode controller and facade over the device's
// definition data, with the patient library.
#include "BreathTestEnvironment.h"
#include "CorvaneLibrary.h"
#include "FrameLoop.h"
#include "PatientModel.h"
#include "SimulatorManager.h"
#include "VentilationModeController.h"
#include "VentilatorDataReader.h"
#include "VentilatorModel.h"
#include "mdlBreathEngineLink.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace pneumora::testing {
namespace {

using Setting = mdlVentilatorParameterType;

// An unreadable file gives an empty array and no failure here, so a wrong path shows only in what
// the library makes of the text.
QByteArray contentText(const QString& name) {
    QFile file(QStringLiteral(PNEUMORA_SOURCE_DIR "/content/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The model start reads the library's configuration from the content folder beside the executable.
class ApplicationFolder {
public:
    ApplicationFolder()
        : application_(argc_, argv_) {}

private:
    // QCoreApplication keeps a reference to argc and uses argv for as long as it exists, so both
    // are static and outlive application_. The list ends in a null pointer, as argv does in main.
    static inline int argc_ = 1;
    static inline char name_[] = "simulator_engine_tests";
    static inline char* argv_[] = {name_, nullptr};
    QCoreApplication application_;
};

class BreathEngineLinkTest : public ::testing::Test {
protected:
    // The model, facade and link are all given the same patient and model objects, so a setting
    // changed through the facade is the one the breath controller finds. The wiring precedes Init
    // and Link, and the event subscription precedes any breath.
    void SetUp() override {
        model.setModeController(&modes);
        model.setPatientModel(&patient);
        facade.setVentilatorModel(&model);
        facade.setPatientModel(&patient);
        facade.Init();
        link.setSimulatorManager(&facade);
        link.setVentilatorModel(&model);
        link.setPatientModel(&patient);
        link.setFrameLoop(&loop);
        link.Link();
        facade.OnSimulatorEvent()->subscribe([this](mdlSimulatorEventType type) { events.push_back(type); });

        QByteArray configuration = contentText(QStringLiteral("scenarios/id_list_new.csv"));
        CorvaneLibrary::initModel(configuration);
        CorvaneLibrary::setRCsampleTime(0.02F);
        // Added only when the library reports no scenario, so a list that is already filled does
        // not get the same scenario twice.
        if (CorvaneLibrary::getScenarioNum() <= 0) {
            QByteArray scenario = contentText(QStringLiteral("scenarios/1-normal.sce"));
            CorvaneLibrary::addScenario(scenario);
        }
        CorvaneLibrary::setScenario(1);
        auto result =
            readVentilatorDataFile(QStringLiteral(PNEUMORA_SOURCE_DIR "/content/ventilators/z9.json"));
        // A fatal failure in SetUp keeps the test body from running, so no test breathes on a
        // model without definition data.
        ASSERT_TRUE(result.data) << result.error.toStdString();
        model.SetVentilatorData(result.data);
    }

    // What the start of ventilation and the mode's first graph nodes do.
    void Start(VentModeID mode) {
        ASSERT_TRUE(model.SetVentilationMode(mode, VentModeID::VOID));
        model.VentStatus = VentStatus::Running;
        facade.SetTimeScale(1);
        link.Controller().ResetData();
        link.PhaseController().ResetCountersAndInit();
        // Loading comes last, after the resets, so the controller begins its first breath with the
        // settings of the mode chosen above.
        link.Controller().LoadControlValues();
    }

    // Counts over everything recorded since SetUp; the list is not cleared by Start, so a second
    // Start in one test adds to the first.
    int count(mdlSimulatorEventType type) const {
        return static_cast<int>(std::count(events.begin(), events.end(), type));
    }

    // Members are built from top to bottom and destroyed in reverse. The application object
    // therefore exists before the others, and link goes before the objects whose addresses it was
    // given.
    ApplicationFolder application;
    platform::FrameLoop loop;
    mdlPatientModel patient;
    mdlVentilationModeController modes;
    mdlVentilatorModel model;
    mdlSimulatorManager facade;
    mdlBreathEngineLink link;
    std::vector<mdlSimulatorEventType> events;
};

TEST_F(BreathEngineLinkTest, PressureControlBreathesFromTheDefinitionData) {
    Start(VentModeID::PCMV);
    auto& controller = link.Controller();
    EXPECT_EQ(controller.FControl_Enum_VentilationlMode, VentModeID::PCMV);
    for (int breath = 0; breath < 4; ++breath) {
        RunBreath(controller);
    }
    EXPECT_EQ(count(mdlSimulatorEventType::BreathStart), 4);
    // At 20 ms a sample, more than 100 samples a breath means breaths of over 2 s on average.
    EXPECT_GT(count(mdlSimulatorEventType::NewSample), 4 * 100);
    const float peep = model.GetVentilatorParameterCurrentValue(Setting::PEEP);
    EXPECT_FLOAT_EQ(controller.FControl_Pressure_Exp, peep);
    EXPECT_FLOAT_EQ(controller.GetPressure_Insp(),
                    model.GetVentilatorParameterCurrentValue(Setting::Pcontrol));
    // Under pressure control the volume results from the patient's lungs, so it is held to a wide
    // band and not to a set value.
    EXPECT_GT(controller.ModelOutput(mdl_outNum_full_set::MDL_O_VT), 250.0F);
    EXPECT_LT(controller.ModelOutput(mdl_outNum_full_set::MDL_O_VT), 900.0F);
}

TEST_F(BreathEngineLinkTest, PeepChangedInMidBreathShowsAtOnceAndBreathesAtTheNextBreath) {
    Start(VentModeID::PCMV);
    auto& controller = link.Controller();
    RunBreath(controller);
    RunBreath(controller);
    facade.SetVentilatorParameter(mdlVentilatorParameterMessage{false, Setting::PEEP, 8});
    EXPECT_FLOAT_EQ(facade.GetVentilatorParameterValue(Setting::PEEP), 8.0F) << "the button shows 8 at once";
    // The controller still holds the old PEEP until the next breath begins. This check has a
    // meaning only while the definition data starts with a PEEP other than 8.
    EXPECT_NE(controller.FControl_Pressure_Exp, 8.0F);
    // Both ends of the returned breath are checked: it must start from the new PEEP and come back
    // to it.
    const auto samples = RunBreath(controller);
    EXPECT_NEAR(samples.front().pressure, 8.0F, 0.01F) << "the curve at the next breath";
    EXPECT_NEAR(samples.back().pressure, 8.0F, 0.01F);
}

TEST_F(BreathEngineLinkTest, AdaptiveModeStartsItsControllerThroughTheModeSwitch) {
    Start(VentModeID::XJVCMV);
    // The test never activates this controller itself; the mode switch inside Start has to do it.
    EXPECT_TRUE(link.AdaptivePressureController().Active);
    for (int breath = 0; breath < 3; ++breath) {
        RunBreath(link.Controller());
    }
    EXPECT_FLOAT_EQ(link.Controller().GetPressure_Insp(), 15.0F);
    // A second switch on the same objects shows that leaving the adaptive mode clears what
    // entering it had set.
    Start(VentModeID::KRL);
    EXPECT_FALSE(link.AdaptivePressureController().Active);
    EXPECT_EQ(link.ClosedLoopController().GetAKRLState(), AKRL_State::starting);
    RunBreath(link.Controller());
    RunBreath(link.Controller());
    EXPECT_TRUE(link.ClosedLoopController().VentilatorParameterLoaded);
}

} // namespace
} // namespace pneumora::testing
