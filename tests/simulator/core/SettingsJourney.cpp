#include "../patient/QtPrinters.h"
#include "AddressableLoadingEventType.h"
#include "AppDriver.h"
#include "ContentLoader.h"
#include "EventManager.h"
#include "Injector.h"
#include "JsonText.h"
#include "LanguageAsset.h"
#include "SceneManager.h"
#include "SimulatorManager.h"
#include "mdlLanguageManager.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace pneumora;

// What the simulator scene's content loader does: load the device's definition asset by address and
// hand it to the settings model. The asset comes from the packaged content: this bench scene's folder has
// none, and a link to it from there would lead out of the folder.
bool LoadDefinitionData(support::AppDriver& driver) {
    platform::ContentLoader packaged{platform::ContentFolder(QStringLiteral(PNEUMORA_CONTENT_DIR))};
    const auto asset = packaged.loadAsset(QStringLiteral("ventilators/z9.json"));
    for (int frame = 0; frame < 10 && !asset->isDone(); ++frame) {
        packaged.advance();
        driver.stepFrames(1);
    }
    auto* model = mdlVentilatorModel::Instance();
    return asset->succeeded() && model != nullptr && model->OnVentilatorDataLoaded(*asset);
}

// What a loaded ventilator-screen language does to the scene's language manager: the English table.
void AnnounceEnglish(support::AppDriver& driver) {
    QFile file(QStringLiteral(PNEUMORA_CONTENT_DIR "/ventilator-languages/English.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString error;
    const auto json = platform::parseJsonText(file.readAll(), error);
    ASSERT_TRUE(json) << error.toStdString();
    auto* language = driver.application().scenes().find<mdlLanguageManager>();
    ASSERT_NE(language, nullptr);
    language->ApplyLanguage(languageDataFromJson(*json, QStringLiteral("ventilator-languages/English.json")));
}

// The settings side in the running application: it opens in standby in KRL, the standby clock runs at
// the speed the facade starts with, Start and Standby switch the state, and a PEEP change while running
// is shown at once but reaches the settings table at the next breath start; the screen reaches all of it
// through the connector.
TEST(SettingsJourney, StartStandbyAndAQueuedChange) {
    ApplicationOptions options;
    options.contentFolder = QStringLiteral(PNEUMORA_SETTINGS_JOURNEY_CONTENT);
    support::AppDriver driver(options);
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    driver.stepFrames(3);
    AnnounceEnglish(driver);
    ASSERT_TRUE(LoadDefinitionData(driver));
    EXPECT_EQ(driver.text(QStringLiteral("State")), QStringLiteral("Standby, KRL"));
    EXPECT_EQ(driver.text(QStringLiteral("Peep")), QStringLiteral("PEEP 5"));

    driver.stepSeconds(2.0);
    EXPECT_TRUE(driver.text(QStringLiteral("Clock")).startsWith(QStringLiteral("Standby 2.")))
        << driver.text(QStringLiteral("Clock")).toStdString();

    ASSERT_TRUE(driver.tap(QStringLiteral("StartVentilation")));
    EXPECT_EQ(driver.text(QStringLiteral("State")), QStringLiteral("Running, KRL"));
    ASSERT_TRUE(driver.tap(QStringLiteral("PeepUp")));
    EXPECT_EQ(driver.text(QStringLiteral("Peep")), QStringLiteral("PEEP 6"));
    auto* model = mdlVentilatorModel::Instance();
    EXPECT_FLOAT_EQ(model->GetVentilatorParameterCurrentValue(mdlVentilatorParameterType::PEEP), 5.0F);
    ASSERT_NE(model->facade(), nullptr);
    EXPECT_TRUE(model->facade()->DequeueParamChange()); // the next inspiration start
    EXPECT_FLOAT_EQ(model->GetVentilatorParameterCurrentValue(mdlVentilatorParameterType::PEEP), 6.0F);
    driver.stepSeconds(1.0);
    EXPECT_TRUE(driver.text(QStringLiteral("Clock")).startsWith(QStringLiteral("Ventilating ")));

    ASSERT_TRUE(driver.tap(QStringLiteral("Standby")));
    EXPECT_EQ(driver.text(QStringLiteral("State")), QStringLiteral("Standby, KRL"));

    // A mode chosen on the screen reaches the mode controller through the connector and the facade.
    ASSERT_TRUE(driver.tap(QStringLiteral("SelectPCMV")));
    EXPECT_EQ(driver.text(QStringLiteral("State")), QStringLiteral("Standby, PCMV"));
    EXPECT_EQ(model->GetCurrentVentModeID(), VentModeID::PCMV);
    EXPECT_EQ(driver.text(QStringLiteral("LogText")), QStringLiteral("Mode --- -> PCMV"));
    EXPECT_EQ(driver.text(QStringLiteral("Rate")), QStringLiteral("Rate 12"));
    driver.stepSeconds(0.5);
    driver.saveScreenshot(QStringLiteral("settings-bench"));
}

} // namespace
