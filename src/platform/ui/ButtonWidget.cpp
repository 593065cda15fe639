/*
 * Stores a button's state, signalling only real changes, and turns a tap into its two rounds of
 * listeners inside one runGuarded call.
 */
#include "ButtonWidget.h"

#include "GuardedCall.h"

namespace platform {

ButtonWidget::ButtonWidget(QQuickItem* parent)
    : QQuickItem(parent) {
    setActiveFocusOnTab(false);
}

void ButtonWidget::setInteractable(bool interactable) {
    if (m_interactable == interactable) {
        return;
    }
    m_interactable = interactable;
    if (!interactable) {
        // Disabling releases a held button first, so listeners of interactableChanged already find
        // pressed false.
        setPressed(false);
    }
    Q_EMIT interactableChanged();
}

void ButtonWidget::setText(const QString& text) {
    if (m_text == text) {
        return;
    }
    m_text = text;
    Q_EMIT textChanged();
}

void ButtonWidget::setPressed(bool pressed) {
    if (m_pressed == pressed) {
        return;
    }
    m_pressed = pressed;
    Q_EMIT pressedChanged();
}

void ButtonWidget::click() {
    if (!m_interactable) {
        return;
    }
    runGuarded("button click", this, [this] {
        Q_EMIT clicked();
        onClick.raise();
    });
}

} // namespace platform
