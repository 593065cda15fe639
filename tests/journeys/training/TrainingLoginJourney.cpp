/*
 * Runs the application against a local server and walks from the first screen through the showroom
 * and the login to the training menu. The fixture starts the server before the test hands its
 * address to the driver on the command line, so the portal is set from launch. From there each
 * step polls the visible items until the expected one is shown, and only then taps. The scene
 * manager and the static login flag are read as well, so the outcome is checked behind the screen
 * too.
 */
#include "AppDriver.h"
#include "DevServer.h"
#include "SceneManager.h"
#include "SimulatorSteps.h"
#include "mdlTrainingManager.h"
#include "mdlUserManager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// With a portal set, the showroom's "Guided training" asks for a login first; once logged in, the trainee
// is in the training.

namespace {

using support::shownItem;
using support::stepUntil;

// A loading panel that cannot be found counts as not gone, so a window whose items do not exist
// yet cannot pass as loaded.
bool loadingGone(support::AppDriver& driver) {
    QQuickItem* loading = support::findItem(driver.window().contentItem(), QStringLiteral("LoadingPanel"));
    return loading != nullptr && !loading->isVisible() && shownItem(driver, "Splash") == nullptr;
}

class TrainingLoginJourney : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(server.start(), 0); }

    // A popup still fading in counts as not up, which keeps the tap on its button until the fade
    // has practically ended.
    bool popupUp() {
        QQuickItem* popup = support::findItem(driver.window().contentItem(), QStringLiteral("PopupPanel"));
        return popup != nullptr && popup->isVisible() && popup->opacity() > 0.99;
    }
    // Sets the value property directly, without key events. The assertion leaves only this helper,
    // so after a failure the test itself carries on.
    void type(const char* field, const QString& text) {
        QQuickItem* item = shownItem(driver, field);
        ASSERT_NE(item, nullptr) << field;
        item->setProperty("value", text);
    }

    QTemporaryDir folder;
    // Needs the folder declared above it: members are built in order and destroyed in reverse, so
    // the driver goes first and the directory last.
    devserver::DevServer server{folder.filePath(QStringLiteral("server"))};
    support::AppDriver driver;
};

TEST_F(TrainingLoginJourney, GuidedTrainingAsksForALoginWhenAPortalIsSet) {
    ASSERT_TRUE(driver.start({QStringLiteral("--web-services"), server.baseUrl().toString()}));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, "ButtonSkip") != nullptr && loadingGone(driver); }, 15.0));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonSkip")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, "ButtonGuidedTraining") != nullptr && loadingGone(driver); },
        20.0));
    // The first showroom visit may ask a question of its own first.
    if (stepUntil(
            driver, [&] { return popupUp(); }, 5.0)) {
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
        driver.stepSeconds(0.5);
    }
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonGuidedTraining")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shownItem(driver, "LoginPanel") != nullptr; }, 3.0));
    driver.stepSeconds(0.5);
    // Taken before the login, this shows that the training scene is not loaded behind the login
    // panel.
    EXPECT_EQ(driver.application().scenes().find<pneumora::mdlTrainingManager>(), nullptr);

    type("TextFieldEmail", QStringLiteral("ann@example.org"));
    type("TextFieldPassword", QStringLiteral("secret"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ToggleEula")));
    ASSERT_TRUE(driver.tap(QStringLiteral("TogglePrivacy")));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonLogin")));
    ASSERT_TRUE(stepUntil(
        driver, [] { return pneumora::mdlUserManager::UserLoggedIn; }, 5.0));
    ASSERT_TRUE(stepUntil(
        driver,
        [&] {
            // The menu alone is not enough, because the login panel could still be lying over it.
            return shownItem(driver, "TrainingMenu") != nullptr && loadingGone(driver) &&
                   shownItem(driver, "LoginPanel") == nullptr;
        },
        30.0));
    EXPECT_NE(driver.application().scenes().find<pneumora::mdlTrainingManager>(), nullptr);
}

} // namespace
