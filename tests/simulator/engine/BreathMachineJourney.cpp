/*
 * Drives the whole application from the start button to standby and checks that breaths begin
 * while it ventilates and stop afterwards. A temporary content folder gets the bench scene and the
 * breath graphs, and the application starts on it. The patient library and the definition data
 * come from the source content and go into the model that the scene created, so this step must
 * follow the application's start and precede the tap on StartVentilation. Breaths are counted from
 * the facade's events, while the state machine tells whether the graphs run.
 */
#include "AppDriver.h"
#include "CorvaneLibrary.h"
#include "SceneManager.h"
#include "SimulatorManager.h"
#include "VentilatorDataReader.h"
#include "VentilatorModel.h"
#include "mdlBreathStateMachine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace pneumora;

QByteArray sourceText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bench scene with the delivered breath graphs beside it.
bool MakeContent(const QTemporaryDir& folder) {
    // The chain stops at the first failure. The folders come first because QFile::copy does not
    // create them; it does not overwrite either, so the folder must be fresh.
    const QDir root(folder.path());
    return root.mkpath(QStringLiteral("scenes")) && root.mkpath(QStringLiteral("graphs")) &&
           QFile::copy(QStringLiteral(PNEUMORA_ENGINE_JOURNEY_CONTENT "/scenes/First.qml"),
                       root.filePath(QStringLiteral("scenes/First.qml"))) &&
           QFile::copy(QStringLiteral(PNEUMORA_CONTENT_FOLDER "/graphs/breath-modes.json"),
                       root.filePath(QStringLiteral("graphs/breath-modes.json")));
}

// What the model start and the content loader do: the patient library with its configuration, the device's
// definition data in the settings model.
void StartPatientAndDefinitions(support::AppDriver& driver) {
    QByteArray configuration =
        sourceText(QStringLiteral(PNEUMORA_CONTENT_FOLDER "/scenarios/id_list_new.csv"));
    CorvaneLibrary::initModel(configuration);
    CorvaneLibrary::setRCsampleTime(0.02F);
    // Scenario 1 is selected below, so the list must not be empty by then.
    if (CorvaneLibrary::getScenarioNum() <= 0) {
        QByteArray scenario = sourceText(QStringLiteral(PNEUMORA_CONTENT_FOLDER "/scenarios/1-normal.sce"));
        CorvaneLibrary::addScenario(scenario);
    }
    CorvaneLibrary::setScenario(1);
    auto result = readVentilatorDataFile(QStringLiteral(PNEUMORA_CONTENT_FOLDER "/ventilators/z9.json"));
    // The ASSERT macros return without a value, so this function has to be void; on failure they
    // leave only this function, not the test that called it.
    ASSERT_TRUE(result.data) << result.error.toStdString();
    auto* model = driver.application().scenes().find<mdlVentilatorModel>();
    ASSERT_NE(model, nullptr);
    model->SetVentilatorData(result.data);
}

// The breath engine in the running application: the facade's start runs the breath graphs on the frame loop,
// breath after breath, and its standby stops them.
TEST(BreathMachineJourney, StartBreathesAndStandbyStops) {
    // Declared before the driver, so the folder is deleted only after the application that reads
    // from it is gone.
    QTemporaryDir content;
    ASSERT_TRUE(MakeContent(content));
    ApplicationOptions options;
    options.contentFolder = content.path();
    support::AppDriver driver(options);
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    driver.stepFrames(3);
    StartPatientAndDefinitions(driver);

    auto* machine = driver.application().scenes().find<mdlBreathStateMachine>();
    auto* facade = driver.application().scenes().find<mdlSimulatorManager>();
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(facade, nullptr);
    EXPECT_TRUE(machine->errors().isEmpty()) << machine->errors().join(QLatin1Char('\n')).toStdString();
    int breaths = 0;
    facade->OnSimulatorEvent()->subscribe([&breaths](mdlSimulatorEventType type) {
        breaths += type == mdlSimulatorEventType::BreathStart ? 1 : 0;
    });

    ASSERT_TRUE(driver.tap(QStringLiteral("StartVentilation")));
    EXPECT_TRUE(machine->IsRunning());
    driver.stepSeconds(20.0);
    // A loose bound, so the test does not hang on the exact rate in the definition data.
    EXPECT_GE(breaths, 3);
    ASSERT_NE(machine->Graph()->VentilationModeGraph, nullptr);

    ASSERT_TRUE(driver.tap(QStringLiteral("Standby")));
    EXPECT_FALSE(machine->IsRunning());
    // Taken after the tap has been handled, so only breaths that begin during standby would count
    // against it.
    const int atStandby = breaths;
    driver.stepSeconds(5.0);
    EXPECT_EQ(breaths, atStandby);
    driver.saveScreenshot(QStringLiteral("breath-engine-bench"));
}

} // namespace
