/*
 * Builds a row of buttons from a list of texts and keeps their looks in step with one selected
 * index. Value, flag and text changes all pass through UpdateButtons, which recomputes the state
 * of the whole row from the stored fields, so the fields rather than the buttons hold the truth.
 * In the other direction, a button that turns Selected reports it by a notification, which
 * OnValueChanged turns back into an index. Layout is separate: it runs directly on a rebuild or
 * resize, and through polish when spacing or a button's implicit width changes.
 */
#include "PneumoraButtonGroup.h"

#include "UIEvent.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace pneumora {

PneumoraButtonGroup::PneumoraButtonGroup(QQuickItem* parent)
    : PneumoraButtonGroup(QString(), std::nullopt, parent) {}

PneumoraButtonGroup::PneumoraButtonGroup(const QString& label, const std::optional<QStringList>& buttonTexts,
                                         QQuickItem* parent)
    : UIElement(parent)
    , m_label(label) {
    addClass(ussClassName);
    setFlag(ItemIsFocusScope, true);
    setTexts(buttonTexts);
    setValue(-1);
}

QStringList PneumoraButtonGroup::attributeOrder() const {
    return {QStringLiteral("label"),
            QStringLiteral("value"),
            QStringLiteral("texts"),
            QStringLiteral("disable-unselected-buttons"),
            QStringLiteral("show-button-icons"),
            QStringLiteral("show-extra-button-icons")};
}

void PneumoraButtonGroup::setValue(int value) {
    if (m_value == value) {
        return;
    }
    // The field and the buttons are updated before the signal, so a handler of valueChanged sees
    // the new selection.
    SetValueWithoutNotify(value);
    Q_EMIT valueChanged();
}

void PneumoraButtonGroup::SetValueWithoutNotify(int value) {
    // Stored before the buttons are touched: if selecting a button sends its notification back to
    // OnValueChanged, setValue finds the same index and stops there.
    m_value = value;
    UpdateButtons();
}

void PneumoraButtonGroup::setLabel(const QString& label) {
    if (m_label == label) {
        return;
    }
    m_label = label;
    Q_EMIT labelChanged();
}

// The value is kept across a rebuild. With value 2, going from three texts to two leaves no button
// selected, and a later list of three selects the last one again. For the same reason the value
// may be set before the texts.
void PneumoraButtonGroup::setTexts(const std::optional<QStringList>& texts) {
    m_Texts = texts;
    for (const QPointer<PneumoraButton>& button : std::as_const(m_buttons)) {
        if (button) {
            // A Selected notification from a button already dropped from the list would look up as
            // index -1 and clear the group's value.
            disconnect(button, &UIElement::notified, this, &PneumoraButtonGroup::OnValueChanged);
            button->setEnabled(false);
            button->setParentItem(nullptr);
            // Out of the object tree too, so no look-up by name finds it before it is deleted.
            button->setParent(nullptr);
            // Deferred deletion lets a button whose own event led to this rebuild finish handling
            // it.
            button->deleteLater();
        }
    }
    m_buttons.clear();
    // Sent while the list is empty: a handler that calls Buttons() here gets none of the new
    // buttons yet.
    Q_EMIT textsChanged();
    if (!m_Texts) {
        return;
    }
    for (const QString& text : std::as_const(*m_Texts)) {
        PneumoraButton* button = createButton();
        button->setText(text);
        button->addClass(buttonUssClassName);
        connect(button, &UIElement::notified, this, &PneumoraButtonGroup::OnValueChanged);
        // A new text (a translation) may need more room than the equal share.
        connect(button, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        m_buttons.append(button);
        button->setParentItem(this);
    }
    UpdateButtons();
    layoutButtons();
}

// The component is tried first; if it creates nothing, or something that is not a PneumoraButton,
// the result is dropped and a plain button is used, so callers get a button either way.
PneumoraButton* PneumoraButtonGroup::createButton() {
    if (m_buttonComponent) {
        QObject* created = m_buttonComponent->create(qmlContext(this));
        if (auto* button = qobject_cast<PneumoraButton*>(created)) {
            // Keeps the QML engine from garbage-collecting the button; its lifetime follows the
            // group, its QObject parent.
            QQmlEngine::setObjectOwnership(button, QQmlEngine::CppOwnership);
            button->setParent(this);
            return button;
        }
        delete created;
    }
    auto* button = new PneumoraButton();
    button->setParent(this);
    return button;
}

QVariant PneumoraButtonGroup::textsVariant() const {
    return m_Texts ? QVariant(*m_Texts) : QVariant();
}

void PneumoraButtonGroup::setTextsVariant(const QVariant& texts) {
    // A string has to be caught before the general case, because it needs splitting at commas;
    // toStringList would make one single text of "Yes,No".
    if (texts.typeId() == QMetaType::QString) {
        setTexts(ParseTextsList(texts.toString()));
    } else if (texts.isValid() && !texts.isNull()) {
        setTexts(texts.toStringList());
    } else {
        setTexts(std::nullopt);
    }
}

std::optional<QStringList> PneumoraButtonGroup::ParseTextsList(const QString& attribute) {
    if (attribute.trimmed().isEmpty()) {
        return std::nullopt;
    }
    // Empty pieces are kept, so "A,,B" gives three texts with a blank one in the middle and B
    // stays at index 2.
    QStringList texts = attribute.split(QLatin1Char(','));
    for (QString& text : texts) {
        text = text.trimmed();
    }
    return texts;
}

void PneumoraButtonGroup::setDisableUnselectedButtons(bool disable) {
    m_DisableUnselectedButtons = disable;
    UpdateButtons();
    Q_EMIT flagsChanged();
}

void PneumoraButtonGroup::setShowButtonIcons(bool show) {
    m_ShowButtonIcons = show;
    UpdateButtons();
    Q_EMIT flagsChanged();
}

void PneumoraButtonGroup::setShowExtraButtonIcons(bool show) {
    m_ShowExtraButtonIcons = show;
    UpdateButtons();
    Q_EMIT flagsChanged();
}

void PneumoraButtonGroup::setButtonComponent(QQmlComponent* component) {
    if (m_buttonComponent == component) {
        return;
    }
    // Existing buttons are left as they are; the component is used from the next setTexts on.
    m_buttonComponent = component;
    Q_EMIT buttonComponentChanged();
}

void PneumoraButtonGroup::setSpacing(double spacing) {
    if (qFuzzyCompare(m_spacing, spacing)) {
        return;
    }
    m_spacing = spacing;
    polish();
    Q_EMIT spacingChanged();
}

QList<PneumoraButton*> PneumoraButtonGroup::Buttons() const {
    QList<PneumoraButton*> buttons;
    for (const QPointer<PneumoraButton>& button : m_buttons) {
        if (button) {
            buttons.append(button.data());
        }
    }
    return buttons;
}

void PneumoraButtonGroup::UpdateButtons() {
    const QList<PneumoraButton*> buttons = Buttons();
    for (PneumoraButton* button : buttons) {
        // Every button first gets the unselected state, then the chosen one is raised. With value
        // 1, three buttons and the disable flag set, the row ends as Disabled, Selected, Disabled.
        button->setValue(m_DisableUnselectedButtons ? PneumoraButton::VisualState::Disabled
                                                    : PneumoraButton::VisualState::Enabled);
        button->setShowIcon(m_ShowButtonIcons);
        button->setShowExtraIcon(m_ShowExtraButtonIcons);
    }
    // An index outside the row, such as -1, selects nothing and is not corrected.
    if (m_value >= 0 && m_value < buttons.size()) {
        buttons.at(m_value)->setValue(PneumoraButton::VisualState::Selected);
    }
}

void PneumoraButtonGroup::OnValueChanged(platform::UIEvent* event) {
    if (event->name() != QLatin1String("visualStateChanged")) {
        return;
    }
    const QVariantList states = event->payload().toList();
    // The payload is expected to hold two states, the second being the new one; changes to another
    // state than Selected are ignored and travel on.
    if (states.size() != 2 ||
        states.at(1).toInt() != static_cast<int>(PneumoraButton::VisualState::Selected)) {
        return;
    }
    event->stopPropagation();
    auto* button = qobject_cast<PneumoraButton*>(event->target());
    setValue(static_cast<int>(m_buttons.indexOf(button)));
}

void PneumoraButtonGroup::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    UIElement::geometryChange(newGeometry, oldGeometry);
    layoutButtons();
}

void PneumoraButtonGroup::updatePolish() {
    layoutButtons();
}

namespace {

// One row across the group: equal buttons while every text fits its share with its padding (the popup
// footer, the tab rows); otherwise each button keeps the width its text needs and the spare room, or the
// lack of it, is shared alike, so a long word keeps its padding at the cost of a short neighbour's.
QList<double> rowWidths(const QList<PneumoraButton*>& buttons, double room) {
    const double count = static_cast<double>(buttons.size());
    // Callers must pass at least one button, since count divides here and below.
    const double equal = std::max(0.0, room / count);
    double needed = 0;
    bool fitsEqually = true;
    for (const PneumoraButton* button : buttons) {
        needed += button->implicitWidth();
        fitsEqually = fitsEqually && button->implicitWidth() <= equal;
    }
    QList<double> widths;
    for (const PneumoraButton* button : buttons) {
        // With room 300 and needs of 50, 70 and 150, the equal share of 100 is too small for the
        // last, so the spare 30 is split into 60, 80 and 160. With room 240 each loses 10 instead:
        // 40, 60 and 140.
        widths.append(fitsEqually ? equal : std::max(0.0, button->implicitWidth() + (room - needed) / count));
    }
    return widths;
}

} // namespace

void PneumoraButtonGroup::layoutButtons() {
    const QList<PneumoraButton*> buttons = Buttons();
    if (buttons.isEmpty()) {
        return;
    }
    const double count = static_cast<double>(buttons.size());
    // Gaps lie only between buttons: three buttons with spacing 10 in a width of 320 share 300.
    const QList<double> widths = rowWidths(buttons, width() - m_spacing * (count - 1));
    double x = 0;
    // The group's height is the look's (a touch target); a group without one takes its tallest button's.
    double tallest = 0;
    for (PneumoraButton* button : buttons) {
        tallest = std::max(tallest, button->implicitHeight());
    }
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        buttons[index]->setPosition({x, 0});
        buttons[index]->setSize({widths[index], height() > 0 ? height() : tallest});
        x += widths[index] + m_spacing;
    }
}

} // namespace pneumora
