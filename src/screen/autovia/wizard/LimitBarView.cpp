/*
 * Turns two limits and two values into the heights of the grey parts at each update, so code that
 * writes the fields need not announce a change.
 */
#include "LimitBarView.h"

#include <algorithm>
#include <cmath>

namespace pneumora {

LimitBarView::Heights LimitBarView::HeightsFor(float topLimit, float bottomLimit, float topValue,
                                               float bottomValue, double pixelHeight) {
    const double range = static_cast<double>(topLimit) - bottomLimit;
    // The negated comparison also catches a NaN range, so neither zero nor NaN reaches the
    // divisions below.
    if (!(std::abs(range) > 0.0) || !std::isfinite(range)) {
        return {0.0, 0.0};
    }
    const auto part = [&](double share) { return std::clamp(share, 0.0, 1.0) * pixelHeight; };
    // Limits 60 and 20 with values 50 and 30 on a 200 pixel bar give 10 / 40 = 0.25 for each part,
    // so 50 pixels each.
    return {part((topLimit - topValue) / range), part((bottomValue - bottomLimit) / range)};
}

void LimitBarView::onCreated() {
    if (auto* bar = qobject_cast<QQuickItem*>(sceneObject())) {
        _pixelHeight = bar->height();
    }
}

void LimitBarView::onUpdate(double) {
    const Heights heights = HeightsFor(TopLimit, BottomLimit, TopValue, BottomValue, _pixelHeight);
    if (GrayBarTop) {
        GrayBarTop->setHeight(heights.top);
    }
    if (GrayBarBottom) {
        GrayBarBottom->setHeight(heights.bottom);
    }
}

} // namespace pneumora
