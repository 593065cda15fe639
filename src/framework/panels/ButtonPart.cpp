/*
 * Stores the part's kind and text, and signals a change only when the new value differs.
 */
#include "ButtonPart.h"

namespace pneumora {

void ButtonPart::setKind(const QString& kind) {
    if (m_kind == kind) {
        return;
    }
    m_kind = kind;
    Q_EMIT kindChanged();
}

void ButtonPart::setText(const QString& text) {
    if (m_text == text) {
        return;
    }
    m_text = text;
    Q_EMIT textChanged();
}

} // namespace pneumora
