#include "AddressableLoadingEventType.h"
#include "AppDriver.h"
#include "ContentAssetMessages.h"
#include "EventManager.h"
#include "Injector.h"
#include "ListedScenarios.h"
#include "QtPrinters.h"
#include "ScenarioAPI.h"

#include <gtest/gtest.h>

namespace {

using namespace pneumora;

// What the content loader of the simulator scene announces: the listed scenario assets of the packaged
// content (this bench scene's folder has none).
void AnnounceScenarios(support::AppDriver& driver) {
    platform::ContentLoader packaged{platform::ContentFolder()};
    const QList<LoadedAsset> assets = pneumora::testing::LoadListedScenarios(packaged);
    driver.application().runScope().get<EventManager<AddressableLoadingEventType>>().Publish(
        AddressableLoadingEventType::SCENARIOS_LOADED, ScenariosLoadedEventMessage::GetPooled(assets));
}

// The patient side in the running application: the model starts on a tap, the library's scenarios are
// listed and the first one's patient is taken over; the speed chooser follows taps.
TEST(PatientJourney, StartsThePatientAndChoosesTheSpeed) {
    pneumora::ApplicationOptions options;
    options.contentFolder = QStringLiteral(PNEUMORA_PATIENT_JOURNEY_CONTENT);
    support::AppDriver driver(options);
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    driver.stepFrames(3);
    AnnounceScenarios(driver);
    EXPECT_EQ(driver.text(QStringLiteral("PatientState")), QStringLiteral("Patient not started"));
    EXPECT_EQ(driver.text(QStringLiteral("CurrentSpeed")), QStringLiteral("1x"));

    ASSERT_TRUE(driver.tap(QStringLiteral("StartPatient")));
    EXPECT_EQ(driver.text(QStringLiteral("PatientState")), QStringLiteral("Patient ready"));
    EXPECT_EQ(driver.text(QStringLiteral("Patient")), QStringLiteral("174 cm, male, IBW 70.0 kg"));
    EXPECT_EQ(driver.text(QStringLiteral("CurrentScenario")), QStringLiteral("Scenario 1"));
    EXPECT_TRUE(driver.text(QStringLiteral("Scenarios")).startsWith(QStringLiteral("1: ")));

    ASSERT_TRUE(driver.tap(QStringLiteral("SpeedButton")));
    ASSERT_TRUE(driver.tap(QStringLiteral("Speed4")));
    EXPECT_EQ(driver.text(QStringLiteral("CurrentSpeed")), QStringLiteral("4x"));
    ASSERT_TRUE(driver.tap(QStringLiteral("Pause")));
    EXPECT_EQ(driver.text(QStringLiteral("CurrentSpeed")), QStringLiteral("0x"));
    ASSERT_TRUE(driver.tap(QStringLiteral("Pause")));
    EXPECT_EQ(driver.text(QStringLiteral("CurrentSpeed")), QStringLiteral("4x"));
    ASSERT_TRUE(driver.tap(QStringLiteral("SpeedButton")));
    driver.stepSeconds(0.5);
    driver.saveScreenshot(QStringLiteral("patient-bench"));
}

} // namespace
