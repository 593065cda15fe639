#include "AppDriver.h"
#include "PatientModel.h"
#include "QtPrinters.h"
#include "ScenarioManager.h"
#include "Scene.h"
#include "SceneManager.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

using namespace pneumora;

// The simulator scene of the running application takes the content's scenarios into its scenario
// manager, in the order of the content list, with the patient ready for them.
TEST(SimulatorSceneJourney, TheScenarioManagerReceivesTheContentScenarios) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    mdlScenarioManager* scenarios = nullptr;
    for (int frame = 0; frame < 600; ++frame) {
        driver.stepFrames(1);
        scenarios = driver.application().scenes().find<mdlScenarioManager>();
        if (scenarios != nullptr && scenarios->LoadedScenarios.size() == 4) {
            break;
        }
    }
    ASSERT_NE(scenarios, nullptr);
    QStringList names;
    for (const auto& scenario : scenarios->LoadedScenarios) {
        names.append(scenario->ScenarioName);
    }
    EXPECT_EQ(names, (QStringList{"Normal lungs", "ARDS moderate", "ARDS severe", "COPD"}));
    ASSERT_NE(scenarios->patientModel(), nullptr);
    EXPECT_EQ(scenarios->patientModel()->Height_cm, 174.0F);
    driver.stepSeconds(1.0);
    driver.saveScreenshot(QStringLiteral("simulator-with-patient"));
}

} // namespace
