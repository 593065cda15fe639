/*
 * Runs the whole application on a bench scene from a temporary content folder and judges it by the
 * texts of named items. The test copies the content, starts the driver, taps modes, a setting and
 * a hold, and finally publishes two language tables. The test steps the frames and seconds itself,
 * so the hold's progress can be checked at chosen moments.
 */
#include "AddressableLoadingEventType.h"
#include "AppDriver.h"
#include "AssetLoad.h"
#include "ContentAssetMessages.h"
#include "ContentLoader.h"
#include "EventManager.h"
#include "Injector.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace pneumora;

// The bench scene beside the ventilator-screen language assets of the application's content.
bool MakeContent(const QTemporaryDir& folder) {
    const QDir root(folder.path());
    const QString bench = QStringLiteral(PNEUMORA_CONNECTOR_JOURNEY_CONTENT "/scenes/First.qml");
    const QString languages = QStringLiteral(PNEUMORA_CONTENT_DIR "/ventilator-languages/");
    // The chain stops at the first step that fails. The folders come first because QFile::copy
    // does not create them; it also refuses to overwrite, so the target folder has to be fresh.
    return root.mkpath(QStringLiteral("scenes")) && root.mkpath(QStringLiteral("ventilator-languages")) &&
           QFile::copy(bench, root.filePath(QStringLiteral("scenes/First.qml"))) &&
           QFile::copy(languages + QStringLiteral("English.json"),
                       root.filePath(QStringLiteral("ventilator-languages/English.json"))) &&
           QFile::copy(languages + QStringLiteral("German.json"),
                       root.filePath(QStringLiteral("ventilator-languages/German.json")));
}

// What the content loader does for a requested ventilator-screen language: it loads the language's asset
// and announces it.
void AnnounceLanguage(support::AppDriver& driver, const QString& address) {
    auto& run = driver.application().runScope();
    std::shared_ptr<platform::AssetLoad> load = run.get<platform::ContentLoader>().loadAsset(address);
    // The load may need several frames to finish. The loop steps at most 20 and ends as soon as
    // the load has succeeded.
    for (int frame = 0; frame < 20 && !load->succeeded(); ++frame) {
        driver.stepFrames(1);
    }
    // A failed assertion leaves this function only: nothing is published, and the calling test
    // goes on with the old texts on the screen.
    ASSERT_TRUE(load->succeeded());
    run.get<EventManager<AddressableLoadingEventType>>().Publish(
        AddressableLoadingEventType::VENTILATOR_LANGUAGE_LOADED,
        VentilatorLanguageLoadedEventMessage::GetPooled(load));
}

// A screen scene without a simulator: the connector answers its fixed values ("45.00" everywhere but
// the settings it keeps), changes modes locally with a log entry, plays a 10-s hold, and the screen's
// language follows the table that arrives.
TEST(ConnectorJourney, AnswersAScreenWithoutSimulator) {
    // Declared before the driver and so destroyed after it, which keeps the content folder on disk
    // for as long as the application exists.
    QTemporaryDir content;
    ASSERT_TRUE(MakeContent(content));
    pneumora::ApplicationOptions options;
    options.contentFolder = content.path();
    support::AppDriver driver(options);
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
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
    // Lobrel is one of the settings the connector keeps without a simulator, so it goes from 0.00
    // to 1.00, while PEEP shows the fixed 45.00.
    ASSERT_TRUE(driver.tap(QStringLiteral("LobrelOn")));
    EXPECT_EQ(driver.text(QStringLiteral("LobrelValue")), QStringLiteral("1.00"));

    ASSERT_TRUE(driver.tap(QStringLiteral("Hold")));
    // 5 s of the 10-s hold give 50 %. The next 5.5 s bring the total to 10.5 s, and the progress
    // stays at 100 % instead of reaching 105 %.
    driver.stepSeconds(5.0);
    EXPECT_EQ(driver.text(QStringLiteral("HoldProgress")), QStringLiteral("Hold 50 %"));
    driver.stepSeconds(5.5);
    EXPECT_EQ(driver.text(QStringLiteral("HoldProgress")), QStringLiteral("Hold 100 %"));

    AnnounceLanguage(driver, QStringLiteral("ventilator-languages/German.json"));
    driver.stepFrames(1);
    EXPECT_EQ(driver.text(QStringLiteral("ScreenLanguage")),
              QStringLiteral("Frequenz / Niedriges Minutenvolumen"));
    // English arrives after German, which shows that a later table replaces the one in use.
    AnnounceLanguage(driver, QStringLiteral("ventilator-languages/English.json")); // also "ja" and 22 more
    driver.stepFrames(1);
    EXPECT_EQ(driver.text(QStringLiteral("ScreenLanguage")), QStringLiteral("Rate / Low minute volume"));
    driver.saveScreenshot(QStringLiteral("connector-bench"));
}

} // namespace
