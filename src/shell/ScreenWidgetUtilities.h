#pragma once

#include "Component.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace pneumora {

// Two colours for a raw image and a text, switched by the widgets' events.
class mdlUISwapColors : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(UISwapColors)
    Q_PROPERTY(QColor activeColor MEMBER activeColor)
    Q_PROPERTY(QColor deactiveColor MEMBER deactiveColor)
    Q_PROPERTY(QQuickItem* rawImage MEMBER UIRawImage)
    Q_PROPERTY(QQuickItem* text MEMBER UIText)
    Q_PROPERTY(bool isActive MEMBER IsActive)

public:
    using platform::Component::Component;

    QColor activeColor;
    QColor deactiveColor;
    QPointer<QQuickItem> UIRawImage;
    QPointer<QQuickItem> UIText;
    bool IsActive = false;

    Q_INVOKABLE void SetActive();
    Q_INVOKABLE void SetDeactive();

protected:
    void onStarted() override;

private:
    void Colour(const QColor& color);
};

// Keeps a widget button's texts and images in the colours of its interactable state, every frame.
class mdlUIButton : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(UIButtonColours)
    Q_PROPERTY(QQuickItem* button MEMBER Button)
    Q_PROPERTY(QColor normalTextColor MEMBER NormalTextColor)
    Q_PROPERTY(QColor disabledTextColor MEMBER DisabledTextColor)
    Q_PROPERTY(QColor normalImageColor MEMBER NormalImageColor)
    Q_PROPERTY(QColor disabledImageColor MEMBER DisabledImageColor)
    Q_PROPERTY(QQmlListProperty<QQuickItem> texts READ textList)
    Q_PROPERTY(QQmlListProperty<QQuickItem> images READ imageList)

public:
    using platform::Component::Component;

    QPointer<QQuickItem> Button;
    QColor NormalTextColor = QColor::fromRgbF(0, 0, 0, 1);
    QColor DisabledTextColor = QColor::fromRgbF(0.5, 0.5, 0.5, 1);
    QColor NormalImageColor = QColor::fromRgbF(0, 0, 0, 1);
    QColor DisabledImageColor = QColor::fromRgbF(0.5, 0.5, 0.5, 1);
    QList<QQuickItem*> Texts;
    QList<QQuickItem*> Images;

protected:
    void onEnabled() override;
    void onUpdate(double seconds) override;

private:
    QQmlListProperty<QQuickItem> textList() { return {this, &Texts}; }
    QQmlListProperty<QQuickItem> imageList() { return {this, &Images}; }
};

// Lets the pointer through an image where its picture is more transparent than the threshold: the
// image item's containment follows the picture's alpha.
class mdlUIRaycastPassThroughAlpha : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(UIRaycastPassThroughAlpha)
    Q_PROPERTY(float alphaHitTestMinimumThreshold MEMBER AlphaHitTestMinimumThreshold)

public:
    using platform::Component::Component;

    float AlphaHitTestMinimumThreshold = 0.5F;

    // Whether a point of the image (its own coordinates) is opaque enough to take the pointer.
    Q_INVOKABLE bool contains(const QPointF& point) const;

protected:
    void onStarted() override;

private:
    QPointer<QQuickItem> image;
    QImage m_Picture;
};

} // namespace pneumora
