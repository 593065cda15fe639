#include "CircleButtonAutoPresenter.h"

#include "AutoviaIndicatorPresenter.h"
#include "CircleButtonAutoModel.h"
#include "IAutoviaModel.h"

namespace pneumora {

CircleButtonAutoPresenter::CircleButtonAutoPresenter(AutoviaIndicatorPresenter& indicator,
                                                     CircleButtonAutoModel& model,
                                                     const IAutoviaModel* autoviaModel)
    : _indicator(indicator)
    , _model(model)
    , _autoviaModel(autoviaModel) {}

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
    if (_model.Mode == CircleButtonAutoMode::Blocked) {
        return;
    }
    const float state = _model.StateOutParamValue();
    const float change = _model.ChangeOutParamValue();
    const bool running = _autoviaModel != nullptr && _autoviaModel->AutoviaState() == IAutoviaModel::Running;
    if (state > 1.0F && running) {
        _indicator.SwitchToIncreasing(change);
    } else if (state < -1.0F && running) {
        _indicator.SwitchToDecreasing(change);
    } else {
        _indicator.SwitchToStable();
    }
    if (running) {
        float speed = 0.0F;
        if (state > 0.0F) {
            speed = state <= 2.0F ? -_model.SlowSpeed : -_model.FastSpeed;
        } else if (state < 0.0F) {
            speed = state >= -2.0F ? _model.SlowSpeed : _model.FastSpeed;
        }
        _model.Rotate(speed * seconds);
    }
    if (View != nullptr) {
        View->UpdateCometTransform(_model.CometTransformMatrix, !running || state == 0.0F, state > 0.0F);
    }
}

} // namespace pneumora
