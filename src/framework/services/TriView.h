#pragma once

#include "Component.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The needle of a circle button's dial, turned about its axis by a percent of the setting's range.
// The needle stands upright at 50 %, and each percent away from it turns it 2.36 degrees; the four
// fields only bound the ends.
class TriView : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float fMaxNegPercent MEMBER fMaxNegPercent)
    Q_PROPERTY(float fMaxPosPercent MEMBER fMaxPosPercent)
    Q_PROPERTY(float fMinDegree MEMBER fMinDegree)
    Q_PROPERTY(float fMaxDegree MEMBER fMaxDegree)

public:
    using platform::Component::Component;

    float fMaxNegPercent = 0.0F;
    float fMaxPosPercent = 100.0F;
    float fMinDegree = 118.0F;
    float fMaxDegree = -118.0F;

    // A negative percent stands the needle at 0 degrees.
    Q_INVOKABLE void MoveTriWithPercent(float percent);
    // Degrees counter-clockwise, as the dial's formulas have them.
    float TriValWithPercent(float percent) const;
    // The item rotation MoveTriWithPercent gives: Qt turns clockwise for a positive rotation.
    float RotationWithPercent(float percent) const;
};

} // namespace pneumora
