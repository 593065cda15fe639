/*
 * Holds three separate helpers for screen items: one switches two items between two colours, one
 * colours a button's contents by its state, and one tests pointer hits against a picture's alpha.
 * They reach the items through properties looked up by name, so they need no particular item type.
 */
#include "ScreenWidgetUtilities.h"

#include <QQmlContext>
#include <QQuickItem>

namespace pneumora {

namespace {

void setColour(QQuickItem* item, const QColor& color) {
    if (item != nullptr) {
        item->setProperty("color", color);
    }
}

} // namespace

void mdlUISwapColors::onStarted() {
    // When not active at the start, the items keep their own colours until the first switch.
    if (IsActive) {
        SetActive();
    }
}

void mdlUISwapColors::Colour(const QColor& color) {
    setColour(UIRawImage, color);
    setColour(UIText, color);
}

void mdlUISwapColors::SetActive() {
    Colour(activeColor);
    IsActive = true;
}

void mdlUISwapColors::SetDeactive() {
    Colour(deactiveColor);
    IsActive = false;
}

void mdlUIButton::onEnabled() {
    if (Button == nullptr) {
        Button = item();
    }
}

void mdlUIButton::onUpdate(double seconds) {
    Q_UNUSED(seconds)
    if (Button == nullptr) {
        return;
    }
    const bool interactable = Button->property("interactable").toBool();
    for (QQuickItem* text : std::as_const(Texts)) {
        setColour(text, interactable ? NormalTextColor : DisabledTextColor);
    }
    for (QQuickItem* picture : std::as_const(Images)) {
        setColour(picture, interactable ? NormalImageColor : DisabledImageColor);
    }
}

void mdlUIRaycastPassThroughAlpha::onStarted() {
    image = item();
    if (image == nullptr) {
        return;
    }
    const QUrl source = image->property("source").toUrl();
    const QUrl resolved = qmlContext(image) != nullptr ? qmlContext(image)->resolvedUrl(source) : source;
    m_Picture = QImage(resolved.isLocalFile() ? resolved.toLocalFile() : resolved.toString());
    // Qt Quick now asks contains() of this object when it tests a point against the image.
    image->setContainmentMask(this);
}

bool mdlUIRaycastPassThroughAlpha::contains(const QPointF& point) const {
    if (image == nullptr || m_Picture.isNull() || image->width() <= 0 || image->height() <= 0) {
        // Without a loaded picture the item's whole rectangle takes the pointer.
        return image != nullptr && QRectF(0, 0, image->width(), image->height()).contains(point);
    }
    // Scales from item size to picture size: x 50 on an item 100 wide with a picture 400 wide
    // gives column 200. The right edge, x 100, gives 400, which valid() refuses.
    const int x = static_cast<int>(point.x() / image->width() * m_Picture.width());
    const int y = static_cast<int>(point.y() / image->height() * m_Picture.height());
    if (!m_Picture.valid(x, y)) {
        return false;
    }
    return m_Picture.pixelColor(x, y).alphaF() >= AlphaHitTestMinimumThreshold;
}

} // namespace pneumora
