/*
 * Keeps a button's row of parts in step with its text and icon settings, lays the row out, and
 * turns pointer input into clicks. The setters store the new value first, let LazyAlloc create
 * what is missing, remove what is no longer needed and request a polish, in which layoutParts
 * places the row. Visual state runs separately, through style classes and notifications. Releases
 * go to a replaceable click handler.
 */
#include "PneumoraButton.h"

#include "ButtonPart.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantList>

namespace pneumora {

PneumoraButton::PneumoraButton(QQuickItem* parent)
    : UIElement(parent)
    , m_Clickable(std::make_unique<DoubleClickable>()) {
    addClass(standardButtonUssClassName);
    addClass(buttonUssClassName);
    setActiveFocusOnTab(true);
    // The button draws nothing itself; what is seen comes from its child items.
    setFlag(ItemHasContents, false);
}

PneumoraButton::~PneumoraButton() = default;

QStringList PneumoraButton::attributeOrder() const {
    return {QStringLiteral("focusable"), QStringLiteral("text"), QStringLiteral("show-icon"),
            QStringLiteral("show-extra-icon"), QStringLiteral("visual-state")};
}

void PneumoraButton::setText(const QString& text) {
    const bool changed = m_Text != text;
    m_Text = text;
    LazyAlloc();
    if (m_Text.isEmpty()) {
        removePart(m_Label);
        removePart(m_Spacer);
        // With neither icon nor text left, the extra icon stands alone and its spacer would only
        // push it off centre.
        if (!m_ShowIcon && m_ShowExtraIcon) {
            removePart(m_ExtraSpacer);
        }
    } else if (m_Label) {
        m_Label->setText(m_Text);
    }
    polish();
    if (changed) {
        Q_EMIT textChanged();
    }
}

void PneumoraButton::setShowIcon(bool show) {
    const bool changed = m_ShowIcon != show;
    m_ShowIcon = show;
    LazyAlloc();
    if (!m_ShowIcon) {
        removePart(m_Icon);
        // The spacer separates icon and label, so it goes with either of them; setText removes it
        // as well.
        removePart(m_Spacer);
        if (m_Text.isEmpty() && m_ShowExtraIcon) {
            removePart(m_ExtraSpacer);
        }
    }
    polish();
    if (changed) {
        Q_EMIT partsChanged();
    }
}

void PneumoraButton::setShowExtraIcon(bool show) {
    const bool changed = m_ShowExtraIcon != show;
    m_ShowExtraIcon = show;
    LazyAlloc();
    if (!m_ShowExtraIcon) {
        removePart(m_ExtraIcon);
        removePart(m_ExtraSpacer);
    }
    polish();
    if (changed) {
        Q_EMIT partsChanged();
    }
}

// Only adds parts, working from left to right, so each index can count on the parts before it
// being there. With icon, text and extra icon the indexes are 0, 1, 2, 3, 4; without the icon the
// label is 0, the extra spacer 1 and the extra icon 2. The values behind the conditions must be
// stored before the call.
void PneumoraButton::LazyAlloc() {
    const bool hasText = !m_Text.isEmpty();
    if (m_ShowIcon && m_Icon.isNull()) {
        m_Icon = createPart(iconUssClassName, 0);
    }
    if (m_ShowIcon && hasText && m_Spacer.isNull()) {
        m_Spacer = createPart(spacerUssClassName, 1);
    }
    if (hasText && m_Label.isNull()) {
        m_Label = createPart(labelUssClassName, m_ShowIcon ? 2 : 0);
        m_Label->setText(m_Text);
    }
    if (m_ShowExtraIcon && (m_ShowIcon || hasText) && m_ExtraSpacer.isNull()) {
        m_ExtraSpacer = createPart(extraSpacerUssClassName, m_ShowIcon ? (hasText ? 3 : 1) : 1);
    }
    if (m_ShowExtraIcon && m_ExtraIcon.isNull()) {
        const int index = m_ShowIcon ? (hasText ? 4 : 2) : (hasText ? 2 : 0);
        m_ExtraIcon = createPart(extraIconUssClassName, index);
    }
}

ButtonPart* PneumoraButton::createPart(const QString& kind, int index) {
    ButtonPart* part = nullptr;
    if (m_partComponent) {
        QObject* created = m_partComponent->create(qmlContext(this));
        part = qobject_cast<ButtonPart*>(created);
        // A component whose root is not a ButtonPart is discarded and a plain part takes its
        // place; so it is when creation fails.
        if (part == nullptr) {
            delete created;
        }
    }
    if (part == nullptr) {
        part = new ButtonPart();
    }
    // Keeps the QML engine from garbage-collecting a part whose lifetime is managed here.
    QQmlEngine::setObjectOwnership(part, QQmlEngine::CppOwnership);
    part->setKind(kind);
    part->addClass(kind);
    part->setParent(this);
    // The index counts parts only; the look's own children stay behind them.
    const QList<ButtonPart*> present = Parts();
    part->setParentItem(this);
    if (index < present.size()) {
        part->stackBefore(present.at(index));
    }
    // A part that changes its natural size, such as a label with a new text, causes a new layout;
    // polish merges several such requests into one pass.
    connect(part, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
    connect(part, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
    return part;
}

// The member is cleared at once so that LazyAlloc can make a new part, and the old one leaves the
// item tree so that Parts and the layout stop counting it. Deletion waits for the event loop, in
// case the part is still in use further up the call stack.
void PneumoraButton::removePart(QPointer<ButtonPart>& part) {
    if (part.isNull()) {
        return;
    }
    ButtonPart* removed = part.data();
    part = nullptr;
    removed->setEnabled(false);
    removed->setParentItem(nullptr);
    removed->setParent(nullptr);
    removed->deleteLater();
}

QList<ButtonPart*> PneumoraButton::Parts() const {
    QList<ButtonPart*> parts;
    const QList<QQuickItem*> children = childItems();
    for (QQuickItem* child : children) {
        if (auto* part = qobject_cast<ButtonPart*>(child)) {
            parts.append(part);
        }
    }
    return parts;
}

void PneumoraButton::setValue(VisualState state) {
    // Read before the state is overwritten, because the notification carries both the old and the
    // new value.
    const VisualState previous = value();
    if (previous == state) {
        return;
    }
    SetValueWithoutNotify(state);
    if (isAttached()) {
        sendNotification(QStringLiteral("visualStateChanged"),
                         QVariantList{static_cast<int>(previous), static_cast<int>(state)});
    }
}

// Leaves out only the element notification; the Qt signal is still emitted, so QML bindings on
// visualState stay current.
void PneumoraButton::SetValueWithoutNotify(VisualState state) {
    if (m_VisualState == state) {
        return;
    }
    m_VisualState = state;
    applyStateClasses(state);
    update();
    Q_EMIT visualStateChanged();
}

// Enabled has no class of its own: both conditions are false then. The class names come from
// virtual methods, so a derived button swaps them without overriding this.
void PneumoraButton::applyStateClasses(VisualState state) {
    enableClass(selectedClass(), state == VisualState::Selected);
    enableClass(disabledClass(), state == VisualState::Disabled);
}

// The old handler is destroyed, so a reference obtained earlier from clicked() must not be used
// after this call. Null is allowed: releases are then ignored until clicked() installs a new
// handler.
void PneumoraButton::setClickable(std::unique_ptr<DoubleClickable> clickable) {
    m_Clickable = std::move(clickable);
}

platform::Event<>& PneumoraButton::clicked() {
    if (!m_Clickable) {
        m_Clickable = std::make_unique<DoubleClickable>();
    }
    return m_Clickable->clicked;
}

void PneumoraButton::mousePressEvent(QMouseEvent* event) {
    UIElement::mousePressEvent(event);
    m_pressed = true;
    Q_EMIT pressedChanged();
}

// The pointer can be taken away without a release, which would leave the button looking pressed.
// After an ordinary release the flag is already down and no second signal follows.
void PneumoraButton::mouseUngrabEvent() {
    UIElement::mouseUngrabEvent();
    if (m_pressed) {
        m_pressed = false;
        Q_EMIT pressedChanged();
    }
}

void PneumoraButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool over = contains(event->position());
    if (m_pressed) {
        m_pressed = false;
        Q_EMIT pressedChanged();
    }
    UIElement::mouseReleaseEvent(event);
    if (!m_Clickable) {
        return;
    }
    // Only a release inside the button counts as a click, but the handler hears of every release,
    // with its time in milliseconds, and after the click.
    if (over) {
        m_Clickable->ProcessClick();
    }
    m_Clickable->ProcessUpEvent(QDateTime::currentMSecsSinceEpoch());
}

void PneumoraButton::setIcon(const QUrl& icon) {
    if (m_iconSource == icon) {
        return;
    }
    m_iconSource = icon;
    Q_EMIT iconChanged();
}

void PneumoraButton::setExtraIcon(const QUrl& icon) {
    if (m_extraIconSource == icon) {
        return;
    }
    m_extraIconSource = icon;
    Q_EMIT iconChanged();
}

// Used only when a part is created; parts already present are not rebuilt.
void PneumoraButton::setPartComponent(QQmlComponent* component) {
    if (m_partComponent == component) {
        return;
    }
    m_partComponent = component;
    Q_EMIT partsChanged();
}

void PneumoraButton::setPartSpacing(double spacing) {
    if (qFuzzyCompare(m_partSpacing, spacing)) {
        return;
    }
    m_partSpacing = spacing;
    polish();
    Q_EMIT partsChanged();
}

void PneumoraButton::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    UIElement::geometryChange(newGeometry, oldGeometry);
    layoutParts();
}

void PneumoraButton::updatePolish() {
    layoutParts();
}

// Centres the row using the parts' implicit widths. In a button 100 wide, parts of 20, 4 and 36
// total 60, so they start at 20, 40 and 44. A row wider than the button starts at a negative x and
// overhangs both sides equally.
void PneumoraButton::layoutParts() {
    const QList<ButtonPart*> parts = Parts();
    double total = 0;
    for (const ButtonPart* part : parts) {
        total += part->implicitWidth();
    }
    double x = (width() - total) / 2.0;
    for (ButtonPart* part : parts) {
        part->setSize({part->implicitWidth(), part->implicitHeight()});
        part->setPosition({x, (height() - part->implicitHeight()) / 2.0});
        x += part->implicitWidth();
    }
    // The part spacing is padding at both ends of the row, not a gap between parts: 60 with a
    // spacing of 5 asks for 70. If this changes the actual width, geometryChange runs the layout
    // again, which arrives at the same value and stops.
    setImplicitWidth(total + 2 * m_partSpacing);
}

// The base constructor has already added the plain button's classes, so a menu button carries
// those as well as its own.
PneumoraMenuButton::PneumoraMenuButton(QQuickItem* parent)
    : PneumoraButton(parent) {
    addClass(menuButtonUssClassName);
}

} // namespace pneumora
