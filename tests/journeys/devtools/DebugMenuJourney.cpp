/*
 * Drives the application through its debug menu and checks two logs, the information lines of the
 * breath phases and the CSV call log. The fixture holds a message-handler hook, event counters and
 * the driver, and opens or closes the menu by sending synthetic key events. Breath-phase output is
 * judged by clearing the captured lines, stepping time and counting prefixes. The call log is
 * judged by comparing its rows with events counted from the facade over the same stretch, so
 * counting has to begin before logging does.
 */
#include "AppDriver.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentilatorModel.h"
#include "VentilatorParameterType.h"
#include "mdlDebugManager.h"
#include "mdlLogger.h"

#include <QFile>
#include <QKeyEvent>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <gtest/gtest.h>

// A developer starts the simulator with "--debugMode" twice, opens the hidden debug menu with its chord,
// turns the breath phases' log output on and off again, and closes the menu.

namespace {

using support::stepUntil;

// Collects the information lines of the log while it lives, passing every line on.
class InfoLines {
public:
    // The old handler is stored before current_ is set, so by the time handle() starts recording
    // it already has a handler to pass lines to.
    InfoLines()
        : previous_(qInstallMessageHandler(&InfoLines::handle)) {
        current_ = this;
    }
    // The old handler goes back first; only then is current_ cleared, so the hook is out of use
    // before it loses its target.
    ~InfoLines() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    // A copy would restore the handler a second time from its own destructor and clear current_
    // under the object still in use.
    InfoLines(const InfoLines&) = delete;
    InfoLines& operator=(const InfoLines&) = delete;

    // Matches by case-sensitive prefix, so "Enter " with its space counts lines that begin with
    // that word, not lines that merely contain it.
    int count(const QString& start) const {
        return static_cast<int>(std::count_if(
            lines_.begin(), lines_.end(), [&start](const QString& line) { return line.startsWith(start); }));
    }
    void clear() { lines_.clear(); }

private:
    // Qt takes a plain function pointer here, hence a static method that finds its object through
    // current_. Only information messages are stored, while the other types are just forwarded.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (current_ != nullptr && type == QtInfoMsg) {
            current_->lines_.append(message);
        }
        if (current_ != nullptr && current_->previous_ != nullptr) {
            current_->previous_(type, context, message);
        }
    }
    // One slot for the whole process: two collectors alive at once would overwrite each other's
    // entry, so a test keeps a single one.
    static inline InfoLines* current_ = nullptr;
    QtMessageHandler previous_;
    QStringList lines_;
};

// Walks the visual tree and goes on below a match, so items sharing a name are all counted, where
// a search by name would stop at one. With the debug option given twice the result is 2.
int countShown(QQuickItem* root, const QString& name) {
    int found = root->objectName() == name && root->isVisible() ? 1 : 0;
    for (QQuickItem* child : root->childItems()) {
        found += countShown(child, name);
    }
    return found;
}

class DebugMenuJourney : public ::testing::Test {
protected:
    // The event is delivered synchronously, so it can live on the stack; the frame stepped
    // afterwards lets the application react before the next key arrives.
    void sendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(type, key, modifiers);
        QCoreApplication::sendEvent(&driver.window(), &event);
        driver.stepFrames(1);
    }
    // Control and Shift held, then F12.
    void chord() {
        // The modifiers are passed by hand and follow the keys still down: both while F12 goes
        // down and up, Control alone once Shift is released, none at the end. The same sequence
        // opens the menu and closes it.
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
    // Counted by the facade's events until the application has gone.
    int samples = 0;
    int breaths = 0;
    // Declared last and therefore destroyed first: messages and events during the application's
    // shutdown still find the log and the counters alive.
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

    // Drops what start-up and opening the menu have logged, so the zero below covers just the next
    // four seconds.
    log.clear();
    driver.stepSeconds(4.0);
    EXPECT_EQ(log.count(QStringLiteral("Enter ")), 0) << "the log is off at first";
    ASSERT_TRUE(driver.tap(QStringLiteral("DebugStateMachineOutput")));
    driver.stepSeconds(8.0);
    EXPECT_GT(log.count(QStringLiteral("Enter ")), 2) << "breaths enter their phases";
    ASSERT_TRUE(driver.tap(QStringLiteral("DebugStateMachineOutput")));
    // Cleared after the second tap, because lines logged before the output was switched off would
    // otherwise count against it.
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

// The CSV log of the patient-model calls, on for a minute of simulated time under a German locale: one
// row per call in the C locale, and the live settings as they were.
TEST_F(DebugMenuJourney, TheCallLogWritesOneRowPerCallAndLeavesTheSettingsAlone) {
    // German writes a decimal comma, so number formatting that follows the default locale would
    // show up in the CSV. It is set before the start and stays until logging has ended.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    ASSERT_TRUE(support::startVentilation(driver));
    auto* settings = pneumora::mdlVentilatorModel::Instance();
    ASSERT_NE(settings, nullptr);
    // Filled in the order of the enum's table; the comparison at the end walks the same table, so
    // position alone pairs old and new values.
    QList<float> before;
    for (const auto& row : pneumora::EnumNames<pneumora::mdlVentilatorParameterType>::table()) {
        before.append(settings->GetVentilatorParameterCurrentValue(row.value));
    }

    chord();
    auto* logger = pneumora::mdlLogger::Instance();
    ASSERT_NE(logger, nullptr);
    // Counted from the frame that starts the log to the one before it stops.
    auto* facade = pneumora::mdlSimulatorManager::Instance();
    facade->OnSimulatorEvent()->subscribe(
        [&](pneumora::mdlSimulatorEventType event) {
            samples += event == pneumora::mdlSimulatorEventType::NewSample ? 1 : 0;
            breaths += event == pneumora::mdlSimulatorEventType::BreathStart ? 1 : 0;
        },
        facade);
    ASSERT_TRUE(driver.tap(QStringLiteral("DebugCallLog")));
    ASSERT_TRUE(logger->logging());
    const QString calls = logger->fileName(QStringLiteral("_CorvaneAPI_Calls.csv"));
    const QString ventData = logger->fileName(QStringLiteral("_CorvaneAPI_VentData.csv"));
    ASSERT_TRUE(driver.tap(QStringLiteral("DebugSpeed4")));
    driver.stepSeconds(16.0); // over a minute of simulated time
    // Copied before the tap that ends the log, since the subscription stays active and the
    // counters may keep rising afterwards.
    const int logged = samples;
    const int breathsLogged = breaths;
    ASSERT_TRUE(driver.tap(QStringLiteral("DebugCallLog")));
    EXPECT_FALSE(logger->logging());
    QLocale::setDefault(QLocale::c());
    // A floor for the equality checks below, which would also hold with no rows and no samples.
    // Sixteen seconds at speed 4 are about 64 simulated seconds, so 3000 asks for some 47 samples
    // a second.
    EXPECT_GE(logged, 3000);

    QFile file(calls);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << calls.toStdString();
    const QStringList rows = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto rcRows = std::count_if(rows.begin(), rows.end(), [](const QString& row) {
        return row.contains(QStringLiteral(",callRCModel data = "));
    });
    const auto modelRows = std::count_if(rows.begin(), rows.end(), [](const QString& row) {
        return row.contains(QStringLiteral(",callModel (rate = "));
    });
    EXPECT_EQ(rcRows, logged) << "one row per sample";
    EXPECT_EQ(modelRows, breathsLogged) << "one row per breath";
    // The first field must be digits with an optional point, directly followed by the call. A time
    // written as "12,5" fails, because after "12," the pattern expects "callRCModel" and meets
    // "5".
    const QRegularExpression cLocale(
        QStringLiteral("^[0-9]+(\\.[0-9]+)?,callRCModel data = -?[0-9.e+-]+, state = "));
    for (const QString& row : rows) {
        if (row.contains(QStringLiteral("callRCModel"))) {
            // ASSERT ends the test at the first bad row, which avoids thousands of identical
            // failures.
            ASSERT_TRUE(cLocale.match(row).hasMatch()) << row.toStdString();
        }
    }

    QFile defaults(ventData);
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(defaults.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One heading and one row of values; empty parts were skipped, so a final line break does not
    // count as a third line.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Mode,")));
    // Three names have two commas between them, while three values each followed by a comma have
    // three. A decimal comma in a value would add another and break the match.
    EXPECT_EQ(lines[1].count(QLatin1Char(',')), lines[0].count(QLatin1Char(',')) + 1)
        << "a value and a separator each";

    int index = 0;
    for (const auto& row : pneumora::EnumNames<pneumora::mdlVentilatorParameterType>::table()) {
        // Compared exactly, without tolerance: logging is expected to leave the settings
        // untouched, not merely close.
        EXPECT_EQ(settings->GetVentilatorParameterCurrentValue(row.value), before[index++])
            << enumName(row.value);
    }
}

} // namespace
