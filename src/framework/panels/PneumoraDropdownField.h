#pragma once

#include "UIElement.h"

#include <QStringList>

namespace pneumora {

// A dropdown of text choices that opens on a plain (primary) click and gives up its focus after a
// choice. The look (PneumoraDropdownField.qml) shows the list while `open` is set.
class PneumoraDropdownField : public platform::UIElement {
    Q_OBJECT
    QML_NAMED_ELEMENT(PneumoraDropdownFieldElement)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QStringList choices READ choices WRITE setChoices NOTIFY choicesChanged)
    // What the choices read as (their translations); the choices themselves until set.
    Q_PROPERTY(QStringList shownChoices READ shownChoices WRITE setShownChoices NOTIFY choicesChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY valueChanged)
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool open READ isOpen WRITE setOpen NOTIFY openChanged)

public:
    explicit PneumoraDropdownField(QQuickItem* parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString& label);
    QStringList choices() const { return m_choices; }
    void setChoices(const QStringList& choices);
    QStringList shownChoices() const {
        return m_shownChoices.size() == m_choices.size() ? m_shownChoices : m_choices;
    }
    void setShownChoices(const QStringList& shown);
    int index() const { return m_index; }
    void setIndex(int index);
    Q_INVOKABLE void SetIndexWithoutNotify(int index);
    QString value() const;
    bool isOpen() const { return m_open; }
    void setOpen(bool open);

    // A click on the field with that mouse button: only the primary one opens the list.
    Q_INVOKABLE void OnClick(int button);
    // The user chose a line of the list.
    Q_INVOKABLE void Choose(int index);

Q_SIGNALS:
    void labelChanged();
    void choicesChanged();
    void valueChanged();
    // A change of the selected text that code or the user made, with the new index.
    void indexChosen(int index);
    void openChanged();

private:
    void OnChange();

    QString m_label;
    QStringList m_choices;
    QStringList m_shownChoices;
    int m_index = -1;
    bool m_open = false;
};

} // namespace pneumora
