/*
 * Joins the patient, scenario and speed components to the real ventilator settings model and the
 * simulator facade, and checks that changes cross between them. The link receives its four
 * partners before Link is called. Scenarios arrive over the event bus first, and setting the
 * ventilator data afterwards starts the patient in the first scenario without a direct call. Edits
 * may begin on the patient side or in the settings model, and the settings table has to agree with
 * both.
 */
#include "../../framework/services/PlatformRun.h"
#include "ButtonWidget.h"
#include "ContentAssetMessages.h"
#include "EventBuses.h"
#include "ListedScenarios.h"
#include "PatientModel.h"
#include "PatientSimulatorLink.h"
#include "QtPrinters.h"
#include "ScenarioAPI.h"
#include "ScenarioManager.h"
#include "SimulatorManager.h"
#include "TimeScaleManager.h"
#include "VentilationModeController.h"
#include "VentilatorDataReader.h"
#include "VentilatorModel.h"
#include "mdlDataBus.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace pneumora {
namespace {

using Type = mdlVentilatorParameterType;

// The patient side joined to the real settings model and facade over the device's definition data.
class SimulatorLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallEventBuses(run.runScope);
        run.LoadScene("import QtQuick\nItem { objectName: \"Simulator\" }");
        QObject* root = run.scenes.findByName(QStringLiteral("Simulator"));
        patient = run.scenes.addComponent<mdlPatientModel>(root);
        scenarios = run.scenes.addComponent<mdlScenarioManager>(root);
        speed = run.scenes.addComponent<mdlTimeScaleManager>(root);
        link = run.scenes.addComponent<mdlPatientSimulatorLink>(root);

        // The settings model gets its mode controller, and the facade gets the model, before Init
        // runs.
        model.setModeController(&modes);
        facade.setVentilatorModel(&model);
        facade.Init();
        link->setSimulatorManager(&facade);
        link->setVentilatorModel(&model);
        link->setPatientModel(patient);
        link->setScenarioManager(scenarios);
        link->Link();
        // The speed component gets the facade directly and not through the link; after the step
        // below the facade already runs at scale 1.
        speed->setSimulatorManager(&facade);
        run.Step();
    }

    // The scenarios are published before the ventilator data is set, because setting the data is
    // what starts the patient model, and by then there must be a scenario to apply.
    void LoadDeviceData() {
        run.runScope.get<EventManager<AddressableLoadingEventType>>().Publish(
            AddressableLoadingEventType::SCENARIOS_LOADED,
            ScenariosLoadedEventMessage::GetPooled(testing::LoadListedScenarios(loader)));
        auto result =
            readVentilatorDataFile(QStringLiteral(PNEUMORA_SOURCE_DIR "/content/ventilators/z9.json"));
        // A failed ASSERT leaves just this helper, so the calling test goes on and fails again at
        // its own checks.
        ASSERT_TRUE(result.data) << result.error.toStdString();
        model.SetVentilatorData(result.data);
    }
    float Table(Type type) const { return model.GetVentilatorParameterCurrentValue(type); }

    testing::PlatformRun run;
    platform::ContentLoader loader{platform::ContentFolder()};
    mdlVentilationModeController modes;
    mdlVentilatorModel model;
    mdlSimulatorManager facade;
    mdlPatientModel* patient = nullptr;
    mdlScenarioManager* scenarios = nullptr;
    mdlTimeScaleManager* speed = nullptr;
    mdlPatientSimulatorLink* link = nullptr;
};

TEST_F(SimulatorLinkTest, TheDefinitionDataStartsThePatientInTheFirstScenario) {
    EXPECT_EQ(facade.GetTimeScale(), 1); // handed over at start: the simulation breathes without a click
    int settingsChanges = 0;
    // Subscribed before the data is loaded, so that the notices raised during the start are
    // counted.
    facade.OnSettingsChangeEvent()->subscribe([&settingsChanges] { ++settingsChanges; });

    LoadDeviceData();
    EXPECT_TRUE(scenarios->IsModelReady());
    EXPECT_EQ(scenarios->CurrentScenario, 1);
    EXPECT_TRUE(model.IsOnStandby());
    EXPECT_EQ(Table(Type::Height_cm), 174.0F);
    EXPECT_EQ(Table(Type::Height_inch), 69.0F);
    EXPECT_EQ(Table(Type::Gender), 0.0F);
    EXPECT_NEAR(Table(Type::IBW), 69.95F, 0.01F);
    EXPECT_GT(settingsChanges, 0);
    EXPECT_EQ(mdlDataBus::Get(0, static_cast<int>(mdl_outNum_full_set::MDL_O_HEIGHT)), 174.0F);

    // Before the first start a smaller woman: the IBW and what follows it move.
    patient->SetGender(mdlGender::Female);
    // The gender was changed on the patient and the height is changed in the settings model, so
    // the IBW of 43.73 comes out right only if both directions of the link work.
    model.SetHeight(Type::Height_cm, 150.0F);
    EXPECT_NEAR(Table(Type::IBW), 43.73F, 0.01F);
    EXPECT_EQ(Table(Type::Height_cm), 150.0F);
    EXPECT_EQ(Table(Type::Gender), 1.0F);
    // The facade's own calculation for 150 cm and gender 1 must agree with the value in the table.
    EXPECT_NEAR(facade.CalculateCustomIBW(Type::Height_cm, 150.0F, 1), 43.73F, 0.01F);
}

TEST_F(SimulatorLinkTest, TheSpeedReachesTheFacade) {
    // Starts at -1 because 0 is a real scale, the paused one, and could not be told from a missing
    // announcement.
    int announced = -1;
    facade.OnTimeScaleChangeEvent()->subscribe([&announced](int scale) { announced = scale; });
    auto* button = new platform::ButtonWidget(
        static_cast<QQuickItem*>(run.scenes.findByName(QStringLiteral("Simulator"))));
    auto* status = run.scenes.addComponent<mdlSpeedUIButtonsStatus>(button);
    // The button stands for speed 4 while the facade runs at 1, so it can be pressed at first.
    status->speed = 4;
    status->setSimulatorManager(&facade);
    run.Step();
    EXPECT_TRUE(button->isInteractable());

    speed->SetTimeScale(4);
    // The button state follows on the next step, whereas the facade has the new scale at once;
    // without this step the check below would see the old state.
    run.Step();
    EXPECT_FALSE(button->isInteractable()); // the current speed's button cannot be pressed again
    EXPECT_EQ(facade.GetTimeScale(), 4);
    EXPECT_EQ(announced, 4);
    // Pausing sets the scale to 0, so 4 is no longer the current speed and its button is released.
    // The second click restores 4, not 1.
    speed->OnPauseButtonClick();
    EXPECT_EQ(facade.GetTimeScale(), 0);
    run.Step();
    EXPECT_TRUE(button->isInteractable());
    speed->OnPauseButtonClick();
    EXPECT_EQ(facade.GetTimeScale(), 4);
}

} // namespace
} // namespace pneumora
