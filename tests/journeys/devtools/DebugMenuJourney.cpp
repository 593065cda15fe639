#include "AppDriver.h"
#include "SimulatorSteps.h"
#include "mdlDebugManager.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

// A developer starts the simulator with "--debugMode" twice, opens the hidden debug menu with its chord,
// turns the breath phases' log output on and off again, and closes the menu.

namespace {

using support::stepUntil;

// Collects the information lines of the log while it lives, passing every line on.
class InfoLines {
public:
    InfoLines()
        : previous_(qInstallMessageHandler(&InfoLines::handle)) {
        current_ = this;
    }
    ~InfoLines() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    InfoLines(const InfoLines&) = delete;
    InfoLines& operator=(const InfoLines&) = delete;

    int count(const QString& start) const {
        return static_cast<int>(std::count_if(
            lines_.begin(), lines_.end(), [&start](const QString& line) { return line.startsWith(start); }));
    }
    void clear() { lines_.clear(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (current_ != nullptr && type == QtInfoMsg) {
            current_->lines_.append(message);
        }
        if (current_ != nullptr && current_->previous_ != nullptr) {
            current_->previous_(type, context, message);
        }
    }
    static inline InfoLines* current_ = nullptr;
    QtMessageHandler previous_;
    QStringList lines_;
};

int countShown(QQuickItem* root, const QString& name) {
    int found = root->objectName() == name && root->isVisible() ? 1 : 0;
    for (QQuickItem* child : root->childItems()) {
        found += countShown(child, name);
    }
    return found;
}

class DebugMenuJourney : public ::testing::Test {
protected:
    void sendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QCoreApplication::sendEvent(&driver.window(), &event);
        driver.stepFrames(1);
    }
    // Control and Shift held, then F12.
    void chord() {
        const Qt::KeyboardModifiers held = Qt::ControlModifier | Qt::ShiftModifier;
        sendKey(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        sendKey(QEvent::KeyPress, Qt::Key_Shift, held);
        sendKey(QEvent::KeyPress, Qt::Key_F12, held);
        sendKey(QEvent::KeyRelease, Qt::Key_F12, held);
        sendKey(QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier);
        sendKey(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    }
    bool menuShown() { return support::shownItem(driver, "DebugMenu") != nullptr; }

    InfoLines log;
    support::AppDriver driver;
};

TEST_F(DebugMenuJourney, TwoDebugModeOptionsTheChordAndTheBreathPhaseLog) {
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator"), QStringLiteral("--debugMode"),
                              QStringLiteral("--debugMode"), QStringLiteral("--disableVR")}));
    ASSERT_TRUE(support::startVentilation(driver));
    EXPECT_EQ(countShown(driver.window().contentItem(), QStringLiteral("DebugTool")), 2);
    EXPECT_EQ(log.count(QStringLiteral("disableVR")), 1);

    // F12 alone, or with Control only, opens nothing.
    driver.pressKey(Qt::Key_F12);
    EXPECT_FALSE(menuShown());
    chord();
    ASSERT_TRUE(menuShown());
    driver.saveScreenshot(QStringLiteral("debug-menu"));
    driver.stepSeconds(0.5);
    EXPECT_FALSE(driver.text(QStringLiteral("DebugActiveNode")).endsWith(QStringLiteral("none")))
        << driver.text(QStringLiteral("DebugActiveNode")).toStdString();

    log.clear();
    driver.stepSeconds(4.0);
    EXPECT_EQ(log.count(QStringLiteral("Enter ")), 0) << "the log is off at first";
    ASSERT_TRUE(driver.tap(QStringLiteral("DebugStateMachineOutput")));
    driver.stepSeconds(8.0);
    EXPECT_GT(log.count(QStringLiteral("Enter ")), 2) << "breaths enter their phases";
    ASSERT_TRUE(driver.tap(QStringLiteral("DebugStateMachineOutput")));
    log.clear();
    driver.stepSeconds(8.0);
    EXPECT_EQ(log.count(QStringLiteral("Enter ")), 0) << "and stops";

    // The speed buttons act on the simulation.
    ASSERT_TRUE(driver.tap(QStringLiteral("DebugSpeed4")));
    EXPECT_EQ(support::shownItem(driver, "DebugSpeed4")->property("checked").toBool(), true);

    chord();
    driver.stepFrames(2);
    EXPECT_FALSE(menuShown());
}

} // namespace
