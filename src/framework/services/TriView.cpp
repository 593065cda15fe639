/*
 * Turns a percent into the rotation of the scene object: the dial formula yields counter-clockwise
 * degrees, which are negated for Qt. Nothing moves when the scene object is not a QQuickItem.
 */
#include "TriView.h"

#include <QQuickItem>
#include <QtMath>

namespace pneumora {

void TriView::MoveTriWithPercent(float percent) {
    if (auto* needle = qobject_cast<QQuickItem*>(sceneObject())) {
        needle->setRotation(RotationWithPercent(percent));
    }
}

float TriView::RotationWithPercent(float percent) const {
    // Qt turns items clockwise for a positive rotation, the dial's formulas counter-clockwise.
    return percent < 0.0F ? 0.0F : -TriValWithPercent(percent);
}

float TriView::TriValWithPercent(float percent) const {
    if (percent <= fMaxNegPercent) {
        return fMinDegree;
    }
    if (percent >= fMaxPosPercent) {
        return fMaxDegree;
    }
    if (qFuzzyCompare(percent, 50.0F)) {
        return 0.0F;
    }
    // 75 gives 25 * -2.36 = -59, which RotationWithPercent turns into 59 degrees clockwise.
    return percent > 50.0F ? (percent - 50.0F) * -2.36F : (50.0F - percent) * 2.36F;
}

} // namespace pneumora
