/*
 * Turns keys, wheel and presses into one cursor fraction and raises it to the listening drawings.
 * Per-frame input, snapped presses and deferred slider edits all end in setValue, so the clamp and
 * the change check sit in one place. Enabling and disabling raise the mode and time-scale events
 * around that.
 */
#include "mdlTrendCursorControl.h"

#include "Injector.h"
#include "Input.h"
#include "KeyCode.h"

#include <algorithm>

namespace pneumora {

namespace {

// The wheel moves the cursor three arrow steps per frame in which it turns.
constexpr double WheelStepFactor = 3.0;
constexpr double WheelDeadZone = 0.01;
constexpr double DeferredEditSeconds = 0.01;

} // namespace

mdlTrendCursorControl::mdlTrendCursorControl(QObject* parent)
    : platform::Component(parent) {
    // The waveforms run until something freezes them.
    setEnabled(false);
}

void mdlTrendCursorControl::inject(platform::Injector& injector) {
    input_ = injector.find<platform::Input>();
}

void mdlTrendCursorControl::setValue(double value) {
    const double clamped = std::clamp(value, 0.0, 1.0);
    // A cursor held against an end clamps to the same 1.0 every frame, so neither the signal nor
    // the event repeats.
    if (clamped == curNormValue) {
        return;
    }
    curNormValue = clamped;
    Q_EMIT valueChanged();
    onUpdateTrendCursor.raise(static_cast<float>(curNormValue));
}

void mdlTrendCursorControl::placeAt(double fraction) {
    double v = std::clamp(fraction, 0.0, 1.0);
    // With the default ranges 0.015 becomes 0 and 0.985 becomes 1.
    if (v < f_leftSnapRange) {
        v = 0.0;
    } else if (v > 1.0 - f_rightSnapRange) {
        v = 1.0;
    }
    setValue(v);
}

void mdlTrendCursorControl::EditSlider(double value) {
    // Pending edits share temp: if 0.3 and then 0.4 arrive within the delay, both routines apply
    // 0.4 and the second changes nothing.
    temp = value;
    startRoutine([](mdlTrendCursorControl* self) -> platform::Routine {
        co_await platform::waitSeconds(DeferredEditSeconds);
        self->setValue(self->temp);
    }(this));
}

void mdlTrendCursorControl::onEnabled() {
    b_freezeIsActive = true;
    Q_EMIT freezeActiveChanged();
    onUpdateTrendCursorMode.raise(0.0F);
    onUpdateTrendCursorTimescale.raise(1.0F);
}

void mdlTrendCursorControl::onDisabled() {
    onUpdateTrendCursorMode.raise(CursorOff);
    onUpdateTrendCursorTimescale.raise(1.0F);
    b_freezeIsActive = false;
    Q_EMIT freezeActiveChanged();
}

// Shift wins when both modifiers are held. input_ must not be null here; onUpdate checks it before
// calling.
double mdlTrendCursorControl::arrowStep() const {
    if (input_->isKeyHeld(platform::KeyCode::Shift)) {
        return f_arrowSpeedFast;
    }
    if (input_->isKeyHeld(platform::KeyCode::Control)) {
        return f_arrowSpeedSlow;
    }
    return f_arrowSpeedNormal;
}

void mdlTrendCursorControl::onUpdate(double) {
    if (input_ == nullptr) {
        return;
    }
    using platform::KeyCode::A;
    using platform::KeyCode::D;
    using platform::KeyCode::Left;
    using platform::KeyCode::Right;
    // Right wins over Left, but arrow and wheel add up within a frame: at normal speed 0.0035 +
    // 0.0105 = 0.014.
    if (input_->isKeyHeld(Right) || input_->isKeyHeld(D)) {
        setValue(curNormValue + arrowStep());
    } else if (input_->isKeyHeld(Left) || input_->isKeyHeld(A)) {
        setValue(curNormValue - arrowStep());
    }
    const double wheel = input_->wheel();
    if (wheel > WheelDeadZone) {
        setValue(curNormValue + WheelStepFactor * arrowStep());
    } else if (wheel < -WheelDeadZone) {
        setValue(curNormValue - WheelStepFactor * arrowStep());
    }
}

} // namespace pneumora
