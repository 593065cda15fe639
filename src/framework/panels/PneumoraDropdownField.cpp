/*
 * Holds the choices, the selected index and the open flag of a dropdown, and derives the selected
 * text from the first two. A user's choice goes from Choose to setIndex and on to OnChange, which
 * emits indexChosen.
 */
#include "PneumoraDropdownField.h"

namespace pneumora {

PneumoraDropdownField::PneumoraDropdownField(QQuickItem* parent)
    : UIElement(parent) {
    setActiveFocusOnTab(true);
}

void PneumoraDropdownField::setLabel(const QString& label) {
    if (m_label == label) {
        return;
    }
    m_label = label;
    Q_EMIT labelChanged();
}

void PneumoraDropdownField::setChoices(const QStringList& choices) {
    if (m_choices == choices) {
        return;
    }
    m_choices = choices;
    Q_EMIT choicesChanged();
    // The index stays, so the text under it may differ: index 1 reads B in {A, B} and Y in {X, Y}.
    Q_EMIT valueChanged();
}

void PneumoraDropdownField::setShownChoices(const QStringList& shown) {
    if (m_shownChoices == shown) {
        return;
    }
    m_shownChoices = shown;
    Q_EMIT choicesChanged();
}

QString PneumoraDropdownField::value() const {
    return m_index >= 0 && m_index < m_choices.size() ? m_choices.at(m_index) : QString();
}

void PneumoraDropdownField::setIndex(int index) {
    if (m_index == index) {
        return;
    }
    m_index = index;
    Q_EMIT valueChanged();
    OnChange();
}

// Bindings still hear valueChanged; what is skipped is OnChange, so the focus stays put and
// indexChosen is not sent.
void PneumoraDropdownField::SetIndexWithoutNotify(int index) {
    if (m_index == index) {
        return;
    }
    m_index = index;
    Q_EMIT valueChanged();
}

void PneumoraDropdownField::setOpen(bool open) {
    if (m_open == open) {
        return;
    }
    m_open = open;
    Q_EMIT openChanged();
}

void PneumoraDropdownField::OnClick(int button) {
    if (button != Qt::LeftButton) {
        return;
    }
    setOpen(!m_open);
}

// Choosing the line already selected only closes the list, as setIndex stops on an equal index.
void PneumoraDropdownField::Choose(int index) {
    setOpen(false);
    setIndex(index);
}

void PneumoraDropdownField::OnChange() {
    // The field gives up the focus after a choice, so keys go back to the screen.
    forceActiveFocus();
    setFocus(false);
    Q_EMIT indexChosen(m_index);
}

} // namespace pneumora
