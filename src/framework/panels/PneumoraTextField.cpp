/*
 * Derives from the text and the focus whether the field shows its text, its placeholder or
 * neither. Value changes and loss of focus go through UpdateVisibility, while gaining focus sets
 * the flags directly; both end in show, which signals only a real change.
 */
#include "PneumoraTextField.h"

namespace pneumora {

PneumoraTextField::PneumoraTextField(QQuickItem* parent)
    : UIElement(parent) {
    addClass(ussClassName);
    schedule([this] { UpdateVisibility(); });
}

void PneumoraTextField::setValue(const QString& value) {
    if (m_value == value) {
        return;
    }
    m_value = value;
    UpdateVisibility();
    Q_EMIT valueChanged();
}

void PneumoraTextField::SetValueWithoutNotify(const QString& value) {
    m_value = value;
    // The flags still follow the new text, so visibilityChanged may fire although valueChanged
    // does not.
    UpdateVisibility();
}

void PneumoraTextField::setLabel(const QString& label) {
    if (m_label == label) {
        return;
    }
    m_label = label;
    Q_EMIT labelChanged();
}

void PneumoraTextField::setCustomPlaceholderText(const QString& text) {
    if (m_CustomPlaceholderText == text) {
        return;
    }
    m_CustomPlaceholderText = text;
    update();
    Q_EMIT customPlaceholderTextChanged();
}

void PneumoraTextField::setInputFocused(bool focused) {
    if (m_inputFocused == focused) {
        return;
    }
    m_inputFocused = focused;
    Q_EMIT focusStateChanged();
    if (focused) {
        show(true, false);
    } else {
        // UpdateVisibility reads the focus when it runs, so an empty field focused again by then
        // keeps its placeholder hidden.
        schedule([this] { UpdateVisibility(); });
    }
}

void PneumoraTextField::UpdateVisibility() {
    if (!m_value.isEmpty()) {
        show(true, false);
    } else if (!m_inputFocused) {
        // An empty focused field matches neither branch and keeps its flags.
        show(false, true);
    }
}

void PneumoraTextField::show(bool text, bool placeholder) {
    if (m_textShown == text && m_placeholderShown == placeholder) {
        return;
    }
    m_textShown = text;
    m_placeholderShown = placeholder;
    Q_EMIT visibilityChanged();
}

} // namespace pneumora
