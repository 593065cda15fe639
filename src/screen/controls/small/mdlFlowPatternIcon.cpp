#include "mdlFlowPatternIcon.h"

#include <cmath>

namespace pneumora {

namespace {

// Rounds half to even, as the device rounds a flow-pattern value.
float roundedHalfToEven(float value) {
    return std::nearbyint(value);
}

} // namespace

void mdlFlowPatternIcon::OnValueChanged(float value) {
    const auto index = static_cast<int>(roundedHalfToEven(value));
    if (myImage != nullptr && index >= 0 && index <= 3 && index < mySprites.size()) {
        myImage->setProperty("sprite", mySprites.at(index));
    }
}

} // namespace pneumora
