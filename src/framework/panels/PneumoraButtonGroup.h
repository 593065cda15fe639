/*
 * Declares the button row as a QML element whose properties map onto plain C++ setters. The texts
 * cross to QML as a QVariant, which can carry a list, a comma-separated string or nothing, while
 * C++ callers use the optional list. Subclasses can build on Buttons() and setValue to add their
 * own way of selecting.
 */
#pragma once

#include "PneumoraButton.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <optional>

namespace pneumora {

// A row of buttons, one per text, of which at most one is selected; its value is the selected index,
// -1 for none. Clicks do not select: owners set the value, or turn a button Selected, which selects it.
class PneumoraButtonGroup : public platform::UIElement {
    Q_OBJECT
    QML_NAMED_ELEMENT(PneumoraButtonGroupElement)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QVariant texts READ textsVariant WRITE setTextsVariant NOTIFY textsChanged)
    Q_PROPERTY(bool disableUnselectedButtons READ disableUnselectedButtons WRITE setDisableUnselectedButtons
                   NOTIFY flagsChanged)
    Q_PROPERTY(bool showButtonIcons READ showButtonIcons WRITE setShowButtonIcons NOTIFY flagsChanged)
    Q_PROPERTY(
        bool showExtraButtonIcons READ showExtraButtonIcons WRITE setShowExtraButtonIcons NOTIFY flagsChanged)
    Q_PROPERTY(QQmlComponent* buttonComponent READ buttonComponent WRITE setButtonComponent NOTIFY
                   buttonComponentChanged)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    static inline const QString ussClassName = QStringLiteral("pneumora-button-group");
    static inline const QString buttonUssClassName = QStringLiteral("group-button");

    explicit PneumoraButtonGroup(QQuickItem* parent = nullptr);
    PneumoraButtonGroup(const QString& label, const std::optional<QStringList>& buttonTexts,
                        QQuickItem* parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);
    // Updates the buttons but does not emit valueChanged itself, so QML bindings on value are not
    // told of the new index.
    void SetValueWithoutNotify(int value);
    QString label() const { return m_label; }
    void setLabel(const QString& label);

    // An absent list differs from an empty one only here and in the QVariant form; both give a row
    // without buttons.
    std::optional<QStringList> texts() const { return m_Texts; }
    // Rebuilds one button per text; an absent list leaves no buttons.
    void setTexts(const std::optional<QStringList>& texts);
    bool disableUnselectedButtons() const { return m_DisableUnselectedButtons; }
    void setDisableUnselectedButtons(bool disable);
    bool showButtonIcons() const { return m_ShowButtonIcons; }
    void setShowButtonIcons(bool show);
    bool showExtraButtonIcons() const { return m_ShowExtraButtonIcons; }
    void setShowExtraButtonIcons(bool show);
    QQmlComponent* buttonComponent() const { return m_buttonComponent; }
    void setButtonComponent(QQmlComponent* component);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);

    // Can be called again at will: it derives the looks from the stored value and flags and
    // changes neither.
    Q_INVOKABLE void UpdateButtons();
    // The live buttons in row order; entries whose button was deleted elsewhere are left out.
    QList<PneumoraButton*> Buttons() const;

    // The document form of texts: comma-separated, each piece trimmed; blank means no texts.
    static std::optional<QStringList> ParseTextsList(const QString& attribute);

Q_SIGNALS:
    void valueChanged();
    void labelChanged();
    void textsChanged();
    // Shared by the three bool properties, so a change of one re-evaluates bindings on the others
    // too.
    void flagsChanged();
    void buttonComponentChanged();
    void spacingChanged();

protected:
    QStringList attributeOrder() const override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QVariant textsVariant() const;
    void setTextsVariant(const QVariant& texts);
    PneumoraButton* createButton();
    void layoutButtons();
    void OnValueChanged(platform::UIEvent* event);

    // Guarded pointers, because a button can be destroyed from outside the group; an entry then
    // reads as null instead of dangling.
    QList<QPointer<PneumoraButton>> m_buttons;
    std::optional<QStringList> m_Texts;
    bool m_DisableUnselectedButtons = false;
    bool m_ShowButtonIcons = false;
    bool m_ShowExtraButtonIcons = false;
    // Not checked against the number of buttons; UpdateButtons does the range test.
    int m_value = -1;
    QString m_label;
    // Not owned: if the component is destroyed this turns null and createButton makes plain
    // buttons.
    QPointer<QQmlComponent> m_buttonComponent;
    double m_spacing = 0;
};

} // namespace pneumora
