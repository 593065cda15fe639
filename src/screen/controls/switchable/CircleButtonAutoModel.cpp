/*
 * Reads one setting's state and change outputs from the closed-loop controller and keeps the
 * comet's turn as a matrix. The outputs are fetched anew at each call, while the turn builds up
 * over successive Rotate calls.
 */
#include "CircleButtonAutoModel.h"

#include "IClosedLoopOutputSource.h"

#include <cmath>

namespace pneumora {

CircleButtonAutoModel::CircleButtonAutoModel(float slowSpeed, float fastSpeed, int stateOutput,
                                             std::optional<int> changeOutput,
                                             const IClosedLoopOutputSource* controller)
    : SlowSpeed(slowSpeed)
    , FastSpeed(fastSpeed)
    , stateOutput_(stateOutput)
    , changeOutput_(changeOutput)
    , controller_(controller) {}

float CircleButtonAutoModel::StateOutParamValue() const {
    return controller_ != nullptr ? controller_->getOutput(stateOutput_) : 0.0F;
}

float CircleButtonAutoModel::ChangeOutParamValue() const {
    if (!changeOutput_) {
        // Negative, so that the indicator view shows no countdown for a setting without a change
        // output.
        return -1.0F;
    }
    return controller_ != nullptr ? controller_->getOutput(*changeOutput_) : 0.0F;
}

void CircleButtonAutoModel::Rotate(float degrees) {
    // The factor is pi / 180.
    const float radians = degrees * 0.017453292F;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const QMatrix4x4 rotation(cosine, -sine, 0.0F, 0.0F, sine, cosine, 0.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F,
                              0.0F, 0.0F, 0.0F, 1.0F);
    // The new turn is applied on top of the stored one: two calls with 10 degrees leave the comet
    // at 20.
    CometTransformMatrix = rotation * CometTransformMatrix;
}

} // namespace pneumora
