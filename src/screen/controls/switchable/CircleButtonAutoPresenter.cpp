/*
 * Runs the automatic look of a button once per frame. Update reads the model's outputs, sets the
 * indicator, turns the comet in the model and hands the resulting matrix to the view, in that
 * order, so the view draws this frame's turn.
 */
#include "CircleButtonAutoPresenter.h"

#include "AutoviaIndicatorPresenter.h"
#include "CircleButtonAutoModel.h"
#include "IAutoviaModel.h"

namespace pneumora {

CircleButtonAutoPresenter::CircleButtonAutoPresenter(AutoviaIndicatorPresenter& indicator,
                                                     CircleButtonAutoModel& model,
                                                     const IAutoviaModel* autoviaModel)
    : indicator_(indicator)
    , model_(model)
    , autoviaModel_(autoviaModel) {}

void CircleButtonAutoPresenter::Show() {
    if (View != nullptr) {
        View->Show();
    }
}

void CircleButtonAutoPresenter::Hide() {
    if (View != nullptr) {
        View->Hide();
    }
}

void CircleButtonAutoPresenter::Update(float seconds) {
    if (model_.Mode == CircleButtonAutoMode::Blocked) {
        // While blocked, the indicator and the comet keep what they last showed.
        return;
    }
    const float state = model_.StateOutParamValue();
    const float change = model_.ChangeOutParamValue();
    const bool running = autoviaModel_ != nullptr && autoviaModel_->AutoviaState() == IAutoviaModel::Running;
    // The indicator needs a state beyond 1 either way, but the comet turns for any nonzero state:
    // at 0.5 it moves slowly under a steady indicator.
    if (state > 1.0F && running) {
        indicator_.SwitchToIncreasing(change);
    } else if (state < -1.0F && running) {
        indicator_.SwitchToDecreasing(change);
    } else {
        indicator_.SwitchToStable();
    }
    if (running) {
        float speed = 0.0F;
        if (state > 0.0F) {
            // Positive states turn by negative degrees, clockwise on screen. With state 1.5,
            // SlowSpeed 40 and a frame of 0.5 seconds the turn is -20 degrees; a state of 3 would
            // use FastSpeed.
            speed = state <= 2.0F ? -model_.SlowSpeed : -model_.FastSpeed;
        } else if (state < 0.0F) {
            speed = state >= -2.0F ? model_.SlowSpeed : model_.FastSpeed;
        }
        model_.Rotate(speed * seconds);
    }
    if (View != nullptr) {
        View->UpdateCometTransform(model_.CometTransformMatrix, !running || state == 0.0F, state > 0.0F);
    }
}

} // namespace pneumora
