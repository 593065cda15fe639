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
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>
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

// A point of a drawn line in the drawing's pixels, and whether the line comes to it from the point before.
struct LinePoint {
    float x;
    float y;
    bool joined;
};

// The points a drawing's lines pass through in that colour: the middle of each pair of opaque core
// vertices of a ribbon (the band and the feather are not opaque; the axes, lines and marks have other
// colours). A ribbon's quads join each point to the next one of its line; a break starts a new line.
template <typename Display> std::vector<LinePoint> linePoints(Display& display, const MeshColor& color) {
    const auto& vertices = display.mesh().vertices();
    const auto& indices = display.mesh().indices();
    const auto isCore = [&color](const MeshVertex& v) {
        return v.a == 255 && v.r == color.r && v.g == color.g && v.b == color.b;
    };
    // A ribbon's segment joins the outer vertex of one point to the outer vertex of the next, four on.
    std::set<std::uint32_t> joinedToNext;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t from = indices[t + corner];
            const std::uint32_t to = indices[t + (corner + 1) % 3];
            if (to == from + 4 || from == to + 4) {
                joinedToNext.insert(std::min(from, to));
            }
        }
    }
    std::vector<LinePoint> points;
    for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
        if (vertices[i - 1].a == 0 && isCore(vertices[i]) && isCore(vertices[i + 1])) {
            const auto outer = static_cast<std::uint32_t>(i - 1);
            points.push_back({(vertices[i].x + vertices[i + 1].x) / 2.0F,
                              (vertices[i].y + vertices[i + 1].y) / 2.0F,
                              outer >= 4 && joinedToNext.contains(outer - 4)});
            ++i;
        }
    }
    return points;
}

// The trace a curve drawing shows, read at every sweep slot its lines pass over: a straight stretch is
// drawn as one segment, which passes over the slots between its ends.
inline std::vector<DrawnPoint> drawnTrace(mdlCurveDisplay& display) {
    display.rebuild();
    const mdlCurveBuffer* buffer = display.buffer();
    std::vector<DrawnPoint> points;
    if (buffer == nullptr) {
        return points;
    }
    const CurveAxes& axes = display.axes();
    const auto slots = static_cast<float>(mdlCurveBuffer::SweepSize);
    const auto toPoint = [&axes](float x, float y) {
        return DrawnPoint{(x - axes.zeroX) / axes.xScale, (y - axes.xAxisPosY) / axes.yScale};
    };
    const std::vector<LinePoint> line = linePoints(display, buffer->CurveColor);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const DrawnPoint to = toPoint(line[i].x, line[i].y);
        if (line[i].joined && i > 0) {
            const DrawnPoint from = toPoint(line[i - 1].x, line[i - 1].y);
            const long first = std::lround(from.position * slots) + 1;
            const long last = std::lround(to.position * slots);
            for (long slot = first; slot < last; ++slot) {
                const float position = static_cast<float>(slot) / slots;
                const float along = (position - from.position) / (to.position - from.position);
                points.push_back({position, from.value + along * (to.value - from.value)});
            }
        }
        points.push_back(to);
    }
    return points;
}

// The same for a loop: its line as (horizontal, vertical) values, a point at least every pixel along it.
inline std::vector<DrawnPoint> drawnLoop(mdlLoopDisplay& loop) {
    loop.rebuild();
    std::vector<DrawnPoint> points;
    const mdlCurveBuffer* vertical = loop.verticalBuffer();
    if (vertical == nullptr) {
        return points;
    }
    const LoopAxes& axes = loop.axes();
    const auto toPoint = [&axes](float x, float y) {
        return DrawnPoint{(x - axes.yAxisPosX) / axes.xScale, (y - axes.xAxisPosY) / axes.yScale};
    };
    const std::vector<LinePoint> line = linePoints(loop, vertical->CurveColor);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i].joined && i > 0) {
            const LinePoint& from = line[i - 1];
            const auto steps = static_cast<int>(std::hypot(line[i].x - from.x, line[i].y - from.y));
            for (int step = 1; step < steps; ++step) {
                const float along = static_cast<float>(step) / static_cast<float>(steps);
                points.push_back(
                    toPoint(from.x + along * (line[i].x - from.x), from.y + along * (line[i].y - from.y)));
            }
        }
        points.push_back(toPoint(line[i].x, line[i].y));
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
