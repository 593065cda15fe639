/*
 * Keeps an on/off state with two separate effects: isOnChanged updates whatever is bound to the
 * state, while valueNotified and then onValueChanged announce it. Taps and code both end in
 * store(), whose result tells setIsOn() whether there is anything to announce.
 */
#include "ToggleWidget.h"

#include "GuardedCall.h"

namespace platform {

ToggleWidget::ToggleWidget(QQuickItem* parent)
    : QQuickItem(parent) {
    setActiveFocusOnTab(false);
}

bool ToggleWidget::store(bool isOn) {
    if (m_isOn == isOn) {
        return false;
    }
    m_isOn = isOn;
    Q_EMIT isOnChanged();
    return true;
}

void ToggleWidget::setIsOn(bool isOn) {
    // The state a scene starts with is no change to announce.
    if (!store(isOn) || !isComponentComplete()) {
        return;
    }
    runGuarded("toggle change", this, [this] {
        // Both announcements read m_isOn when they are made, so if a valueNotified handler flips
        // the toggle back, onValueChanged raises the newer value.
        Q_EMIT valueNotified(m_isOn);
        onValueChanged.raise(m_isOn);
    });
}

void ToggleWidget::setIsOnWithoutNotify(bool isOn) {
    store(isOn);
}

void ToggleWidget::setInteractable(bool interactable) {
    if (m_interactable == interactable) {
        return;
    }
    m_interactable = interactable;
    Q_EMIT interactableChanged();
}

void ToggleWidget::setText(const QString& text) {
    if (m_text == text) {
        return;
    }
    m_text = text;
    Q_EMIT textChanged();
}

void ToggleWidget::toggle() {
    if (m_interactable) {
        setIsOn(!m_isOn);
    }
}

} // namespace platform
