#pragma once

#include "UIElement.h"

namespace pneumora {

// A text field with a placeholder: an empty field that does not hold the focus shows the placeholder in
// place of its own text; a focused one shows neither until something is typed. The look
// (PneumoraTextField.qml) edits `value` and reports the focus.
class PneumoraTextField : public platform::UIElement {
    Q_OBJECT
    QML_NAMED_ELEMENT(PneumoraTextFieldElement)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString customPlaceholderText READ customPlaceholderText WRITE setCustomPlaceholderText NOTIFY
                   customPlaceholderTextChanged)
    Q_PROPERTY(int maxLength MEMBER maxLength NOTIFY optionsChanged)
    Q_PROPERTY(bool multiline MEMBER multiline NOTIFY optionsChanged)
    Q_PROPERTY(bool isPasswordField MEMBER isPasswordField NOTIFY optionsChanged)
    Q_PROPERTY(QString maskChar MEMBER maskChar NOTIFY optionsChanged)
    Q_PROPERTY(bool inputFocused READ inputFocused WRITE setInputFocused NOTIFY focusStateChanged)
    Q_PROPERTY(bool textShown READ textShown NOTIFY visibilityChanged)
    Q_PROPERTY(bool placeholderShown READ placeholderShown NOTIFY visibilityChanged)

public:
    static inline const QString ussClassName = QStringLiteral("pneumora-textfield");
    static inline const QString placeholderUssClassName = QStringLiteral("pneumora-textfield__placeholder");
    static constexpr int kMaxLengthNone = -1;

    explicit PneumoraTextField(QQuickItem* parent = nullptr);

    QString value() const { return m_value; }
    void setValue(const QString& value);
    Q_INVOKABLE void SetValueWithoutNotify(const QString& value);
    QString label() const { return m_label; }
    void setLabel(const QString& label);
    QString customPlaceholderText() const { return m_CustomPlaceholderText; }
    void setCustomPlaceholderText(const QString& text);

    bool inputFocused() const { return m_inputFocused; }
    // From the look: focus in hides the placeholder at once; focus out updates at the next tick.
    void setInputFocused(bool focused);
    bool textShown() const { return m_textShown; }
    bool placeholderShown() const { return m_placeholderShown; }

    int maxLength = kMaxLengthNone;
    bool multiline = false;
    bool isPasswordField = false;
    QString maskChar = QStringLiteral("*");

Q_SIGNALS:
    void valueChanged();
    void labelChanged();
    void customPlaceholderTextChanged();
    void optionsChanged();
    void focusStateChanged();
    void visibilityChanged();

protected:
    QStringList attributeOrder() const override { return {QStringLiteral("custom-placeholder-text")}; }

private:
    void UpdateVisibility();
    void show(bool text, bool placeholder);

    QString m_value;
    QString m_label;
    QString m_CustomPlaceholderText;
    bool m_inputFocused = false;
    bool m_textShown = false;
    bool m_placeholderShown = true;
};

} // namespace pneumora
