/*
 * Keeps the popup's box at its set size and hands out the named parts of the popup. The setters
 * and geometry changes all lead to UpdateBoxSize, and the parts are looked up on first use.
 */
#include "PopupPanel.h"

#include "ElementQuery.h"
#include "PneumoraButtonGroup.h"

namespace pneumora {

namespace {

// The QPointer turns null when its item is destroyed, so the next call searches again and finds a
// replacement. A miss is not remembered either, so a part added later is still found.
template <typename T> T* lookUp(QPointer<T>& cached, QQuickItem* root, const QString& name) {
    if (cached.isNull()) {
        cached = platform::findFirst<T>(root, name);
    }
    return cached;
}

} // namespace

PopupPanel::PopupPanel(QQuickItem* parent)
    : SafeAreaPanel(parent) {
    addClass(ussClassName);
    connect(this, &UIElement::geometryChanged, this, &PopupPanel::UpdateBoxSize);
}

QStringList PopupPanel::attributeOrder() const {
    return SafeAreaPanel::attributeOrder() + QStringList{QStringLiteral("box-width"),
                                                         QStringLiteral("box-height"),
                                                         QStringLiteral("flex-height")};
}

void PopupPanel::componentComplete() {
    SafeAreaPanel::componentComplete();
    platform::UIElement* box = ContentContainer();
    if (box == nullptr) {
        return;
    }
    const QList<QQuickItem*> children = childItems();
    for (QQuickItem* child : children) {
        // The background button's name lacks the "pneumora-" prefix, so it needs its own test;
        // otherwise it would move into the box it should lie behind.
        if (child != box && child != BackgroundButton() &&
            !child->objectName().startsWith(QLatin1String("pneumora-"))) {
            child->setParentItem(box);
        }
    }
    UpdateBoxSize();
}

void PopupPanel::setBoxWidth(int width) {
    m_Width = width;
    UpdateBoxSize();
    update();
    Q_EMIT boxChanged();
}

void PopupPanel::setBoxHeight(int height) {
    m_Height = height;
    UpdateBoxSize();
    Q_EMIT boxChanged();
}

void PopupPanel::setFlexHeight(bool flexHeight) {
    m_FlexHeight = flexHeight;
    UpdateBoxSize();
    Q_EMIT boxChanged();
}

void PopupPanel::UpdateBoxSize() {
    platform::UIElement* box = ContentContainer();
    if (box == nullptr) {
        return;
    }
    box->setWidth(panelUnits(m_Width));
    if (m_FlexHeight) {
        // Drops a height set earlier. Without this, a fixed height from the previous popup would
        // stay when the panel is reused for one with a flexible height.
        box->resetHeight();
    } else {
        box->setHeight(panelUnits(m_Height));
    }
}

platform::UIElement* PopupPanel::BackgroundButton() {
    return lookUp(m_backgroundButton, this, backgroundButtonName);
}

platform::UIElement* PopupPanel::ContentContainer() {
    return lookUp(m_contentContainer, this, containerName);
}

QQuickItem* PopupPanel::TitleLabel() {
    return lookUp(m_titleLabel, this, QStringLiteral("Title"));
}

platform::UIElement* PopupPanel::HeaderContainer() {
    return lookUp(m_headerContainer, this, QStringLiteral("Header"));
}

platform::UIElement* PopupPanel::PopupContentContainer() {
    return lookUp(m_popupContentContainer, this, QStringLiteral("Content"));
}

PneumoraButtonGroup* PopupPanel::ButtonsGroup() {
    if (m_buttonsGroup.isNull()) {
        auto* footer = platform::findFirst<platform::UIElement>(this, QStringLiteral("Footer"));
        // The group is found by type within "Footer", so a button group in the popup's content is
        // not meant here.
        m_buttonsGroup = platform::findFirst<PneumoraButtonGroup>(footer);
    }
    return m_buttonsGroup;
}

} // namespace pneumora
