#pragma once

#include "UIElement.h"

namespace pneumora {

// One part of a button (icon, spacer, label, extra spacer, extra icon): a plain element whose look
// draws what its kind needs. The label part carries the button's text.
class ButtonPart : public platform::UIElement {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonPartElement)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    using UIElement::UIElement;

    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    QString text() const { return m_text; }
    void setText(const QString& text);

Q_SIGNALS:
    void kindChanged();
    void textChanged();

private:
    QString m_kind;
    QString m_text;
};

} // namespace pneumora
