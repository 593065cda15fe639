#include "AppDriver.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "NavigationChannel.h"
#include "NavigationView.h"
#include "ScenarioManager.h"
#include "SceneManager.h"
#include "SettingsStore.h"
#include "SimulatorSteps.h"
#include "State_Spirex.h"
#include "mdlRunner.h"
#include "mdlSimulatorConnector.h"
#include "mdlSpirexCurveDisplay.h"
#include "mdlSpirexManager.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

// The maneuver tools as a trainee uses them on the running simulator: the inspiratory hold, and the
// pressure-volume maneuver from its settings to a recorded run with results and cursors.

namespace {

using support::findItem;
using support::stepUntil;

using pneumora::mdlSpirexCurveDisplay;
using pneumora::mdlSpirexManager;

class ToolsJourney : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(startSimulator()); }

    bool startSimulator() {
        if (!driver.start({QStringLiteral("--z9-simulator")})) {
            return false;
        }
        return support::enterVentilatorScreen(driver);
    }

    QQuickItem* find(const char* name) const {
        return findItem(driver.window().contentItem(), QString::fromLatin1(name));
    }
    bool visible(const char* name) const {
        QQuickItem* item = find(name);
        return item != nullptr && item->isVisible();
    }
    QString text(const char* name) const { return driver.text(QString::fromLatin1(name)); }
    // Pixels of the inflation curve's colour in a screenshot outside the graph's own rectangle.
    int curvePixelsOutsideTheGraph(const QString& screenshot) const {
        const QImage image(screenshot);
        QQuickItem* graphItem = find("SpirexGraph");
        // Two pixels for the rounding of the graph's edges.
        const QRectF inside = graphItem->mapRectToScene(graphItem->boundingRect()).adjusted(-2, -2, 2, 2);
        const QColor curve(QStringLiteral("#3DD67A"));
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                const bool curveColour = std::abs(pixel.red() - curve.red()) <= 4 &&
                                         std::abs(pixel.green() - curve.green()) <= 4 &&
                                         std::abs(pixel.blue() - curve.blue()) <= 4;
                count += curveColour && !inside.contains(x, y) ? 1 : 0;
            }
        }
        return count;
    }

    void openTools() {
        ASSERT_TRUE(driver.tap(QStringLiteral("ToolsButton")));
        driver.stepSeconds(0.5);
    }

    void startVentilation() {
        ASSERT_TRUE(driver.tap(QStringLiteral("StandbyStartButton")));
        driver.stepSeconds(8.0);
    }

    void openSpirex() {
        openTools();
        ASSERT_TRUE(driver.tap(QStringLiteral("ToolsSpirexTab")));
        driver.stepSeconds(0.5);
        ASSERT_TRUE(visible("ToolsLargeWindow"));
        manager = driver.item(QStringLiteral("ToolsLargeWindow"))->findChild<mdlSpirexManager*>();
        graph = qobject_cast<mdlSpirexCurveDisplay*>(driver.item(QStringLiteral("SpirexGraph")));
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(graph, nullptr);
    }

    void tapTimes(const char* name, int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(driver.tap(QString::fromLatin1(name))) << name;
            driver.stepFrames(2);
        }
    }

    // Pstart 5, Ptop 40, end PEEP 5, ramp 2, no pause.
    void setManeuver() {
        ASSERT_TRUE(driver.tap(QStringLiteral("SpirexSettingsButton")));
        driver.stepSeconds(0.5);
        tapTimes("SpirexPstartPlus", 5);
        tapTimes("SpirexEnd_PEEPPlus", 5);
        EXPECT_EQ(text("SpirexPstartValue"), QStringLiteral("5"));
        EXPECT_EQ(text("SpirexPtopValue"), QStringLiteral("40"));
        EXPECT_EQ(text("SpirexEnd_PEEPValue"), QStringLiteral("5"));
        EXPECT_EQ(text("SpirexRamp_speedValue"), QStringLiteral("2"));
        EXPECT_EQ(text("SpirexTpauseValue"), QStringLiteral("0"));
        // The sweep takes 35 s; the waits around it follow the patient.
        EXPECT_GT(text("SpirexSettingsManeuverTime").section(QLatin1Char(' '), 0, 0).toInt(), 35);
    }

    void expectManeuverWarnings(int runs) {
        for (int i = 0; i < runs; ++i) {
            driver.warnings().expect(QStringLiteral("SpirexStartManeuver"));
            driver.warnings().expect(QStringLiteral("SpirexStopManeuver"));
        }
    }

    bool inManeuverPhase() {
        auto* runner = driver.application().scenes().find<pneumora::mdlRunner>();
        pneumora::mdlVentilatorGraph* graph = runner != nullptr ? runner->Graph() : nullptr;
        const auto* node = graph != nullptr ? graph->RootForNodes()->activeNode : nullptr;
        return dynamic_cast<const pneumora::State_Spirex*>(node) != nullptr;
    }

    support::AppDriver driver;
    mdlSpirexManager* manager = nullptr;
    mdlSpirexCurveDisplay* graph = nullptr;
};

// An inspiratory hold counts up to its 10 s, then Tools closes by itself and the curves freeze.
TEST_F(ToolsJourney, AnInspiratoryHoldCountsToTenAndClosesTheTools) {
    startVentilation();
    openTools();
    ASSERT_TRUE(visible("ToolsWindow"));
    driver.saveScreenshot(QStringLiteral("tools-window"));
    auto* hold = find("ToolsWindow")->findChild<QObject*>(QStringLiteral("HoldManeuver"));
    ASSERT_NE(hold, nullptr);
    EXPECT_TRUE(hold->property("buttonsInteractable").toBool());
    ASSERT_TRUE(driver.tap(QStringLiteral("InspirationHoldButton")));
    // The hold listens to the scene's own connector, on which the breath engine announces it.
    EXPECT_EQ(hold->property("connector").value<QObject*>(),
              find("SimulatorScene")
                  ->findChild<pneumora::mdlSimulatorConnector*>(QString(), Qt::FindDirectChildrenOnly));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return visible("HoldProgress"); }, 6.0));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return text("HoldCurrentText") == QStringLiteral("5"); }, 8.0));
    EXPECT_EQ(text("HoldMaxText"), QStringLiteral("10 s"));
    driver.saveScreenshot(QStringLiteral("tools-hold-running"));
    EXPECT_TRUE(stepUntil(
        driver, [&] { return !visible("ToolsWindow"); }, 8.0));
    // The curves are frozen for reading with the cursor.
    QObject* curves = find("CurveArea")->findChild<QObject*>(QStringLiteral("CurveManager"));
    ASSERT_NE(curves, nullptr);
    EXPECT_TRUE(curves->property("frozen").toBool());
    driver.saveScreenshot(QStringLiteral("tools-hold-done"));
}

// In ARDS the maneuver draws its curve live on the fixed scales, then records a run with a wide
// hysteresis, LIP, UIP and PDR, whose cursors move by mouse and arrow keys.
TEST_F(ToolsJourney, ThePressureVolumeManeuverRecordsARunWithResultsAndCursors) {
    // The moderate ARDS patient.
    auto* scenarios = driver.application().scenes().find<pneumora::mdlScenarioManager>();
    ASSERT_NE(scenarios, nullptr);
    scenarios->OnScenarioChange(1);
    startVentilation();
    openSpirex();
    EXPECT_EQ(graph->state(), pneumora::mdlDisplayState::DEFAULT);
    EXPECT_EQ(text("SpirexRunNumber"), QStringLiteral("---"));
    EXPECT_EQ(manager->horizontalCaption(), QStringLiteral("Paw"));
    EXPECT_EQ(manager->limbUnit(), QStringLiteral("ml"));
    driver.saveScreenshot(QStringLiteral("spirex-empty"));
    setManeuver();
    driver.saveScreenshot(QStringLiteral("spirex-settings"));
    // While the settings are open, the settings and start-stop buttons behind them are blocked.
    EXPECT_TRUE(manager->settingsBlockerShown());
    EXPECT_TRUE(manager->startStopBlockerShown());
    ASSERT_TRUE(driver.tap(QStringLiteral("SpirexSettingsConfirm")));
    driver.stepSeconds(0.5);
    EXPECT_FALSE(manager->settingsBlockerShown());
    EXPECT_FALSE(manager->startStopBlockerShown());
    EXPECT_FALSE(visible("SpirexConfirmPeepView")); // end PEEP 5 is the PEEP: nothing to confirm
    // The shown time is the whole run: the 35 s of the sweep and the waits around it.
    const QString label = text("SpirexManeuverButton");
    const int shownSeconds = label.section(QLatin1Char(' '), -2, -2).toInt();
    EXPECT_GT(shownSeconds, 35) << label.toStdString();
    auto& clock = driver.application().runScope().get<platform::FrameLoop>();
    const double startedAt = clock.time();

    expectManeuverWarnings(1);
    ASSERT_TRUE(driver.tap(QStringLiteral("SpirexManeuverButton")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return graph->state() == pneumora::mdlDisplayState::FIXED; }, 20.0));
    EXPECT_FLOAT_EQ(graph->geometry().horizontalScale.MinScale, -5.0F);
    EXPECT_FLOAT_EQ(graph->geometry().horizontalScale.MaxScale, 40.0F);
    EXPECT_FLOAT_EQ(graph->geometry().verticalScale.MaxScale, 1000.0F);
    driver.stepSeconds(12.0);
    EXPECT_GT(graph->sampleCount(), 400);
    // The curve runs beyond its scale; it stays inside the graph.
    EXPECT_EQ(curvePixelsOutsideTheGraph(driver.saveScreenshot(QStringLiteral("spirex-running"))), 0);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return graph->state() == pneumora::mdlDisplayState::STORED; }, 60.0));
    // The run begins with the next breath, up to a breath cycle after the tap.
    EXPECT_GE(clock.time() - startedAt, shownSeconds - 1.0);
    EXPECT_LE(clock.time() - startedAt, shownSeconds + 5.0);
    driver.stepFrames(3);
    EXPECT_EQ(text("SpirexRunNumber"), QStringLiteral("1/1"));
    for (const char* result : {"SpirexLipText", "SpirexUipText", "SpirexPdrText"}) {
        EXPECT_NE(text(result), QStringLiteral("---")) << result;
    }
    // A wide hysteresis: at the first cursor the deflation limb holds far more volume than inflation.
    const float inflation = text("SpirexReadoutInflation1").toFloat();
    const float deflation = text("SpirexReadoutDeflation1").toFloat();
    EXPECT_GT(deflation - inflation, 150.0F) << inflation << " " << deflation;
    EXPECT_TRUE(graph->drawsLipMarker() && graph->drawsUipMarker() && graph->drawsPdrMarker());
    driver.saveScreenshot(QStringLiteral("spirex-recorded"));

    // Cursor 1 by the arrow keys, then by the mouse on the graph at 20 cmH2O.
    ASSERT_TRUE(driver.tap(QStringLiteral("SpirexCursor1Button")));
    driver.stepFrames(2);
    const int before = manager->cursor1Index();
    driver.keyDown(Qt::Key_Left);
    driver.stepFrames(3);
    driver.keyUp(Qt::Key_Left);
    driver.stepFrames(1);
    EXPECT_LT(manager->cursor1Index(), before);
    const QString pressureBefore = text("SpirexReadoutPressure1");
    const double x = graph->geometry().x(20.0);
    ASSERT_TRUE(driver.tapAt(QStringLiteral("SpirexGraph"), QPointF(x, graph->height() / 2.0)));
    driver.stepFrames(3);
    EXPECT_NEAR(text("SpirexReadoutPressure1").toFloat(), 20.0F, 1.0F) << pressureBefore.toStdString();
    driver.saveScreenshot(QStringLiteral("spirex-cursor"));
    ASSERT_TRUE(driver.tap(QStringLiteral("SpirexCursor1Button")));
    driver.stepFrames(2);

    // The same run with the volume difference of the limbs below.
    ASSERT_TRUE(driver.tap(QStringLiteral("SpirexCurveTypeButton")));
    driver.stepSeconds(0.5);
    ASSERT_TRUE(visible("SpirexCurveTypeView"));
    driver.saveScreenshot(QStringLiteral("spirex-curve-types"));
    ASSERT_TRUE(driver.tap(QStringLiteral("SpirexCurveTypePawVolumeDifference")));
    driver.stepSeconds(0.5);
    EXPECT_TRUE(graph->geometry().withDvStrip);
    EXPECT_TRUE(visible("SpirexReadoutDifference1"));
    driver.saveScreenshot(QStringLiteral("spirex-volume-difference"));
}

// Stopping the maneuver while it still waits for its ramp records an empty run, and nothing breaks.
TEST_F(ToolsJourney, AnAbortDuringTheWaitRecordsAnEmptyRun) {
    startVentilation();
    openSpirex();
    ASSERT_TRUE(driver.tap(QStringLiteral("SpirexManeuverButton")));
    // The engine takes the maneuver at the next breath start and waits there before the ramp.
    ASSERT_TRUE(stepUntil(
        driver, [&] { return inManeuverPhase(); }, 10.0));
    driver.stepSeconds(1.0);
    EXPECT_TRUE(manager->isBusy());
    EXPECT_EQ(graph->state(), pneumora::mdlDisplayState::DEFAULT);
    driver.warnings().expect(QStringLiteral("SpirexStopManeuver"));
    ASSERT_TRUE(driver.tap(QStringLiteral("SpirexManeuverButton")));
    driver.stepSeconds(2.0);
    EXPECT_FALSE(manager->isBusy());
    EXPECT_EQ(text("SpirexRunNumber"), QStringLiteral("1/1"));
    EXPECT_EQ(text("SpirexReadoutPressure1"), QStringLiteral("---"));
    ASSERT_TRUE(driver.tap(QStringLiteral("SpirexCursor2Button")));
    driver.keyDown(Qt::Key_Right);
    driver.stepFrames(5);
    driver.keyUp(Qt::Key_Right);
    driver.stepFrames(2);
    EXPECT_EQ(text("SpirexReadoutPressure2"), QStringLiteral("---"));
    driver.saveScreenshot(QStringLiteral("spirex-aborted"));
}

// Frozen curves take no live samples, so the maneuver cannot start until they are unfrozen.
TEST_F(ToolsJourney, FrozenCurvesHoldBackTheManeuver) {
    startVentilation();
    ASSERT_TRUE(driver.tap(QStringLiteral("FreezeButtonControl")));
    openSpirex();
    QQuickItem* start = driver.item(QStringLiteral("SpirexManeuverButton"));
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->property("interactable").toBool());
    ASSERT_TRUE(driver.tap(QStringLiteral("FreezeButtonControl")));
    driver.stepFrames(2);
    EXPECT_TRUE(start->property("interactable").toBool());
}

// The tools in German; an end PEEP other than the PEEP asks whether the maneuver leaves it as the PEEP.
TEST_F(ToolsJourney, TheToolsSpeakGermanAndAskBeforeTakingTheEndPeep) {
    driver.application().runScope().get<platform::SettingsStore>().setString(
        QStringLiteral("VentilatorLanguageCode"), QStringLiteral("de"));
    driver.stop();
    ASSERT_TRUE(startSimulator());
    startVentilation();
    openTools();
    EXPECT_EQ(text("InspirationHoldButton"), QStringLiteral("Inspirationshalt"));
    driver.saveScreenshot(QStringLiteral("tools-window-german"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ToolsSpirexTab")));
    driver.stepSeconds(0.5);
    manager = find("ToolsLargeWindow")->findChild<mdlSpirexManager*>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(driver.tap(QStringLiteral("SpirexSettingsButton")));
    driver.stepSeconds(0.5);
    driver.saveScreenshot(QStringLiteral("spirex-settings-german"));
    // End PEEP 0 against PEEP 5.
    ASSERT_TRUE(driver.tap(QStringLiteral("SpirexSettingsConfirm")));
    driver.stepSeconds(0.5);
    ASSERT_TRUE(visible("SpirexConfirmPeepView"));
    EXPECT_EQ(manager->newPeepText(), QStringLiteral("new PEEP/CPAP: 0.0 cmH2O"));
    // No PEEP at all is never the highlighted answer: No is.
    EXPECT_FALSE(driver.item(QStringLiteral("SpirexTakeNewPeep"))->property("raisedLook").toBool());
    EXPECT_TRUE(driver.item(QStringLiteral("SpirexKeepPeep"))->property("raisedLook").toBool());
    driver.saveScreenshot(QStringLiteral("spirex-confirm-peep-german"));
    ASSERT_TRUE(driver.tap(QStringLiteral("SpirexTakeNewPeep")));
    driver.stepSeconds(0.5);
    EXPECT_FALSE(visible("SpirexConfirmPeepView"));
    EXPECT_TRUE(manager->updatePeepAtEnd());
    driver.saveScreenshot(QStringLiteral("spirex-german"));
}

} // namespace
