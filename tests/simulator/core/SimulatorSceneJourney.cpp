#include "AppDriver.h"
#include "Application.h"
#include "LanguageID.h"
#include "Scene.h"
#include "SceneManager.h"
#include "mdlLanguageManager.h"
#include "mdlSimulatorConnector.h"

#include <gtest/gtest.h>

namespace {

using namespace pneumora;

// The simulator scene as the application opens it: the ventilator screen asks for its language as it
// starts, the content loader answers with the table, and the screens' connector is in place.
TEST(SimulatorSceneJourney, TheScreenLanguageArrivesWithTheScene) {
    support::AppDriver driver;
    ASSERT_TRUE(driver.start());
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

} // namespace
