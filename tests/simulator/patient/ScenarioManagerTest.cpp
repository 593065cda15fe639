/*
 * Drives the scenario manager and the patient model on a small scene with the library's real
 * simulation model, while recorders stand in for the settings and the simulator. Loaded scenarios
 * arrive over the addressable event bus, StartPatientModel applies the chosen one, and the effects
 * are read back from the patient, the recorders, the data bus and the scenario events. Indices
 * passed in count from 0, whereas CurrentScenario and the listed labels count from 1. The library
 * is reached through static calls and outlives a manager, so its scenario count can exceed what
 * one test announced.
 */
#include "ScenarioManager.h"

#include "../../framework/services/PlatformRun.h"
#include "ContentAssetMessages.h"
#include "CorvaneLibrary.h"
#include "EventBuses.h"
#include "ListedScenarios.h"
#include "LogCapture.h"
#include "ModelOutput.h"
#include "PatientModel.h"
#include "QtPrinters.h"
#include "ScenarioAPI.h"
#include "SimulationModel.h"
#include "mdlDataBus.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pneumora {
namespace {

// Records what the patient writes into the settings.
struct SettingsRecorder : IPatientSettings {
    bool IsOnStandby() const override { return standby; }
    void WritePatientSettings(float heightCm, float heightInch, mdlGender gender, float ibw) override {
        // The gender is stored as a float so that one array holds the whole call and compares in
        // one step; the order is cm, inches, gender, IBW, which puts the IBW at index 3.
        written = {heightCm, heightInch, static_cast<float>(gender), ibw};
        ++writes;
    }
    void UpdateParametersOnIBWChange() override { ++ibwChanges; }

    bool standby = true;
    std::array<float, 4> written{};
    int writes = 0;
    int ibwChanges = 0;
};

// Records what a scenario refresh asks of the simulator side, in order.
struct SimulatorRecorder : IScenarioSimulator {
    void RestartClosedLoop() override { calls.append(QStringLiteral("closed loop")); }
    // The value is kept whatever the name is, so ibw holds the IBW as long as that was the last
    // parameter set; the call list shows which names came.
    void SetGlobalParameter(const std::string& name, float value) override {
        calls.append(QString::fromStdString(name));
        ibw = value;
    }
    void PublishModelOutputs() override { calls.append(QStringLiteral("publish")); }
    void RaiseSettingsChanged() override { calls.append(QStringLiteral("settings")); }
    void RaiseModeChanged() override { calls.append(QStringLiteral("mode")); }

    QStringList calls;
    float ibw = 0.0F;
};

// The library's model, noting the volume conversions it is asked for.
struct ConversionSpy : mdlSimulationModel {
    // Notes the call and then forwards it to the base class, so the results stay those of the real
    // model.
    float vml_to_vpkg(float vml, short n_sce) override {
        conversions.append(QStringLiteral("vml_to_vpkg(%1, %2)").arg(vml).arg(n_sce));
        return mdlSimulationModel::vml_to_vpkg(vml, n_sce);
    }
    float vpkg_to_vml(float vpkg, short n_sce) override {
        conversions.append(QStringLiteral("vpkg_to_vml(%1, %2)").arg(vpkg).arg(n_sce));
        return mdlSimulationModel::vpkg_to_vml(vpkg, n_sce);
    }
    QStringList conversions;
};

class ScenarioManagerTest : public ::testing::Test {
protected:
    // The buses must be in the run scope before the subscriptions below can fetch one, and both
    // components get their collaborators before the first step.
    void SetUp() override {
        InstallEventBuses(run.runScope);
        run.LoadScene("import QtQuick\nItem { objectName: \"Simulator\" }");
        QObject* root = run.scenes.findByName(QStringLiteral("Simulator"));
        patient = run.scenes.addComponent<mdlPatientModel>(root);
        manager = run.scenes.addComponent<mdlScenarioManager>(root);
        patient->setModel(&model);
        patient->setSettings(&settings);
        manager->setModel(&model);
        manager->setPatientModel(patient);
        manager->setSimulator(&simulator);
        auto& scenarioBus = run.runScope.get<EventManager<ScenarioEventType>>();
        // Loaded is noted as 1 and changed as 2 in a single list, so a test can check the number
        // and the order of the events at once.
        scenarioBus.Subscribe(ScenarioEventType::SCENARIO_LOADED, this, &ScenarioManagerTest::OnLoaded);
        scenarioBus.Subscribe(ScenarioEventType::SCENARIO_CHANGED, this, &ScenarioManagerTest::OnChanged);
        run.Step();
    }

    void OnLoaded() { published.append(1); }
    void OnChanged() { published.append(2); }

    // Publishes on the bus instead of calling the manager, so the manager's own subscription is
    // exercised. The tests do this before StartPatientModel, which chooses among the scenarios
    // delivered here.
    void AnnounceContentScenarios() {
        run.runScope.get<EventManager<AddressableLoadingEventType>>().Publish(
            AddressableLoadingEventType::SCENARIOS_LOADED,
            ScenariosLoadedEventMessage::GetPooled(testing::LoadListedScenarios(loader)));
    }

    testing::PlatformRun run;
    platform::ContentLoader loader{platform::ContentFolder()};
    ConversionSpy model;
    SettingsRecorder settings;
    SimulatorRecorder simulator;
    mdlPatientModel* patient = nullptr;
    mdlScenarioManager* manager = nullptr;
    QList<int> published;
};

TEST_F(ScenarioManagerTest, TheModelStartAppliesTheFirstScenarioInStandby) {
    AnnounceContentScenarios();
    ASSERT_EQ(manager->LoadedScenarios.size(), 4);
    ASSERT_TRUE(manager->StartPatientModel(0));

    EXPECT_EQ(manager->CurrentScenario, 1);
    // A lower bound, because the library may already hold scenarios beyond the four announced
    // here.
    EXPECT_GE(manager->getNumberOfScenarios, 4);
    ASSERT_GE(manager->scenarioNames().size(), 4);
    EXPECT_EQ(manager->scenarioNames().first(), QStringLiteral("1: Normal lungs"));
    // Exactly one conversion is expected, and it carries the one-based scenario number 1, not the
    // index 0 passed to StartPatientModel.
    EXPECT_EQ(model.conversions, QStringList{QStringLiteral("vml_to_vpkg(600, 1)")});

    // The scenario's patient: 174 cm, male, written into the settings with its IBW.
    EXPECT_EQ(patient->Height_cm, 174.0F);
    EXPECT_EQ(patient->Gender, mdlGender::Male);
    EXPECT_NEAR(patient->IBW, 69.9526F, 0.001F);
    // Inches are whole numbers: 174 / 2.54 is about 68.5, which becomes 69. Male is written as 0.
    EXPECT_EQ(settings.written, (std::array<float, 4>{174.0F, 69.0F, 0.0F, patient->IBW}));
    EXPECT_EQ(settings.ibwChanges, 1);
    EXPECT_FLOAT_EQ(simulator.ibw, patient->IBW);
    // The order matters as well as the calls: the closed loop restarts and the IBW is set before
    // the outputs are published, and the mode and settings notices come last.
    EXPECT_EQ(simulator.calls, (QStringList{"closed loop", "IBW", "publish", "mode", "settings"}));
    // The data bus shows the primed outputs: the blood gas is there before the first breath.
    EXPECT_FLOAT_EQ(mdlDataBus::Get(0, static_cast<int>(mdl_outNum_full_set::MDL_O_HEIGHT)), 174.0F);
    EXPECT_GT(mdlDataBus::Get(0, static_cast<int>(mdl_outNum_full_set::MDL_O_PACO2)), 20.0F);
    EXPECT_EQ(published, (QList<int>{1, 2}));
}

TEST_F(ScenarioManagerTest, ASecondVisitFindsTheScenariosInTheLibraryAndStillListsThem) {
    AnnounceContentScenarios();
    ASSERT_TRUE(manager->StartPatientModel(0));
    // Taken before the second manager exists, so that a scenario added twice would show up as a
    // higher count or a longer name list.
    const int count = CorvaneLibrary::getScenarioNum();
    const QStringList names = manager->scenarioNames();

    // The scene again: a fresh manager, the same library.
    QObject* root = run.scenes.findByName(QStringLiteral("Simulator"));
    // This manager gets no simulator, and starting the patient model must succeed all the same.
    auto* again = run.scenes.addComponent<mdlScenarioManager>(root);
    again->setModel(&model);
    again->setPatientModel(patient);
    run.Step();
    AnnounceContentScenarios();
    ASSERT_TRUE(again->StartPatientModel(2));
    EXPECT_EQ(CorvaneLibrary::getScenarioNum(), count);
    EXPECT_EQ(again->scenarioNames(), names);
    EXPECT_EQ(again->CurrentScenario, 3);
}

// The scenarios of a content folder in which one file holds garbage, loaded as the content loader would.
QList<LoadedAsset> ScenariosWithGarbageIn(const QString& broken, QTemporaryDir& folder,
                                          std::unique_ptr<platform::ContentLoader>& loader) {
    const QDir packaged(QStringLiteral(PNEUMORA_SOURCE_DIR "/content"));
    // QFile::copy does not create directories, so both target folders must exist before the loop.
    QDir(folder.path()).mkpath(QStringLiteral("assets"));
    QDir(folder.path()).mkpath(QStringLiteral("scenarios"));
    for (const QString& file :
         {QStringLiteral("assets/SimulatorAddressables.json"), QStringLiteral("scenarios/1-normal.sce"),
          QStringLiteral("scenarios/2-ards-moderate.sce"), QStringLiteral("scenarios/3-ards-severe.sce"),
          QStringLiteral("scenarios/4-copd.sce"), QStringLiteral("scenarios/id_list_new.csv")}) {
        QFile::copy(packaged.filePath(file), QDir(folder.path()).filePath(file));
    }
    QFile garbage(QDir(folder.path()).filePath(broken));
    // QFile::copy carries the permissions over, so a read-only source would give a copy that
    // cannot be opened for writing.
    garbage.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // a list.
    EXPECT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The text is 5012 bytes without a line feed, so it counts as one line; a log message quoting
    // it whole would far exceed the 400 characters allowed below.
    garbage.write(QByteArray(5000, '\x7f') + QByteArray("\x01\x02 = ;;; ***"));
    garbage.close();
    // The loader is handed to the caller and so outlives this call together with the returned
    // assets. The callers declare the folder before the loader, which removes the temporary files
    // after the loader is gone.
    loader = std::make_unique<platform::ContentLoader>(platform::ContentFolder(folder.path()));
    return testing::LoadListedScenarios(*loader);
}

// A refused file takes no place in the library, so the conditions after it move up: the chosen one is
// still the one applied, and the file is named in a line that quotes little of it.
TEST_F(ScenarioManagerTest, ARefusedScenarioIsNamedByItsFileAndTheChosenConditionStays) {
    QTemporaryDir folder;
    std::unique_ptr<platform::ContentLoader> content;
    const auto assets =
        ScenariosWithGarbageIn(QStringLiteral("scenarios/2-ards-moderate.sce"), folder, content);
    support::LogCapture log;
    run.runScope.get<EventManager<AddressableLoadingEventType>>().Publish(
        AddressableLoadingEventType::SCENARIOS_LOADED, ScenariosLoadedEventMessage::GetPooled(assets));
    // The index refers to the announced list, where the refused file still counts: 0 normal, 1
    // moderate, 2 severe. In the library the severe scenario sits one place earlier than it
    // otherwise would.
    ASSERT_TRUE(manager->StartPatientModel(2)); // severe ARDS
    EXPECT_TRUE(log.contains({QStringLiteral("scenarios/2-ards-moderate.sce")}))
        << log.warnings().join('\n').toStdString();
    for (const QString& line : log.warnings()) {
        EXPECT_LT(line.size(), 400) << line.left(400).toStdString();
    }
    // Ensures that the subtraction below cannot give a negative index. The applied scenario is
    // then looked up by name, because its number depends on what the library already holds.
    ASSERT_GE(manager->CurrentScenario, 1);
    EXPECT_TRUE(
        manager->scenarioNames().value(manager->CurrentScenario - 1).contains(QStringLiteral("ARDS severe")))
        << manager->scenarioNames().join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(manager->conditionNotice().isEmpty());
}

// When the chosen condition is the refused one, the first that loaded is applied and the panel is told.
TEST_F(ScenarioManagerTest, ARefusedChosenConditionFallsBackToTheFirstWithANotice) {
    QTemporaryDir folder;
    std::unique_ptr<platform::ContentLoader> content;
    const auto assets = ScenariosWithGarbageIn(QStringLiteral("scenarios/1-normal.sce"), folder, content);
    support::LogCapture log;
    run.runScope.get<EventManager<AddressableLoadingEventType>>().Publish(
        AddressableLoadingEventType::SCENARIOS_LOADED, ScenariosLoadedEventMessage::GetPooled(assets));
    ASSERT_TRUE(manager->StartPatientModel(0));
    EXPECT_EQ(manager->CurrentScenario, 1);
    EXPECT_EQ(manager->conditionNotice(), mdlScenarioManager::kConditionRefusedNotice);
    EXPECT_TRUE(log.contains({QStringLiteral("scenarios/1-normal.sce"), QStringLiteral("chosen condition")}))
        << log.warnings().join('\n').toStdString();
}

TEST_F(ScenarioManagerTest, ACustomScenarioBringsItsOwnPatient) {
    AnnounceContentScenarios();
    ASSERT_TRUE(manager->StartPatientModel(0));
    manager->LoadCustomScenarios(
        {QStringLiteral("Small woman\nShort adult female\nheight = 150\ngender = 1\n***\n")});
    // The custom scenario is appended, so its index is the count minus one. With five scenarios
    // last is 4, while its label and CurrentScenario both say 5.
    const int last = manager->getNumberOfScenarios - 1;
    EXPECT_EQ(manager->scenarioNames().last(), QStringLiteral("%1: Small woman").arg(last + 1));

    manager->OnScenarioChange(last);
    EXPECT_EQ(patient->Height_cm, 150.0F);
    EXPECT_EQ(patient->Gender, mdlGender::Female);
    EXPECT_NEAR(patient->IBW, 43.729F, 0.001F);
    EXPECT_EQ(settings.written[3], patient->IBW);

    // Restarting keeps the scenario and leaves the patient and the settings alone.
    const int writes = settings.writes;
    published.clear();
    manager->OnScenarioReload();
    EXPECT_EQ(manager->CurrentScenario, last + 1);
    EXPECT_EQ(settings.writes, writes);
    // A reload announces the change but not a new load, hence a 2 without a 1.
    EXPECT_EQ(published, QList<int>{2});

    // The capture starts here so that the two calls below account for the whole count. Valid
    // indices run from 0 to last; one step outside at either end gives one warning and leaves the
    // current scenario in place.
    support::LogCapture log;
    manager->OnScenarioChange(-1);
    manager->OnScenarioChange(last + 1);
    EXPECT_EQ(log.warnings().size(), 2);
    EXPECT_EQ(manager->CurrentScenario, last + 1);
}

TEST_F(ScenarioManagerTest, PatientChangesReachTheLibraryAndTheSettings) {
    AnnounceContentScenarios();
    ASSERT_TRUE(manager->StartPatientModel(0));
    QByteArray height("height");
    QByteArray gender("gender");

    settings.standby = true;
    // Heights are limited to 130 to 250 cm, and the library receives the limited value, not the
    // 260 asked for.
    patient->SetHeight(mdlVentilatorParameterType::Height_cm, 260.0F);
    EXPECT_EQ(patient->Height_cm, 250.0F);
    EXPECT_FLOAT_EQ(CorvaneLibrary::getParameterValue(height), 250.0F);
    // 40 inches are 101.6 cm, which is raised to 130; the inches are then derived again from the
    // limited height, 130 / 2.54 = 51.2, giving 51.
    patient->SetHeight(mdlVentilatorParameterType::Height_inch, 40.0F);
    EXPECT_EQ(patient->Height_cm, 130.0F);
    EXPECT_EQ(patient->Height_inch, 51.0F);

    // Read after the height edits, so that the difference below counts just the two gender calls.
    const int ibwChanges = settings.ibwChanges;
    patient->SetGender(mdlGender::Female);
    patient->SetGender(mdlGender::Female);
    EXPECT_FLOAT_EQ(CorvaneLibrary::getParameterValue(gender), 1.0F);
    EXPECT_EQ(settings.ibwChanges, ibwChanges + 1); // the same gender again changes no IBW

    // Unit 1 selects inches, which changes how the next increment is understood: 51 + 2 = 53
    // inches, and 53 * 2.54 = 134.6 becomes 135 cm.
    patient->SetHeightUnit(1);
    patient->IncHeight(2.0F); // in inches now
    EXPECT_EQ(patient->Height_inch, 53.0F);
    EXPECT_EQ(patient->Height_cm, 135.0F);
}

} // namespace
} // namespace pneumora
