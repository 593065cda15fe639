/*
 * Holds the state of a text and reports its changes: a setter stores a value only when it differs
 * and then emits its signal, so handlers already read the new value and a binding that writes the
 * same value back ends there.
 */
#include "TextWidget.h"

namespace platform {

TextWidget::TextWidget(QQuickItem* parent)
    : QQuickItem(parent) {}

void TextWidget::setText(const QString& text) {
    if (m_text != text) {
        m_text = text;
        Q_EMIT textChanged();
    }
}

void TextWidget::setColor(const QColor& color) {
    if (m_color != color) {
        m_color = color;
        Q_EMIT colorChanged();
    }
}

void TextWidget::setSizeUnits(int units) {
    if (m_sizeUnits != units) {
        m_sizeUnits = units;
        Q_EMIT sizeUnitsChanged();
    }
}

void TextWidget::setBold(bool bold) {
    if (m_bold != bold) {
        m_bold = bold;
        Q_EMIT boldChanged();
    }
}

void TextWidget::setRichText(bool richText) {
    if (m_richText != richText) {
        m_richText = richText;
        Q_EMIT richTextChanged();
    }
}

} // namespace platform
