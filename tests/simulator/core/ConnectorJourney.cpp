#include "AddressableLoadingEventType.h"
#include "AppDriver.h"
#include "ContentFolder.h"
#include "EventManager.h"
#include "Injector.h"
#include "VentilatorLanguageCatalog.h"
#include "VentilatorLanguageLoadedEventMessage.h"

#include <gtest/gtest.h>

namespace {

using namespace pneumora;

// What the content loader does for a requested ventilator-screen language: the table of its code.
void AnnounceLanguage(support::AppDriver& driver, const QString& code) {
    const auto catalog =
        VentilatorLanguageCatalog::read(platform::ContentFolder(QStringLiteral(PNEUMORA_CONTENT_DIR)));
    const auto* entry = catalog.find(code);
    ASSERT_NE(entry, nullptr);
    driver.application().runScope().get<EventManager<AddressableLoadingEventType>>().Publish(
        AddressableLoadingEventType::VENTILATOR_LANGUAGE_LOADED,
        VentilatorLanguageLoadedEventMessage::GetPooled(catalog.load(*entry)));
}

// A screen scene without a simulator: the connector answers its fixed values ("45.00" everywhere but
// the settings it keeps), changes modes locally with a log entry, plays a 10-s hold, and the screen's
// language follows the table that arrives.
TEST(ConnectorJourney, AnswersAScreenWithoutSimulator) {
    pneumora::ApplicationOptions options;
    options.contentFolder = QStringLiteral(PNEUMORA_CONNECTOR_JOURNEY_CONTENT);
    support::AppDriver driver(options);
    ASSERT_TRUE(driver.start());
    driver.stepFrames(3);
    EXPECT_EQ(driver.text(QStringLiteral("ModeName")), QStringLiteral("KRL"));
    EXPECT_EQ(driver.text(QStringLiteral("Status")), QStringLiteral("Running"));
    EXPECT_EQ(driver.text(QStringLiteral("PeepValue")), QStringLiteral("45.00"));
    EXPECT_EQ(driver.text(QStringLiteral("LobrelValue")), QStringLiteral("0.00"));
    EXPECT_EQ(driver.text(QStringLiteral("ScreenLanguage")),
              QStringLiteral("Language data not found / Language data not found"));

    ASSERT_TRUE(driver.tap(QStringLiteral("SelectPCMV")));
    EXPECT_EQ(driver.text(QStringLiteral("ModeName")), QStringLiteral("PCMV"));
    EXPECT_EQ(driver.text(QStringLiteral("LogText")), QStringLiteral("Mode --- -> PCMV"));
    ASSERT_TRUE(driver.tap(QStringLiteral("SelectTWINLO")));
    EXPECT_EQ(driver.text(QStringLiteral("LogText")), QStringLiteral("Mode --- -> TWINLO"));
    ASSERT_TRUE(driver.tap(QStringLiteral("LobrelOn")));
    EXPECT_EQ(driver.text(QStringLiteral("LobrelValue")), QStringLiteral("1.00"));

    ASSERT_TRUE(driver.tap(QStringLiteral("Hold")));
    driver.stepSeconds(5.0);
    EXPECT_EQ(driver.text(QStringLiteral("HoldProgress")), QStringLiteral("Hold 50 %"));
    driver.stepSeconds(5.5);
    EXPECT_EQ(driver.text(QStringLiteral("HoldProgress")), QStringLiteral("Hold 100 %"));

    AnnounceLanguage(driver, QStringLiteral("de"));
    driver.stepFrames(1);
    EXPECT_EQ(driver.text(QStringLiteral("ScreenLanguage")),
              QStringLiteral("Frequenz / Niedriges Minutenvolumen"));
    AnnounceLanguage(driver, QStringLiteral("ja")); // no table of its own: English
    driver.stepFrames(1);
    EXPECT_EQ(driver.text(QStringLiteral("ScreenLanguage")), QStringLiteral("Rate / Low minute volume"));
    driver.saveScreenshot(QStringLiteral("connector-bench"));
}

} // namespace
