/*
 * Ties a button group to the SpO2 sensor toggle: enabling resets the selection, and each frame
 * restyles the SpO2 button and, while the sensor is on, applies a pending selection.
 */
#include "mdlSensorButtonGroup.h"

#include "ButtonWidget.h"
#include "ItemWrites.h"
#include "ToggleWidget.h"

namespace pneumora {

using controls::setColor;

bool mdlSensorButtonGroup::SensorOn() const {
    auto* toggle = qobject_cast<platform::ToggleWidget*>(SpO2SensorToggle);
    return toggle != nullptr && toggle->isOn();
}

void mdlSensorButtonGroup::onEnabled() {
    SelectedButton = nullptr;
    // Cleared along with SelectedButton, so a first button chosen below differs from it and
    // onUpdate applies the selection once the sensor is on.
    m_SelectedButton = nullptr;
    const std::vector<platform::ButtonWidget*> buttons = ButtonList();
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        if (index == 0 && SelectFirstButtonOnEnable) {
            SelectedButton = buttons[0];
            buttons[0]->setInteractable(false);
        } else if (SensorOn()) {
            // With the sensor off, these buttons keep the interactable state they had.
            buttons[index]->setInteractable(true);
        }
    }
    Q_EMIT selectionChanged();
}

void mdlSensorButtonGroup::onUpdate(double /*seconds*/) {
    const bool on = SensorOn();
    if (!on) {
        setColor(SpO2ButtonText, AltDisabledTextColor);
    } else if (SelectedButton != m_SelectedButton) {
        ApplySelection();
    }
    if (SpO2Button != nullptr) {
        SpO2Button->setProperty("disabledSprite", on ? DisabledSprite : AltDisabledSprite);
    }
}

} // namespace pneumora
