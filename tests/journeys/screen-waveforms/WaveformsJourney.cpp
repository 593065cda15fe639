#include "PatientModel.h"
#include "ScenarioManager.h"
#include "SettingsStore.h"
#include "SimulationModel.h"
#include "WaveformsDriver.h"
#include "mdlPanelContainer.h"
#include "mdlTrendCursorControl.h"

#include <QImage>
#include <QSignalSpy>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <numeric>

// The curves and loops of the ventilator screen as a trainee sees them: the sweep, the layouts, the slot
// menu, the freeze cursor, and what the curves show of the patient.

namespace waveforms {
namespace {

constexpr int Slots = mdlCurveBuffer::SweepSize;
const QString PawCurve = QStringLiteral("Layout2Slot1CurvesCurve1");
const QString FlowCurve = QStringLiteral("Layout2Slot2CurvesCurve1");

int slotOf(const DrawnPoint& point) {
    return static_cast<int>(std::lround(point.position * Slots));
}

// The drawn values by slot.
std::map<int, float> bySlot(const std::vector<DrawnPoint>& points) {
    std::map<int, float> values;
    for (const DrawnPoint& point : points) {
        values[slotOf(point)] = point.value;
    }
    return values;
}

// Runs of consecutive slots whose value passes the test.
std::vector<std::vector<std::pair<int, float>>> runs(const std::map<int, float>& values,
                                                     const std::function<bool(float)>& test) {
    std::vector<std::vector<std::pair<int, float>>> found;
    int last = -10;
    for (const auto& [slot, value] : values) {
        if (!test(value)) {
            last = -10;
            continue;
        }
        if (slot != last + 1 || found.empty()) {
            found.emplace_back();
        }
        found.back().emplace_back(slot, value);
        last = slot;
    }
    return found;
}

// The heights at which a drawing's mesh has opaque vertices of a colour, mapped back to values.
std::vector<float> linesOfColor(mdlCurveDisplay& display, const char* color) {
    display.rebuild();
    const QColor wanted(QString::fromLatin1(color));
    std::vector<float> values;
    for (const MeshVertex& v : display.mesh().vertices()) {
        if (v.a == 255 && v.r == wanted.red() && v.g == wanted.green() && v.b == wanted.blue()) {
            values.push_back((v.y - display.axes().xAxisPosY) / display.axes().yScale);
        }
    }
    return values;
}

// The upper pressure limit (red) and, outside volume control, the closed-loop limit 10 below it
// (orange) as they are drawn: the mean height of each line's vertices.
std::pair<float, float> drawnLimits(mdlCurveDisplay& display) {
    const auto mean = [](const std::vector<float>& values) {
        return values.empty() ? -1.0F : std::accumulate(values.begin(), values.end(), 0.0F) / values.size();
    };
    return {mean(linesOfColor(display, "#E5484D")), mean(linesOfColor(display, "#F29E4C"))};
}

// Start: the curves sweep from the left in 11 s with a gap ahead of the newest sample, labelled every
// 2 s; what is drawn is what the patient breathes; at 4x a sweep takes 2.75 s; a pause stops it and
// nothing is redrawn.
TEST_F(WaveformsJourney, CurvesSweepLeftToRightIn11SecondsAndFollowTheSpeed) {
    start();
    mdlCurveDisplay* paw = display(PawCurve);
    ASSERT_NE(paw, nullptr);
    const QStringList seconds{"2", "4", "6", "8", "10"};
    for (int i = 0; i < seconds.size(); ++i) {
        EXPECT_EQ(driver.text(PawCurve + QStringLiteral("TimeLabel%1").arg(i + 1)), seconds[i]);
    }
    driver.stepSeconds(6.0);
    const mdlCurveBuffer& pressure = *curves->GetCurveBuffer(VentCurveID::Paw);
    for (int frame = 0; frame < 30; ++frame) {
        driver.stepFrames(1);
        // The newest drawn point is the last sample the patient gave.
        const std::map<int, float> drawn = bySlot(drawnTrace(*paw));
        const int current = pressure.currentSamplePosition;
        ASSERT_TRUE(drawn.contains(current - 1)) << current;
        EXPECT_NEAR(drawn.at(current - 1), facade->GetCurveValue(VentCurveID::Paw), 0.01F);
        for (int slot = current; slot < current + 21; ++slot) {
            EXPECT_FALSE(drawn.contains(slot)) << "the gap ahead of slot " << current;
        }
    }
    const int before = pressure.currentSamplePosition;
    driver.stepSeconds(2.0);
    EXPECT_NEAR(pressure.currentSamplePosition - before, 2.0 * Slots / 11.0, 4.0);
    driver.stepSeconds(4.0); // past the first wrap: the old trace stays right of the gap
    const std::map<int, float> wrapped = bySlot(drawnTrace(*paw));
    EXPECT_TRUE(wrapped.contains(pressure.currentSamplePosition + 30));
    driver.saveScreenshot(QStringLiteral("waveforms-sweep"));
    const auto [pressureHigh, closedLoopLimit] = drawnLimits(*paw);
    EXPECT_NEAR(pressureHigh,
                connector->GetVentilatorParameterValue(mdlVentilatorParameterType::Pressure_high), 0.2F);
    EXPECT_NEAR(closedLoopLimit, pressureHigh - 10.0F, 0.2F);

    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTimeScale4x")));
    driver.stepFrames(2);
    int fast = pressure.currentSamplePosition;
    const float curveTime = connector->GetCurveTime();
    driver.stepSeconds(2.0);
    const int advanced = (pressure.currentSamplePosition - fast + Slots) % Slots;
    // The sweep follows the simulated time exactly; the simulated time runs about 4 times as fast as
    // the frames, a little slower where a breath phase ends inside a frame's samples (the rest of that
    // frame's samples wait for the next phase), so a patient who breathes faster sweeps a little slower.
    const float simulated = (connector->GetCurveTime() - curveTime) / 1000.0F;
    EXPECT_NEAR(advanced, simulated * Slots / 11.0F, 2.0F);
    const double sweepSeconds = 2.0 * Slots / advanced;
    EXPECT_NEAR(sweepSeconds, 2.75, 0.25) << "seconds per sweep at 4x";
    std::cout << "A sweep at 4x takes " << sweepSeconds << " s of frame time (" << simulated
              << " s simulated in 2 s)\n";

    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonPause")));
    driver.stepFrames(2);
    QSignalSpy redraws(curves, &mdlCurveManager::samplesChanged);
    fast = pressure.currentSamplePosition;
    driver.stepSeconds(1.0);
    EXPECT_EQ(pressure.currentSamplePosition, fast);
    EXPECT_EQ(redraws.count(), 0) << "nothing is redrawn while nothing changes";
}

// The Graph menu opens the layout chooser; each layout shows its own slots and sends its name.
TEST_F(WaveformsJourney, AllFourLayoutsSwitch) {
    start();
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonToggleMenu"))); // the side menu folds away from the toolbar
    driver.stepSeconds(1.0);
    QStringList sent;
    navigation().listenAll([&sent](const QString& name) { sent.append(name); }, curves);
    struct Expected {
        int layout;
        QString slotShown;
    };
    const Expected layouts[] = {
        {1, QStringLiteral("Layout1Slot3CurvesCurve1")},
        {3, QStringLiteral("Layout3Slot1CurvesCurve2")},
        {4, QStringLiteral("Layout4Slot3Loop")},
        {2, QStringLiteral("Layout2Slot3Loop")},
    };
    for (const Expected& expected : layouts) {
        ASSERT_TRUE(driver.tap(QStringLiteral("GraphicsButton")));
        driver.stepFrames(20);
        ASSERT_TRUE(shown(QStringLiteral("GraphWindow")));
        // The chooser sits in the middle of its window, not at a corner of it.
        QQuickItem* window = driver.item(QStringLiteral("GraphWindow"));
        QQuickItem* left = driver.item(QStringLiteral("LayoutButton1"));
        QQuickItem* right = driver.item(QStringLiteral("LayoutButton2"));
        EXPECT_NEAR(
            (left->mapToScene(QPointF(0, 0)).x() + right->mapToScene(QPointF(right->width(), 0)).x()) / 2,
            window->mapToScene(QPointF(window->width() / 2, 0)).x(), 1.0);
        const QString button = QStringLiteral("LayoutButton%1").arg(expected.layout);
        ASSERT_TRUE(driver.tap(button));
        driver.stepFrames(30);
        EXPECT_TRUE(sent.contains(QStringLiteral("SelectLayout%1").arg(expected.layout)));
        EXPECT_FALSE(shown(QStringLiteral("GraphWindow")));
        for (int layout = 1; layout <= 4; ++layout) {
            EXPECT_EQ(shown(QStringLiteral("Layout%1").arg(layout)), layout == expected.layout);
        }
        EXPECT_TRUE(shown(expected.slotShown)) << expected.slotShown.toStdString();
        EXPECT_FALSE(driver.item(button)->property("interactable").toBool()) << "the shown layout";
        driver.saveScreenshot(QStringLiteral("waveforms-layout%1").arg(expected.layout));
        if (expected.layout == 3) {
            // No quadrant stays empty: in the adaptive mode the upper right one holds its target graph.
            EXPECT_NE(support::shownItem(driver.item(QStringLiteral("Layout3Slot2")),
                                         QStringLiteral("KrlGraphGraphic")),
                      nullptr);
            driver.stepSeconds(12.0);
            driver.saveScreenshot(QStringLiteral("waveforms-layout3-running"));
            // The pulse wave fits its chart: its scale reaches above its highest sample.
            const pneumora::mdlCurveBuffer* pulse = curves->GetCurveBuffer(pneumora::VentCurveID::Plethys);
            ASSERT_NE(pulse, nullptr);
            const float highest = *std::max_element(pulse->bufferValues.begin(), pulse->bufferValues.end());
            EXPECT_GT(highest, 1.0F);
            EXPECT_LE(highest, pulse->GetScaleMax());
        }
    }
}

// A square slot takes two curves, chosen in turn with the upper and then the lower half framed, a loop,
// or the lung; a wide slot offers waveforms only.
TEST_F(WaveformsJourney, ASquareSlotTakesTwoCurvesALoopOrTheLung) {
    start();
    driver.stepSeconds(8.0);
    const QString slot = QStringLiteral("Layout2Slot3");
    QQuickItem* frame = driver.item(slot + QStringLiteral("Highlight"));
    ASSERT_TRUE(driver.tap(slot + QStringLiteral("Loop")));
    driver.stepFrames(20);
    ASSERT_TRUE(shown(QStringLiteral("GraphicsWindow")));
    driver.saveScreenshot(QStringLiteral("waveforms-panel-menu"));
    ASSERT_TRUE(driver.tap(QStringLiteral("PanelKindWaveforms")));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->y(), 0.0);
    EXPECT_DOUBLE_EQ(frame->height(), driver.item(slot)->height() / 2);
    driver.saveScreenshot(QStringLiteral("waveforms-upper-curve"));
    ASSERT_TRUE(driver.tap(QStringLiteral("CurveEntry4")));
    EXPECT_DOUBLE_EQ(frame->y(), driver.item(slot)->height() / 2) << "the lower half";
    driver.saveScreenshot(QStringLiteral("waveforms-lower-curve"));
    ASSERT_TRUE(driver.tap(QStringLiteral("CurveEntry3")));
    driver.stepFrames(30);
    EXPECT_FALSE(shown(QStringLiteral("GraphicsWindow")));
    EXPECT_FALSE(frame->isVisible());
    ASSERT_TRUE(shown(slot + QStringLiteral("CurvesCurve2")));
    EXPECT_EQ(display(slot + QStringLiteral("CurvesCurve1"))->curve(), static_cast<int>(VentCurveID::Volume));
    EXPECT_EQ(display(slot + QStringLiteral("CurvesCurve2"))->curve(), static_cast<int>(VentCurveID::Flow));
    driver.stepSeconds(3.0);
    driver.saveScreenshot(QStringLiteral("waveforms-two-curves"));

    // A tap on the lower curve changes only that one.
    ASSERT_TRUE(driver.tap(slot + QStringLiteral("CurvesCurve2Touch")));
    driver.stepFrames(20);
    EXPECT_FALSE(driver.item(QStringLiteral("CurveEntry3"))->property("interactable").toBool());
    ASSERT_TRUE(driver.tap(QStringLiteral("CurveEntry0")));
    driver.stepFrames(30);
    EXPECT_EQ(display(slot + QStringLiteral("CurvesCurve1"))->curve(), static_cast<int>(VentCurveID::Volume));
    EXPECT_EQ(display(slot + QStringLiteral("CurvesCurve2"))->curve(), static_cast<int>(VentCurveID::Paw));

    // A loop, then the lung.
    ASSERT_TRUE(driver.tap(slot + QStringLiteral("CurvesCurve1Touch")));
    driver.stepFrames(20);
    ASSERT_TRUE(driver.tap(QStringLiteral("PanelKindLoops")));
    ASSERT_TRUE(driver.tap(QStringLiteral("LoopEntry2")));
    driver.stepFrames(30);
    ASSERT_TRUE(shown(slot + QStringLiteral("Loop")));
    EXPECT_EQ(driver.text(slot + QStringLiteral("LoopTitle")), QStringLiteral("Volume / Flow"));
    ASSERT_TRUE(driver.tap(slot + QStringLiteral("Loop")));
    driver.stepFrames(20);
    ASSERT_TRUE(driver.tap(QStringLiteral("PanelKindGraphics")));
    driver.saveScreenshot(QStringLiteral("waveforms-graphics-menu"));
    ASSERT_TRUE(driver.tap(QStringLiteral("GraphicsEntry0")));
    driver.stepFrames(30);
    EXPECT_TRUE(shown(slot + QStringLiteral("Graphic")));
    auto* container = driver.item(slot)->findChild<mdlPanelContainer*>();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->builtGraphics(), static_cast<int>(mdlGraphicsPanelType::Pulmoview));

    // The wide slot's menu offers waveforms only.
    ASSERT_TRUE(driver.tap(PawCurve + QStringLiteral("Touch")));
    driver.stepFrames(20);
    EXPECT_FALSE(shown(QStringLiteral("PanelKindLoops")));
    EXPECT_TRUE(shown(QStringLiteral("PanelKindWaveforms")));
}

// The pressure-volume loop of the breath being breathed out reaches the breath's peak pressure and volume.
TEST_F(WaveformsJourney, ThePressureVolumeLoopSpansTheBreath) {
    start();
    driver.stepSeconds(16.0);
    ASSERT_TRUE(stepUntil([&] { return connector->GetVentilatorStatus() == mdlState::Inspiration; }, 8.0));
    ASSERT_TRUE(stepUntil([&] { return connector->GetVentilatorStatus() == mdlState::Expiration; }, 8.0));
    driver.stepSeconds(1.0);
    auto* loop = qobject_cast<mdlLoopDisplay*>(driver.item(QStringLiteral("Layout2Slot3LoopLoop")));
    ASSERT_NE(loop, nullptr);
    const std::vector<DrawnPoint> points = drawnLoop(*loop);
    ASSERT_GT(points.size(), 50U);
    float peakPressure = 0.0F;
    float peakVolume = 0.0F;
    for (const DrawnPoint& point : points) {
        peakPressure = std::max(peakPressure, point.position); // horizontal: pressure
        peakVolume = std::max(peakVolume, point.value);        // vertical: volume
    }
    EXPECT_NEAR(peakPressure, facade->GetModelOutput(mdl_outNum_full_set::MDL_O_PMAX), 1.5F);
    EXPECT_NEAR(peakVolume, facade->GetModelOutput(mdl_outNum_full_set::MDL_O_VT), 0.1F * peakVolume);
    const QImage shot(driver.saveScreenshot(QStringLiteral("waveforms-loop")));
    // The pressure unit stands where the upper pressure limit's red line passes; no red crosses it.
    const QQuickItem* unitBackground = support::shownItem(loop, QStringLiteral("UnitBackground"));
    ASSERT_NE(unitBackground, nullptr);
    const QQuickItem* unit = unitBackground->parentItem();
    const QRect label = unit->mapRectToScene(QRectF(0, 0, unit->width(), unit->height())).toAlignedRect();
    int red = 0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            red += pixel.red() > 160 && pixel.green() < 110 && pixel.blue() < 110 ? 1 : 0;
        }
    }
    EXPECT_EQ(red, 0) << unit->property("text").toString().toStdString();
}

// On a German screen the curves, loops and the slot menu speak German.
TEST_F(WaveformsJourney, TheCurvesSpeakTheScreensLanguage) {
    driver.application().runScope().get<platform::SettingsStore>().setString(
        QStringLiteral("VentilatorLanguageCode"), QStringLiteral("de"));
    driver.stop();
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    ASSERT_TRUE(support::enterVentilatorScreen(driver));
    const QString loopTitle = QStringLiteral("Layout2Slot3LoopTitle");
    ASSERT_TRUE(stepUntil(
        [&] {
            return shown(loopTitle) && !shown(QStringLiteral("LoadingPanel")) &&
                   driver.text(loopTitle) == QStringLiteral("Paw / Volumen");
        },
        15.0))
        << driver.text(loopTitle).toStdString();
    EXPECT_EQ(driver.text(QStringLiteral("Layout2Slot1CurvesCurve1Name")), QStringLiteral("Paw"));
    start(); // the standby view covers the curve area until ventilation starts
    driver.stepFrames(2);
    ASSERT_TRUE(driver.tap(QStringLiteral("Layout2Slot3Loop")));
    driver.stepFrames(20);
    EXPECT_EQ(driver.item(QStringLiteral("LoopEntry0"))->property("text").toString(),
              QStringLiteral("Paw/Volumen"));
    driver.saveScreenshot(QStringLiteral("waveforms-german"));
}

// Frozen, the curves stop; the mouse and the arrow keys move a cursor that reads value and time; unfrozen,
// they restart empty at the left.
TEST_F(WaveformsJourney, TheFreezeCursorReadsValueAndTime) {
    start();
    driver.stepSeconds(14.0);
    const auto freezeByButton = [this] { return driver.tap(QStringLiteral("FreezeButtonControl")); };
    EXPECT_EQ(driver.text(QStringLiteral("FreezeButtonControl")), QStringLiteral("Freeze"));
    ASSERT_TRUE(freezeByButton());
    EXPECT_EQ(driver.text(QStringLiteral("FreezeButtonControl")), QStringLiteral("Unfreeze"));
    ASSERT_TRUE(curves->frozen());
    mdlCurveDisplay* paw = display(PawCurve);
    const mdlCurveBuffer& pressure = *curves->GetCurveBuffer(VentCurveID::Paw);
    const std::vector<float> frozenValues = pressure.bufferValues;
    driver.stepSeconds(2.0);
    EXPECT_EQ(pressure.bufferValues, frozenValues) << "nothing is sampled while frozen";
    EXPECT_TRUE(paw->cursorShown());
    // The cursor starts on a sample that it reads at once, and the loop keeps the frozen breath.
    EXPECT_NE(paw->cursorText(), QStringLiteral("---"));
    EXPECT_NE(paw->cursorTimeText(), QStringLiteral("---"));
    const auto* loop = qobject_cast<mdlLoopDisplay*>(driver.item(QStringLiteral("Layout2Slot3LoopLoop")));
    ASSERT_NE(loop, nullptr);
    const int loopPoints = loop->pointCount();
    EXPECT_GT(loopPoints, 10);
    driver.stepSeconds(6.0); // a breath starts meanwhile
    EXPECT_EQ(loop->pointCount(), loopPoints);
    driver.saveScreenshot(QStringLiteral("waveforms-frozen-at-once"));

    // The mouse: the cursor goes under the pointer and reads the slot there.
    const CurveAxes& axes = paw->axes();
    const double x = axes.topLeft.x + 1.0 + 0.5 * (axes.xScale - 1.0);
    ASSERT_TRUE(driver.tapAt(PawCurve + QStringLiteral("Touch"), QPointF(x, 120.0)));
    driver.stepFrames(2);
    EXPECT_NEAR(paw->cursorX(), x, 1.0);
    const int slot = static_cast<int>(std::ceil((x - axes.zeroX) / axes.xScale * Slots));
    EXPECT_EQ(paw->cursorText(),
              QString::number(pressure.bufferValues[static_cast<std::size_t>(slot)], 'f', 1));
    EXPECT_NEAR(paw->cursorTimeText().toDouble(), 5.5, 0.02);
    driver.saveScreenshot(QStringLiteral("waveforms-frozen"));

    // The arrow key: 0.35 % of the width per frame in which it is down.
    for (int press = 0; press < 30; ++press) {
        driver.pressKey(Qt::Key_Right);
    }
    EXPECT_NEAR(paw->cursorX() - x, 30 * 0.0035 * (axes.xScale - 1.0), 3.0);
    EXPECT_NEAR(paw->cursorTimeText().toDouble(), 5.5 + 30 * 0.0035 * 11.0, 0.1);

    ASSERT_TRUE(freezeByButton());
    EXPECT_FALSE(curves->frozen());
    EXPECT_FALSE(paw->cursorShown());
    driver.stepSeconds(0.5);
    EXPECT_LT(pressure.currentSamplePosition, 60) << "the sweep restarts at the left edge";
    const std::map<int, float> drawn = bySlot(drawnTrace(*paw));
    ASSERT_FALSE(drawn.empty());
    EXPECT_LT(drawn.rbegin()->first, pressure.currentSamplePosition) << "nothing old right of the gap";

    // Frozen again early in the new sweep: right of the trace there is no value, but there is a time.
    driver.stepSeconds(2.0);
    ASSERT_TRUE(freezeByButton());
    const double far = axes.topLeft.x + 1.0 + 0.9 * (axes.xScale - 1.0);
    ASSERT_TRUE(driver.tapAt(PawCurve + QStringLiteral("Touch"), QPointF(far, 120.0)));
    driver.stepFrames(2);
    EXPECT_EQ(paw->cursorText(), QStringLiteral("---"));
    EXPECT_NEAR(paw->cursorTimeText().toDouble(), 9.9, 0.02);
    ASSERT_TRUE(freezeByButton());
}

// In volume control the flow is square and a plateau follows it; in pressure control the flow
// decelerates.
TEST_F(WaveformsJourney, VolumeControlShowsSquareFlowAndAPlateauPressureControlDeceleratingFlow) {
    connector->selectMode(QStringLiteral("CMV"));
    connector->setParameter(QStringLiteral("Pause"), 20.0);
    start();
    driver.stepSeconds(24.0);
    mdlCurveDisplay* flowDisplay = display(FlowCurve);
    mdlCurveDisplay* pawDisplay = display(PawCurve);
    std::map<int, float> flow = bySlot(drawnTrace(*flowDisplay));
    std::map<int, float> paw = bySlot(drawnTrace(*pawDisplay));
    driver.saveScreenshot(QStringLiteral("waveforms-cmv"));
    EXPECT_EQ(drawnLimits(*pawDisplay).second, -1.0F) << "no closed-loop limit in volume control";
    auto inspirations = runs(flow, [](float value) { return value > 5.0F; });
    ASSERT_GE(inspirations.size(), 2U);
    int squares = 0;
    int plateaus = 0;
    for (const auto& run : inspirations) {
        if (run.size() < 10) {
            continue; // cut by the sweep's edge or its gap
        }
        ++squares;
        float lowest = 1e9F;
        float highest = -1e9F;
        for (std::size_t i = 3; i + 3 < run.size(); ++i) {
            lowest = std::min(lowest, run[i].second);
            highest = std::max(highest, run[i].second);
        }
        EXPECT_LT(highest - lowest, 0.1F * highest) << "square flow";
        // The plateau: after the flow stops, the pressure holds above PEEP.
        const int end = run.back().first;
        std::vector<float> plateau;
        for (int slot = end + 3; slot < end + 12; ++slot) {
            if (paw.contains(slot) && flow.contains(slot) && std::abs(flow.at(slot)) < 1.0F) {
                plateau.push_back(paw.at(slot));
            }
        }
        if (plateau.size() < 5) {
            continue;
        }
        const auto [low, high] = std::minmax_element(plateau.begin(), plateau.end());
        EXPECT_LT(*high - *low, 1.5F) << "a plateau";
        EXPECT_GT(*low, 8.0F) << "above PEEP";
        ++plateaus;
    }
    EXPECT_GE(squares, 1);
    EXPECT_GE(plateaus, 1);

    connector->selectMode(QStringLiteral("PCMV"));
    driver.stepSeconds(24.0);
    flow = bySlot(drawnTrace(*flowDisplay));
    driver.saveScreenshot(QStringLiteral("waveforms-pcmv"));
    inspirations = runs(flow, [](float value) { return value > 2.0F; });
    ASSERT_GE(inspirations.size(), 2U);
    int checked = 0;
    for (const auto& run : inspirations) {
        if (run.size() < 10) {
            continue;
        }
        const auto peak = std::max_element(run.begin(), run.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        for (auto it = peak; it + 1 != run.end(); ++it) {
            EXPECT_LE((it + 1)->second, it->second + 0.5F) << "decelerating after the peak";
        }
        EXPECT_LT(run.back().second, 0.6F * peak->second);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// A patient with obstructed airways breathed at a high rate cannot empty the lung: the expiratory flow
// is still well below zero when the next breath begins.
TEST_F(WaveformsJourney, ObstructedLungsAtAHighRateDoNotReachZeroFlow) {
    QQuickItem* scene = findItem(driver.window().contentItem(), QStringLiteral("SimulatorScene"));
    ASSERT_NE(scene, nullptr);
    auto* scenarios = scene->findChild<mdlScenarioManager*>();
    ASSERT_NE(scenarios, nullptr);
    scenarios->OnScenarioChange(3);
    connector->selectMode(QStringLiteral("PCMV"));
    connector->setParameter(QStringLiteral("Rate"), 30.0);
    // A driving pressure that fills the obstructed lungs well, so that the flow still left at the end
    // of the short expiration stands clear of zero.
    connector->setParameter(QStringLiteral("Pcontrol"), 15.0);
    start();
    driver.stepSeconds(26.0);
    const std::map<int, float> flow = bySlot(drawnTrace(*display(FlowCurve)));
    driver.saveScreenshot(QStringLiteral("waveforms-copd"));
    const auto expirations = runs(flow, [](float value) { return value < 0.0F; });
    int checked = 0;
    for (const auto& run : expirations) {
        const int next = run.back().first + 1;
        if (run.size() < 10 || !flow.contains(next) || flow.at(next) <= 0.0F) {
            continue; // cut by the sweep's edge or its gap
        }
        EXPECT_LT(run.back().second, -3.0F) << "the flow when the next breath begins";
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

// A patient who breathes gets trigger marks on the pressure curve at each breath he starts.
TEST_F(WaveformsJourney, AnActivePatientsBreathsAreMarked) {
    connector->selectMode(QStringLiteral("SPONT"));
    // The breathing drive of a usual awake patient, and the patient marked active, as the patient panel's
    // activity switch does.
    QByteArray name("pt_motiv");
    mdlSimulationModel::Instance().ModifyParameter(name, 5.0F, false);
    QQuickItem* scene = findItem(driver.window().contentItem(), QStringLiteral("SimulatorScene"));
    ASSERT_NE(scene, nullptr);
    auto* patient = scene->findChild<mdlPatientModel*>();
    ASSERT_NE(patient, nullptr);
    patient->IsActive = true;
    start();
    driver.stepSeconds(30.0);
    const mdlCurveBuffer& pressure = *curves->GetCurveBuffer(VentCurveID::Paw);
    const auto marks = std::count(pressure.spontLoactions.begin(), pressure.spontLoactions.end(), true);
    EXPECT_GE(marks, 2);
    mdlCurveDisplay* paw = display(PawCurve);
    paw->rebuild();
    const QColor flowTrigger = paw->flowTriggerColor;
    const auto drawnMarks = std::count_if(paw->mesh().vertices().begin(), paw->mesh().vertices().end(),
                                          [&flowTrigger](const MeshVertex& v) {
                                              return v.r == flowTrigger.red() && v.g == flowTrigger.green() &&
                                                     v.b == flowTrigger.blue() && v.a == 255;
                                          });
    EXPECT_GE(drawnMarks, 3 * 2) << "a triangle per mark";
    EXPECT_FALSE(shown(PawCurve + QStringLiteral("Eye")));
    driver.saveScreenshot(QStringLiteral("waveforms-trigger-marks"));

    // The third trigger kind shows its eye beside the pressure axis.
    connector->setParameter(QStringLiteral("Insp_Trigger_type"), 2.0);
    driver.stepFrames(2);
    EXPECT_TRUE(shown(PawCurve + QStringLiteral("Eye")));
}

} // namespace
} // namespace waveforms
