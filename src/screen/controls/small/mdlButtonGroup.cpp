/*
 * Keeps one button of a list selected by making it non-interactable while the others stay
 * interactable. A click only records the new selection and emits selectionChanged; onUpdate then
 * sees that it differs from the one last applied and switches the buttons. Enabling resets both
 * records and sets the buttons directly.
 */
#include "mdlButtonGroup.h"

#include "ButtonWidget.h"
#include "ItemWrites.h"

namespace pneumora {

using controls::buttonOf;

QObject* mdlButtonGroup::selectedButton() const {
    return SelectedButton.data();
}

std::vector<platform::ButtonWidget*> mdlButtonGroup::ButtonList() const {
    std::vector<platform::ButtonWidget*> buttons;
    for (QObject* object : Buttons) {
        if (auto* button = buttonOf(object)) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

void mdlButtonGroup::onStarted() {
    for (platform::ButtonWidget* button : ButtonList()) {
        QPointer<platform::ButtonWidget> guarded = button;
        connect(button, &platform::ButtonWidget::clicked, this, [this, guarded] { OnButtonClick(guarded); });
    }
}

void mdlButtonGroup::onEnabled() {
    SelectedButton = nullptr;
    m_SelectedButton = nullptr;
    const std::vector<platform::ButtonWidget*> buttons = ButtonList();
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        // Index 0 is the first entry that resolves to a button. m_SelectedButton stays null here,
        // so the next update applies the same states again and records the selection.
        if (index == 0 && SelectFirstButtonOnEnable) {
            SelectedButton = buttons[0];
            buttons[0]->setInteractable(false);
        } else {
            buttons[index]->setInteractable(true);
        }
    }
    Q_EMIT selectionChanged();
}

void mdlButtonGroup::OnButtonClick(QObject* button) {
    // An object that is not a button clears the selection, which makes the whole list
    // interactable.
    SelectedButton = buttonOf(button);
    Q_EMIT selectionChanged();
}

void mdlButtonGroup::ApplySelection() {
    for (platform::ButtonWidget* button : ButtonList()) {
        button->setInteractable(button != SelectedButton);
    }
    m_SelectedButton = SelectedButton;
}

void mdlButtonGroup::onUpdate(double /*seconds*/) {
    if (SelectedButton != m_SelectedButton) {
        ApplySelection();
    }
}

} // namespace pneumora
