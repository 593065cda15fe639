#include "mdlVentilatorParameterButton.h"

#include "ButtonWidget.h"
#include "EnumNames.h"

#include <limits>

namespace pneumora {

namespace {

platform::ButtonWidget* buttonOf(QObject* object) {
    return qobject_cast<platform::ButtonWidget*>(object);
}

void setColor(QObject* item, const QColor& color) {
    if (item != nullptr) {
        item->setProperty("color", color);
    }
}

} // namespace

QString mdlVentilatorParameterButton::parameterName() const {
    return QString::fromLatin1(enumName(VentilatorParameterType));
}

void mdlVentilatorParameterButton::setParameterName(const QString& name) {
    VentilatorParameterType = enumFromName<mdlVentilatorParameterType>(name.toStdString())
                                  .value_or(mdlVentilatorParameterType::Invalid);
}

void mdlVentilatorParameterButton::onCreated() {
    if (TargetButton == nullptr) {
        TargetButton = buttonOf(sceneObject());
    }
}

void mdlVentilatorParameterButton::onEnabled() {
    _connector = mdlSimulatorConnector::Instance();
    if (_connector != nullptr) {
        _connector->Init();
        _connector->OnVentilatorParameterChangeEvent->subscribe(
            this, &mdlVentilatorParameterButton::OnVentilatorParameterChange);
    }
    if (auto* button = buttonOf(TargetButton)) {
        _click = connect(button, &platform::ButtonWidget::clicked, this,
                         &mdlVentilatorParameterButton::OnButtonClick);
    }
    SetButtonState();
}

void mdlVentilatorParameterButton::onDisabled() {
    disconnect(_click);
    if (_connector != nullptr && _connector->OnVentilatorParameterChangeEvent) {
        _connector->OnVentilatorParameterChangeEvent->unsubscribe(
            this, &mdlVentilatorParameterButton::OnVentilatorParameterChange);
    }
}

void mdlVentilatorParameterButton::OnVentilatorParameterChange(mdlVentilatorParameterType type) {
    if (type == VentilatorParameterType) {
        SetButtonState();
    }
}

void mdlVentilatorParameterButton::OnButtonClick() {
    if (CustomEventMode || _connector == nullptr) {
        return;
    }
    _connector->SetVentilatorParameterValue(VentilatorParameterType, TargetValue);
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
        button->setInteractable(true);
        ShowIcon(false);
        return;
    }
    const float current =
        _connector != nullptr ? _connector->GetVentilatorParameterValue(VentilatorParameterType) : 0.0F;
    const bool set = std::fabs(current - TargetValue) < std::numeric_limits<float>::denorm_min();
    button->setInteractable(!set);
    ShowIcon(set);
    setColor(ButtonText, set ? EnabledTextColor : DisabledTextColor);
}

} // namespace pneumora
