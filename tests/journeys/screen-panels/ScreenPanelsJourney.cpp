#include "AppDriver.h"
#include "LogEventData.h"
#include "NavigationChannel.h"
#include "SimulatorManager.h"
#include "VentilatorModel.h"
#include "mdlSimulatorConnector.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <gtest/gtest.h>

// The store-driven panels of the ventilator screen by real taps: the mode selector, the new-mode controls
// and the controls of the running mode, with what they do to the ventilator.

namespace {

using pneumora::mdlSimulatorManager;
using pneumora::mdlVentilatorParameterType;
using pneumora::VentModeID;

bool stepUntil(support::AppDriver& driver, const std::function<bool()>& condition, double seconds) {
    for (double waited = 0.0; waited < seconds; waited += 0.1) {
        if (condition()) {
            return true;
        }
        driver.stepSeconds(0.1);
    }
    return condition();
}

QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

class ScreenPanelsJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        ASSERT_TRUE(stepUntil(
            driver, [&] { return loaded(); }, 15.0));
        facade = mdlSimulatorManager::Instance();
        ASSERT_NE(facade, nullptr);
        connector = pneumora::mdlSimulatorConnector::Instance();
        ASSERT_NE(connector, nullptr);
        // The event log's records, as the connector hands them to the log.
        connector->OnNewLogEvent->subscribe(
            [this](const pneumora::mdlLogEventData& entry) { logTexts.append(entry.LogText); }, connector);
    }

    QQuickItem* find(const QString& name) const { return findItem(driver.window().contentItem(), name); }
    bool loaded() const {
        QQuickItem* loading = find(QStringLiteral("LoadingPanel"));
        QQuickItem* toolbar = find(QStringLiteral("Toolbar"));
        return toolbar != nullptr && toolbar->isVisible() && (loading == nullptr || !loading->isVisible()) &&
               mdlSimulatorManager::Instance() != nullptr &&
               mdlSimulatorManager::Instance()->ventilatorModel() != nullptr &&
               mdlSimulatorManager::Instance()->ventilatorModel()->VentilatorData != nullptr;
    }
    bool shown(const QString& name) const {
        QQuickItem* item = find(name);
        return item != nullptr && item->isVisible();
    }
    // A tap, then the frames in which the toolbar's deferred dispatch and the panels' hooks run.
    bool tap(const QString& name) {
        const bool tapped = driver.tap(name);
        driver.stepFrames(3);
        return tapped;
    }
    float setting(mdlVentilatorParameterType type) const {
        return facade->ventilatorModel()->GetVentilatorParameterCurrentValue(type);
    }
    VentModeID activeMode() const { return facade->ventilatorModel()->GetCurrentVentModeID(); }
    // Chooses a mode on the mode selector and confirms it there; the new-mode controls open.
    void chooseMode(const QString& mode) {
        ASSERT_TRUE(tap(QStringLiteral("ModesButton")));
        ASSERT_TRUE(shown(QStringLiteral("ModesWindow")));
        ASSERT_TRUE(tap(QStringLiteral("ModeButton") + mode));
        // The volume-controlled warning may have opened over the screen.
        if (popupUp()) {
            ++warnings;
            ASSERT_TRUE(tap(QStringLiteral("ButtonOk")));
            driver.stepSeconds(0.5);
        }
        ASSERT_TRUE(tap(QStringLiteral("ModesConfirmButton")));
    }
    bool popupUp() const { return shown(QStringLiteral("PopupPanel")); }
    void startVentilation() {
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonVentilation")));
        driver.stepSeconds(1.0);
        ASSERT_TRUE(facade->running());
    }

    support::AppDriver driver;
    mdlSimulatorManager* facade = nullptr;
    pneumora::mdlSimulatorConnector* connector = nullptr;
    int warnings = 0; // volume-controlled warnings seen
    QStringList logTexts;
};

} // namespace

// A fresh simulator shows no panel and no target button. Modes, PCMV, Confirm opens the new-mode controls;
// their Confirm closes them, PCMV runs and the log records the change.
TEST_F(ScreenPanelsJourney, ConfirmingANewModeOpensItsControlsAndAppliesIt) {
    for (const char* window : {"ModesWindow", "VirtualWindow", "RealWindow", "TargetButton"}) {
        EXPECT_FALSE(shown(QString::fromLatin1(window))) << window;
    }
    startVentilation();
    chooseMode(QStringLiteral("PCMV"));
    EXPECT_FALSE(shown(QStringLiteral("ModesWindow")));
    ASSERT_TRUE(shown(QStringLiteral("VirtualWindow")));
    EXPECT_TRUE(shown(QStringLiteral("VirtualPcontrolButton0")));
    EXPECT_FALSE(shown(QStringLiteral("VirtualVTButton0")));
    driver.saveScreenshot(QStringLiteral("panels-new-mode-pcmv"));
    EXPECT_EQ(activeMode(), VentModeID::KRL); // nothing applied before confirmation

    ASSERT_TRUE(tap(QStringLiteral("VirtualConfirmButton")));
    EXPECT_FALSE(shown(QStringLiteral("VirtualWindow")));
    EXPECT_EQ(activeMode(), VentModeID::PCMV);
    // The breath under way ends in the old mode; the new one starts with the next breath.
    ASSERT_TRUE(stepUntil(
        driver, [&] { return connector->ActiveVentMode == VentModeID::PCMV; }, 10.0));
    EXPECT_TRUE(logTexts.contains(QStringLiteral("Mode --- -> PCMV")))
        << logTexts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(driver.text(QStringLiteral("ModeNameText")), connector->activeModeName());
    EXPECT_FALSE(shown(QStringLiteral("TargetButton")));
}
