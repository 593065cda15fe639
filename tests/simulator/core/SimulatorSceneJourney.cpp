#include "AppDriver.h"
#include "Application.h"
#include "LanguageID.h"
#include "Scene.h"
#include "SceneManager.h"
#include "SettingsStore.h"
#include "mdlLanguageManager.h"
#include "mdlSimulatorConnector.h"

#include <gtest/gtest.h>

namespace {

using namespace pneumora;

mdlLanguageManager* waitForLanguage(support::AppDriver& driver) {
    mdlLanguageManager* language = nullptr;
    for (int step = 0; step < 100 && (language == nullptr || language->SelectedLanguage() == nullptr);
         ++step) {
        driver.stepSeconds(0.1);
        language = driver.application().scenes().find<mdlLanguageManager>();
    }
    return language;
}

// The simulator scene as the application opens it: the ventilator screen asks for its language as it
// starts, the content loader answers with the table, and the screens' connector is in place.
TEST(SimulatorSceneJourney, TheScreenLanguageArrivesWithTheScene) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    mdlLanguageManager* language = nullptr;
    for (int step = 0; step < 100 && (language == nullptr || language->SelectedLanguage() == nullptr);
         ++step) {
        driver.stepSeconds(0.1);
        language = driver.application().scenes().find<mdlLanguageManager>();
    }
    ASSERT_NE(language, nullptr);
    ASSERT_NE(language->SelectedLanguage(), nullptr);
    EXPECT_EQ(language->SelectedLanguage()->LanguageCode, "en");
    EXPECT_EQ(language->SelectedLanguage()->TranslationList.size(), 1731);
    EXPECT_EQ(language->GetTranslatedText(static_cast<int>(LanguageID::ID_PtCapRate)), "Rate");

    mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector, driver.application().scenes().find<mdlSimulatorConnector>());
}

// A ventilator-screen language chosen in an earlier run comes back with the scene, in German.
TEST(SimulatorSceneJourney, AChosenGermanScreenComesBack) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    driver.application().runScope().get<platform::SettingsStore>().setString(
        QStringLiteral("VentilatorLanguageCode"), QStringLiteral("de"));
    driver.stop();
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    mdlLanguageManager* language = waitForLanguage(driver);
    ASSERT_NE(language, nullptr);
    ASSERT_NE(language->SelectedLanguage(), nullptr);
    EXPECT_EQ(language->SelectedLanguage()->LanguageCode, "de");
    EXPECT_EQ(language->GetTranslatedText(static_cast<int>(LanguageID::ID_Alarm_lowminutevolume)),
              "Niedriges Minutenvolumen");
}

} // namespace
