#pragma once

#include "AppDriver.h"
#include "CurveGeometry.h"
#include "NavigationChannel.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "mdlCurveDisplay.h"
#include "mdlCurveManager.h"
#include "mdlLoopDisplay.h"
#include "mdlSimulatorConnector.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// What the waveform journeys share: the running simulator screen, its curve manager, and the trace a
// curve drawing holds, read back through the drawing's own geometry.
namespace waveforms {

using namespace pneumora;

// One point of a drawn trace, mapped back from pixels: the slot's place in the sweep (0..1) and the value.
struct DrawnPoint {
    float position;
    float value;
};

// The points the drawing's mesh passes through in the curve's colour: the middle of each pair of
// opaque core vertices of its ribbon (the band and the feather are not opaque; the axes, lines and
// marks have other colours), mapped back through the drawing's axes.
inline std::vector<DrawnPoint> drawnTrace(mdlCurveDisplay& display) {
    display.rebuild();
    const mdlCurveBuffer* buffer = display.buffer();
    std::vector<DrawnPoint> points;
    if (buffer == nullptr) {
        return points;
    }
    const MeshColor color = buffer->CurveColor;
    const auto& vertices = display.mesh().vertices();
    const auto isCore = [&color](const MeshVertex& v) {
        return v.a == 255 && v.r == color.r && v.g == color.g && v.b == color.b;
    };
    const CurveAxes& axes = display.axes();
    for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
        if (vertices[i - 1].a == 0 && isCore(vertices[i]) && isCore(vertices[i + 1])) {
            const float x = (vertices[i].x + vertices[i + 1].x) / 2.0F;
            const float y = (vertices[i].y + vertices[i + 1].y) / 2.0F;
            points.push_back({(x - axes.zeroX) / axes.xScale, (y - axes.xAxisPosY) / axes.yScale});
            ++i;
        }
    }
    return points;
}

// The same for a loop: its points as (horizontal, vertical) values.
inline std::vector<DrawnPoint> drawnLoop(mdlLoopDisplay& loop) {
    loop.rebuild();
    std::vector<DrawnPoint> points;
    const mdlCurveBuffer* vertical = loop.verticalBuffer();
    if (vertical == nullptr) {
        return points;
    }
    const MeshColor color = vertical->CurveColor;
    const auto& vertices = loop.mesh().vertices();
    const auto isCore = [&color](const MeshVertex& v) {
        return v.a == 255 && v.r == color.r && v.g == color.g && v.b == color.b;
    };
    const LoopAxes& axes = loop.axes();
    for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
        if (vertices[i - 1].a == 0 && isCore(vertices[i]) && isCore(vertices[i + 1])) {
            const float x = (vertices[i].x + vertices[i + 1].x) / 2.0F;
            const float y = (vertices[i].y + vertices[i + 1].y) / 2.0F;
            points.push_back({(x - axes.yAxisPosX) / axes.xScale, (y - axes.xAxisPosY) / axes.yScale});
            ++i;
        }
    }
    return points;
}

using support::findItem;

class WaveformsJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
        ASSERT_TRUE(stepUntil(
            [&] {
                return shown(QStringLiteral("Layout2Slot1CurvesCurve1")) &&
                       !shown(QStringLiteral("LoadingPanel"));
            },
            15.0));
        facade = mdlSimulatorManager::Instance();
        ASSERT_NE(facade, nullptr);
        connector = mdlSimulatorConnector::Instance();
        ASSERT_NE(connector, nullptr);
        QQuickItem* area = findItem(driver.window().contentItem(), QStringLiteral("CurveArea"));
        ASSERT_NE(area, nullptr);
        curves = area->findChild<mdlCurveManager*>();
        ASSERT_NE(curves, nullptr);
    }

    bool stepUntil(const std::function<bool()>& condition, double seconds) {
        return support::stepUntil(driver, condition, seconds);
    }

    bool shown(const QString& name) const {
        QQuickItem* item = findItem(driver.window().contentItem(), name);
        return item != nullptr && item->isVisible();
    }

    mdlCurveDisplay* display(const QString& name) const {
        return qobject_cast<mdlCurveDisplay*>(findItem(driver.window().contentItem(), name));
    }

    void start() { ASSERT_TRUE(driver.tap(QStringLiteral("StandbyStartButton"))); }

    platform::NavigationChannel& navigation() {
        return driver.application().runScope().get<platform::NavigationChannel>();
    }

    support::AppDriver driver;
    mdlSimulatorManager* facade = nullptr;
    mdlSimulatorConnector* connector = nullptr;
    mdlCurveManager* curves = nullptr;
};

} // namespace waveforms
