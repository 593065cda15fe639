/*
 * Drives one slider on behalf of whichever circle button is being edited. ShowHotButtonView loads
 * that button's range and value into the slider; later slider changes arrive in
 * OnHotButtonValueChange, which snaps them and passes the result to the button, and knob or wheel
 * steps enter the same path through Step. CurrentCircleButton marks the open edit until
 * HideHotButtonView clears it, which happens when the button deactivates. _disableCallback is
 * raised while the slider is being reconfigured, so those moves are not taken for user input.
 */
#include "mdlButtonManager.h"

#include "Injector.h"
#include "NavigationView.h"
#include "RunScenes.h"
#include "SceneManager.h"
#include "SliderWidget.h"
#include "mdlCircleButton.h"
#include "mdlSimulatorConnector.h"

#include <cmath>
#include <limits>

namespace pneumora {

namespace {

// Rounds to the nearest whole number, ties to the even one, in single precision.
float roundHalfToEven(float value) {
    const float below = std::floor(value);
    const float difference = value - below;
    if (difference > 0.5F) {
        return below + 1.0F;
    }
    if (difference < 0.5F) {
        return below;
    }
    // An exact tie picks the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5, whose floor is -3,
    // gives -2.
    return std::fmod(below, 2.0F) == 0.0F ? below : below + 1.0F;
}

// Ignores the slider's notifications while the editor moves it itself.
class CallbackPause {
public:
    explicit CallbackPause(bool& flag)
        : _flag(flag)
        , _before(flag) {
        _flag = true;
    }
    // Puts back the earlier state instead of clearing the flag, so a pause nested in another does
    // not end the outer one.
    ~CallbackPause() { _flag = _before; }
    CallbackPause(const CallbackPause&) = delete;
    CallbackPause& operator=(const CallbackPause&) = delete;

private:
    bool& _flag;
    bool _before;
};

} // namespace

mdlButtonManager::mdlButtonManager(QObject* parent)
    : platform::Component(parent) {}

mdlButtonManager::~mdlButtonManager() = default;

mdlButtonManager* mdlButtonManager::Find() {
    platform::SceneManager* scenes = RunScenes::Current();
    // Inactive objects are searched too, so the editor is found while it is hidden.
    return scenes != nullptr ? scenes->find<mdlButtonManager>(platform::Inactive::Include) : nullptr;
}

mdlSimulatorConnector* mdlButtonManager::Connector() const {
    return _connector;
}

QString mdlButtonManager::editedParameter() const {
    return CurrentCircleButton != nullptr ? CurrentCircleButton->parameterName() : QString();
}

void mdlButtonManager::inject(platform::Injector& injector) {
    if (injector.canProvide<EventManager<HardwareInputEventType>>()) {
        _hardwareInputEventManager = &injector.get<EventManager<HardwareInputEventType>>();
    }
}

void mdlButtonManager::onEnabled() {
    if (HotButtonSlider != nullptr) {
        HotButtonSlider->onValueChanged.subscribe(this, &mdlButtonManager::OnHotButtonValueChange);
    }
    if (_hardwareInputEventManager != nullptr) {
        _hardwareInputEventManager->Subscribe(HardwareInputEventType::KNOB_MINUS, this,
                                              &mdlButtonManager::OnKnobMinus);
        _hardwareInputEventManager->Subscribe(HardwareInputEventType::KNOB_PLUS, this,
                                              &mdlButtonManager::OnKnobPlus);
        _hardwareInputEventManager->Subscribe(HardwareInputEventType::KNOB_CONFIRM, this,
                                              &mdlButtonManager::OnKnobConfirm);
        _hardwareInputEventManager->Subscribe(HardwareInputEventType::KNOB_CANCEL, this,
                                              &mdlButtonManager::OnKnobCancel);
    }
    // The connector is kept so that onDisabled removes the listener from the same object it was
    // added to; the QPointer reads null if that object is gone by then.
    _connector = mdlSimulatorConnector::Instance();
    if (_connector != nullptr) {
        _connector->AddSimulatorEventListener(this, &mdlButtonManager::OnSimulatorEvent);
    }
    _subscribed = true;
}

void mdlButtonManager::onDisabled() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    if (HotButtonSlider != nullptr) {
        HotButtonSlider->onValueChanged.unsubscribe(this, &mdlButtonManager::OnHotButtonValueChange);
    }
    if (_hardwareInputEventManager != nullptr) {
        _hardwareInputEventManager->Unsubscribe(HardwareInputEventType::KNOB_MINUS, this,
                                                &mdlButtonManager::OnKnobMinus);
        _hardwareInputEventManager->Unsubscribe(HardwareInputEventType::KNOB_PLUS, this,
                                                &mdlButtonManager::OnKnobPlus);
        _hardwareInputEventManager->Unsubscribe(HardwareInputEventType::KNOB_CONFIRM, this,
                                                &mdlButtonManager::OnKnobConfirm);
        _hardwareInputEventManager->Unsubscribe(HardwareInputEventType::KNOB_CANCEL, this,
                                                &mdlButtonManager::OnKnobCancel);
    }
    if (_connector != nullptr) {
        _connector->RemoveSimulatorEventListener(this, &mdlButtonManager::OnSimulatorEvent);
    }
}

void mdlButtonManager::onUpdate(double seconds) {
    _timeSinceLastValueChange += static_cast<float>(seconds);
}

void mdlButtonManager::SetText(QQuickItem* text, float value) const {
    // Without a target, a current button or a connector the text keeps what it showed.
    if (text == nullptr || CurrentCircleButton == nullptr || Connector() == nullptr) {
        return;
    }
    const mdlCircleButton& button = *CurrentCircleButton;
    text->setProperty("text", Connector()->FormatVentilatorParameter(value, button.VentilatorParameterType,
                                                                     button.Decimals));
}

void mdlButtonManager::ShowHotButtonView(mdlCircleButton* circleButton) {
    if (CurrentCircleButton != nullptr && CurrentCircleButton != circleButton) {
        // Must run before the new button is stored: the old button closes the editor only while it
        // is still the current one.
        CurrentCircleButton->DeactivateButton();
    }
    CurrentCircleButton = circleButton;
    if (Connector() != nullptr) {
        Connector()->StartCircleButtonEdit(circleButton->VentilatorParameterType);
    }
    const mdlCircleButton& button = *circleButton;
    // A threshold holds only if the edit starts beyond it. With a minimum threshold of 30, an edit
    // starting at 40 stops at 30; the next one starts at 30, leaves the flag false and may go
    // lower.
    _reconfirmMin = button.UseMinReconfirmValue && button.CurrentValue > button.MinReconfirmValue;
    _reconfirmMax = button.UseMaxReconfirmValue && button.CurrentValue < button.MaxReconfirmValue;
    HotButtonValue = button.CurrentValue;
    SetText(HotButtonMinText, button.MinValue);
    SetText(HotButtonMaxText, button.MaxValue);
    SetText(HotButtonCurrentText, button.CurrentValue);
    {
        // Moving the bounds and the value can make the slider report changes, which must not reach
        // the button as edits.
        const CallbackPause pause(_disableCallback);
        UpdateSliderWholeNumbers(button.Resolution);
        if (HotButtonSlider != nullptr) {
            // The value goes in before the bounds narrow, so the previous range cannot clamp it.
            HotButtonSlider->setMinimum(-std::numeric_limits<float>::max());
            HotButtonSlider->setMaximum(std::numeric_limits<float>::max());
            HotButtonSlider->setValue(button.CurrentValue);
            HotButtonSlider->setMaximum(button.MaxValue);
            HotButtonSlider->setMinimum(button.MinValue);
            // A limit that lies inside the range replaces the slider's bound and its label; one at
            // or outside the range changes nothing.
            if (button.UseMinLimit && button.MinLimitValue > button.MinValue) {
                HotButtonSlider->setMinimum(button.MinLimitValue);
                SetText(HotButtonMinText, button.MinLimitValue);
            }
            if (button.UseMaxLimit && button.MaxLimitValue < button.MaxValue) {
                HotButtonSlider->setMaximum(button.MaxLimitValue);
                SetText(HotButtonMaxText, button.MaxLimitValue);
            }
        }
    }
    if (HotButtonView != nullptr) {
        HotButtonView->show(true);
    }
    Q_EMIT currentChanged();
}

void mdlButtonManager::HideHotButtonView() {
    // Cleared first, so whatever runs during the rest of the closing already sees no edit in
    // progress.
    CurrentCircleButton = nullptr;
    if (HotButtonView != nullptr) {
        HotButtonView->hide(true);
    }
    if (Connector() != nullptr) {
        Connector()->StopCircleButtonEdit();
    }
    Q_EMIT currentChanged();
}

void mdlButtonManager::CancelHotButtonSettings() {
    if (CurrentCircleButton == nullptr) {
        return;
    }
    // Applying raises signals whose handlers may close the edit or destroy the button, so a local
    // guarded pointer is used and tested again afterwards.
    QPointer<mdlCircleButton> button = CurrentCircleButton;
    // Restoring comes before deactivating because DeactivateButton applies the button's current
    // value once more.
    button->ApplyValue(button->LastValue);
    if (button != nullptr) {
        button->DeactivateButton();
    }
}

void mdlButtonManager::OnHotButtonValueChange(double raw) {
    if (_disableCallback) {
        return;
    }
    auto value = static_cast<float>(raw);
    if (CurrentCircleButton != nullptr) {
        // Switching the slider to or from whole numbers may move its value, and that must not
        // re-enter this method.
        const CallbackPause pause(_disableCallback);
        UpdateSliderWholeNumbers(CurrentCircleButton->GetResolution(value));
        value = SnapToResolution(value);
        // Thresholds are applied after snapping, so a threshold that is not a multiple of the
        // resolution is still met exactly.
        if (_reconfirmMin) {
            value = std::max(value, CurrentCircleButton->MinReconfirmValue);
        }
        if (_reconfirmMax) {
            value = std::min(value, CurrentCircleButton->MaxReconfirmValue);
        }
    }
    HotButtonValue = value;
    if (HotButtonSlider != nullptr) {
        // Writes the corrected value back so the handle sits on the snapped position, without
        // starting another round of this method.
        HotButtonSlider->setValueWithoutNotify(value);
    }
    if (CurrentCircleButton != nullptr) {
        SetText(HotButtonCurrentText, value);
        CurrentCircleButton->UpdateValue(value);
    }
}

float mdlButtonManager::SnapToResolution(float value) const {
    if (CurrentCircleButton == nullptr) {
        return value;
    }
    const mdlCircleButton& button = *CurrentCircleButton;
    const float resolution = button.GetResolution(value);
    // The steps count from zero, not from MinValue. With a resolution of 0.5, 7.3 becomes 14.6
    // steps, rounds to 15 and gives 7.5.
    const float snapped = roundHalfToEven(value / resolution) * resolution;
    if (snapped < button.MinValue) {
        return button.MinValue;
    }
    // Snapping can leave the range when a bound is no multiple of the resolution: with a maximum
    // of 23 and a resolution of 5, 23 snaps to 25 and is brought back to 23.
    if (snapped > button.MaxValue) {
        return button.MaxValue;
    }
    return snapped;
}

void mdlButtonManager::IncreaseValue() {
    Step(true);
}

void mdlButtonManager::DecreaseValue() {
    Step(false);
}

// One step of the resolution on the side the value moves to; the slider clamps it and sends it
// through the value-change path.
void mdlButtonManager::Step(bool up) {
    // The timer starts at Cooldown, so the first step passes at once. At 60 frames a second two
    // frames add up to about 0.033 seconds, so constant input steps on every second frame.
    if (_timeSinceLastValueChange < Cooldown) {
        return;
    }
    _timeSinceLastValueChange = 0.0F;
    if (HotButtonSlider == nullptr || CurrentCircleButton == nullptr) {
        return;
    }
    const auto current = static_cast<float>(HotButtonSlider->value());
    // The small offset matters where the resolution changes. If a setting moved by 0.1 below 1 and
    // by 1 above it, stepping down from 1 asks at 0.999, gets 0.1 and reaches 0.9.
    const float resolution = CurrentCircleButton->GetResolution(up ? current + 0.001F : current - 0.001F);
    {
        const CallbackPause pause(_disableCallback);
        // The mode is switched before the value is set, since a slider still on whole numbers
        // could not take a fractional target.
        UpdateSliderWholeNumbers(resolution);
    }
    // Runs after the pause has ended; inside it the notification would be ignored and the button
    // would never get the step.
    HotButtonSlider->setValue(up ? current + resolution : current - resolution);
}

void mdlButtonManager::UpdateSliderWholeNumbers() {
    if (CurrentCircleButton != nullptr) {
        UpdateSliderWholeNumbers(CurrentCircleButton->Resolution);
    }
}

void mdlButtonManager::UpdateSliderWholeNumbers(float resolution) {
    if (HotButtonSlider != nullptr) {
        HotButtonSlider->setWholeNumbers(resolution >= 1.0F);
    }
}

void mdlButtonManager::OnKnobMinus() {
    if (CurrentCircleButton != nullptr) {
        DecreaseValue();
    }
}

void mdlButtonManager::OnKnobPlus() {
    if (CurrentCircleButton != nullptr) {
        IncreaseValue();
    }
}

void mdlButtonManager::OnKnobConfirm() {
    if (CurrentCircleButton != nullptr) {
        // The current button is active, so this click deactivates it and thereby applies the
        // edited value.
        CurrentCircleButton->OnMainButtonClick();
    }
}

void mdlButtonManager::OnKnobCancel() {
    if (CurrentCircleButton != nullptr) {
        CancelHotButtonSettings();
    }
}

void mdlButtonManager::OnSimulatorEvent(mdlSimulatorEventType type) {
    // Other simulator events leave an open edit alone.
    if (type == mdlSimulatorEventType::StartSimulation || type == mdlSimulatorEventType::StandbySimulation) {
        CancelHotButtonSettings();
    }
}

} // namespace pneumora
