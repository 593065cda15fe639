/*
 * Turns the closed-loop controller's status into pixel positions and texts for a graph of rate
 * against volume. On each update the status is fetched and handed to Draw, which takes the axis
 * maxima first, converts curve, box, target and current point with them, and signals once at the
 * end. Enabling the component also enlarges some of the texts in its item tree.
 */
#include "mdlKRLGraph.h"

#include "NumberText.h"
#include "SimulatorSeams.h"
#include "mdlSimulatorConnector.h"

#include <QFont>
#include <QQuickItem>
#include <algorithm>
#include <cmath>

namespace pneumora {

namespace {

constexpr float NoTarget = -1000000.0F;
constexpr float NoCurrentPoint = -10000.0F;

// A point counts as absent when both coordinates equal the marker exactly; a marker in one of them
// alone still draws the point.
bool both(float a, float b, float marker) {
    return a == marker && b == marker;
}

} // namespace

mdlKRLGraph::mdlKRLGraph(QObject* parent)
    : ConnectedComponent(parent) {}

void mdlKRLGraph::onEnabled() {
    ConnectedComponent::onEnabled();
    WidenFittedTexts();
}

void mdlKRLGraph::onUpdate(double /*seconds*/) {
    mdlSimulatorConnector* source = connector();
    if (source == nullptr || source->GetAKRLController() == nullptr) {
        return;
    }
    const IClosedLoopController* controller = source->GetAKRLStatus();
    const ITargetGraphStatus* status = controller != nullptr ? controller->targetGraphStatus() : nullptr;
    if (status != nullptr) {
        Draw(*status);
    }
}

// Uses the axis maxima of the latest Draw, which must not be zero. In a field of 300 by 200 with
// maxima 60 and 1000, rate 15 and volume 250 give x = 75 and y = 200 - 50 = 150.
QPointF mdlKRLGraph::ToPixels(float rate, float volume) const {
    const double x = m_fieldWidth / widthDivisor * rate;
    const double y = m_fieldHeight / heightDivisor * volume;
    return {x, m_fieldHeight - y};
}

void mdlKRLGraph::Draw(const ITargetGraphStatus& status) {
    widthDivisor = status.rateAxisMax();
    heightDivisor = status.volumeAxisMax();
    m_rateAxisMaxText = status.rateAxisMaxText();
    m_volumeAxisMaxText = status.volumeAxisMaxText();

    m_minuteVolumeText = status.targetMinuteVolumeText();
    status.targetMinuteVolumeCurve(lineRenderVals);
    // Resizing to the new point count drops leftover points when the curve gets shorter.
    m_curve.resize(static_cast<qsizetype>(lineRenderVals.size()));
    for (std::size_t index = 0; index < lineRenderVals.size(); ++index) {
        m_curve[static_cast<qsizetype>(index)] = ToPixels(lineRenderVals[index][0], lineRenderVals[index][1]);
    }

    DrawProtectionBox(status);
    DrawTarget(status);
    DrawCurrent(status);
    Q_EMIT graphChanged();
}

void mdlKRLGraph::DrawProtectionBox(const ITargetGraphStatus& status) {
    status.protectionLimits(x1_limits, x2_limits, y1_limits, y2_limits);
    const QPointF lowerLeft = ToPixels(x1_limits, y1_limits);
    const QPointF upperRight = ToPixels(x2_limits, y2_limits);
    // With y pointing down, the upper corner has the smaller y, hence the swapped order for the
    // height. The box grows right and up from its lower left corner: corners (60, 150) and (60,
    // 100) give a box at (60, 100), 3 wide and 50 high.
    const double width = std::max(upperRight.x() - lowerLeft.x(), MinimumBoxSide);
    const double height = std::max(lowerLeft.y() - upperRight.y(), MinimumBoxSide);
    m_box = QRectF(lowerLeft.x(), lowerLeft.y() - height, width, height);
}

void mdlKRLGraph::DrawTarget(const ITargetGraphStatus& status) {
    const float rate = status.targetRate();
    targetYValue = status.targetVolume();
    targetGreenActive = !both(rate, targetYValue, NoTarget);
    // An absent target only clears the flag; the point and its texts keep their last values, so
    // the scene has to look at targetShown.
    if (!targetGreenActive) {
        return;
    }
    m_target = ToPixels(rate, targetYValue);
    // Decimals are cut off, not rounded: 14.9 is shown as 14.
    m_targetRateText = QString::number(toIntClamped(std::trunc(rate)));
    m_targetVolumeText = QString::number(toIntClamped(std::trunc(targetYValue)));
}

void mdlKRLGraph::DrawCurrent(const ITargetGraphStatus& status) {
    const float rate = status.actualRate();
    actualYValue = status.actualVolume();
    currentYellowActive = !both(rate, actualYValue, NoCurrentPoint);
    if (currentYellowActive) {
        m_current = ToPixels(rate, actualYValue);
    }
}

// Texts below the graph that fit themselves to their box may grow to 20 px instead of 14.
void mdlKRLGraph::WidenFittedTexts() {
    QQuickItem* root = item();
    if (root == nullptr) {
        return;
    }
    std::vector<QQuickItem*> pending{root};
    while (!pending.empty()) {
        QQuickItem* current = pending.back();
        pending.pop_back();
        const QVariant mode = current->property("fontSizeMode");
        // Items without this property give an invalid variant, and mode 0 is a text of fixed size.
        // Hidden texts are passed over and keep their size until a later enabling finds them
        // visible.
        if (mode.isValid() && mode.toInt() != 0 && current->isVisible()) {
            auto font = current->property("font").value<QFont>();
            // The exact size test also makes repeated runs harmless, as a widened text no longer
            // has 14.
            if (font.pixelSize() == 14) {
                font.setPixelSize(20);
                current->setProperty("font", font);
            }
        }
        for (QQuickItem* child : current->childItems()) {
            pending.push_back(child);
        }
    }
}

} // namespace pneumora
