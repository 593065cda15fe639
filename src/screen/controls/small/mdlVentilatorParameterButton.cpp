/*
 * Links a button to one ventilator parameter of the simulator connector. Enabling subscribes to
 * parameter changes and to the button's click; a click writes TargetValue, and both a click and a
 * matching change end in SetButtonState, which reads the value back and restyles the button.
 * Disabling drops both links.
 */
#include "mdlVentilatorParameterButton.h"

#include "ButtonWidget.h"
#include "EnumNames.h"
#include "ItemWrites.h"

#include <limits>

namespace pneumora {

using controls::buttonOf;
using controls::setColor;

QString mdlVentilatorParameterButton::parameterName() const {
    return QString::fromLatin1(enumName(VentilatorParameterType));
}

void mdlVentilatorParameterButton::setParameterName(const QString& name) {
    // An unknown name becomes Invalid instead of keeping the earlier parameter.
    VentilatorParameterType = enumFromName<mdlVentilatorParameterType>(name.toStdString())
                                  .value_or(mdlVentilatorParameterType::Invalid);
}

void mdlVentilatorParameterButton::onCreated() {
    // A button set from QML wins; otherwise the component's own scene object is used.
    if (TargetButton == nullptr) {
        TargetButton = buttonOf(sceneObject());
    }
}

void mdlVentilatorParameterButton::onEnabled() {
    connector_ = mdlSimulatorConnector::Instance();
    if (connector_ != nullptr) {
        connector_->Init();
        connector_->OnVentilatorParameterChangeEvent->subscribe(
            this, &mdlVentilatorParameterButton::OnVentilatorParameterChange);
    }
    if (auto* button = buttonOf(TargetButton)) {
        click_ = connect(button, &platform::ButtonWidget::clicked, this,
                         &mdlVentilatorParameterButton::OnButtonClick);
    }
    // Changes made while disabled were not received, so the look is brought up to date here.
    SetButtonState();
}

void mdlVentilatorParameterButton::onDisabled() {
    disconnect(click_);
    // The QPointer reads null if the connector has been destroyed since enabling.
    if (connector_ != nullptr && connector_->OnVentilatorParameterChangeEvent) {
        connector_->OnVentilatorParameterChangeEvent->unsubscribe(
            this, &mdlVentilatorParameterButton::OnVentilatorParameterChange);
    }
}

void mdlVentilatorParameterButton::OnVentilatorParameterChange(mdlVentilatorParameterType type) {
    if (type == VentilatorParameterType) {
        SetButtonState();
    }
}

void mdlVentilatorParameterButton::OnButtonClick() {
    if (CustomEventMode || connector_ == nullptr) {
        return;
    }
    connector_->SetVentilatorParameterValue(VentilatorParameterType, TargetValue);
    SetButtonState();
}

void mdlVentilatorParameterButton::ShowIcon(bool enabledLook) {
    if (IconImage == nullptr) {
        return;
    }
    if (SwapColor) {
        IconImage->setProperty("color", enabledLook ? EnabledColor : DisabledColor);
    } else {
        IconImage->setProperty("sprite", enabledLook ? EnabledSprite : DisabledSprite);
    }
}

void mdlVentilatorParameterButton::SetButtonState() {
    auto* button = buttonOf(TargetButton);
    if (button == nullptr) {
        return;
    }
    if (!DisableWhenValueSet) {
        // Without DisableWhenValueSet the button stays clickable with the disabled look, and its
        // text colour is left alone.
        button->setInteractable(true);
        ShowIcon(false);
        return;
    }
    // Without a connector the value counts as 0, so a TargetValue of 0 then looks set.
    const float current =
        connector_ != nullptr ? connector_->GetVentilatorParameterValue(VentilatorParameterType) : 0.0F;
    // No nonzero difference is below the smallest denormal, so this is an exact match: for a
    // target of 5, a value of 5 is set and 5.001 is not.
    const bool set = std::fabs(current - TargetValue) < std::numeric_limits<float>::denorm_min();
    button->setInteractable(!set);
    ShowIcon(set);
    setColor(ButtonText, set ? EnabledTextColor : DisabledTextColor);
}

} // namespace pneumora
