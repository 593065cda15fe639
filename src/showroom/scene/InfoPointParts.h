/*
 * Holds the data of the showroom's info points for QML: the current colours of each marker, a
 * grouping parent, and the colours for each state. A marker starts fully transparent while the
 * state colours start opaque, so it stays invisible until its colours are set. The state colours
 * have no change signal, so bindings to them do not follow later changes.
 */
#pragma once

#include "Component.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The collider property points to a class that is only forward-declared here; this gives the
// generated meta-object code its full definition.
Q_MOC_INCLUDE("mdlBoxCollider.h")

class mdlBoxCollider;

// The drawn layers of one info point and its pick box. The marker's materials bind to the three
// colours, which the inspection controller fades, marker by marker.
class mdlInfoPointDescriptor : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(InfoPointDescriptor)
    Q_PROPERTY(pneumora::mdlBoxCollider* collider MEMBER Collider)
    Q_PROPERTY(QColor circleColor MEMBER CircleColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor crosshairColor MEMBER CrosshairColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor shadowColor MEMBER ShadowColor NOTIFY colorsChanged)

public:
    using platform::Component::Component;

    // Does not own the collider, and reads as null once that is destroyed.
    QPointer<mdlBoxCollider> Collider;
    // Nothing set yet reads as transparent black.
    QColor CircleColor = QColor::fromRgbF(0, 0, 0, 0);
    QColor CrosshairColor = QColor::fromRgbF(0, 0, 0, 0);
    QColor ShadowColor = QColor::fromRgbF(0, 0, 0, 0);

    // Use this from C++ rather than writing the fields: a direct write emits no signal, and
    // materials bound to the colours would keep the old ones.
    void SetColors(const QColor& circle, const QColor& crosshair, const QColor& shadow);

Q_SIGNALS:
    // Shared by the three colours, so a change to one makes bindings to all of them evaluate
    // again.
    void colorsChanged();
};

// The parent of the info points of one area of a device; only the group nearest the camera shows.
class mdlInfoPointGroup : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(InfoPointGroup)

public:
    using platform::Component::Component;
};

// The look of the info points in each state, and the fade times.
class mdlInfoPointsGlobalSetting : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(InfoPointsGlobalSetting)
    Q_PROPERTY(QColor circleColorNormal MEMBER CircleColorNormal)
    Q_PROPERTY(QColor circleColorHover MEMBER CircleColorHover)
    Q_PROPERTY(QColor circleColorPressed MEMBER CircleColorPressed)
    Q_PROPERTY(QColor circleColorActive MEMBER CircleColorActive)
    Q_PROPERTY(QColor circleColorDisabled MEMBER CircleColorDisabled)
    Q_PROPERTY(QColor crosshairColorNormal MEMBER CrosshairColorNormal)
    Q_PROPERTY(QColor crosshairColorHover MEMBER CrosshairColorHover)
    Q_PROPERTY(QColor crosshairColorPressed MEMBER CrosshairColorPressed)
    Q_PROPERTY(QColor crosshairColorActive MEMBER CrosshairColorActive)
    Q_PROPERTY(QColor crosshairColorDisabled MEMBER CrosshairColorDisabled)
    Q_PROPERTY(QColor shadowColorNormal MEMBER ShadowColorNormal)
    Q_PROPERTY(QColor shadowColorHover MEMBER ShadowColorHover)
    Q_PROPERTY(QColor shadowColorPressed MEMBER ShadowColorPressed)
    Q_PROPERTY(QColor shadowColorActive MEMBER ShadowColorActive)
    Q_PROPERTY(QColor shadowColorDisabled MEMBER ShadowColorDisabled)
    Q_PROPERTY(float colorFadeDuration MEMBER ColorFadeDuration)

public:
    using QObject::QObject;

    // By default the circle is white in the normal, hover and pressed states, which therefore look
    // alike until other colours are set.
    QColor CircleColorNormal = QColor::fromRgbF(1, 1, 1, 1);
    QColor CircleColorHover = QColor::fromRgbF(1, 1, 1, 1);
    QColor CircleColorPressed = QColor::fromRgbF(1, 1, 1, 1);
    // Active and disabled swap the two tones: the circle turns grey here and the crosshair below
    // turns white.
    QColor CircleColorActive = QColor::fromRgbF(0.5, 0.5, 0.5, 1);
    QColor CircleColorDisabled = QColor::fromRgbF(0.5, 0.5, 0.5, 1);
    QColor CrosshairColorNormal = QColor::fromRgbF(0.5, 0.5, 0.5, 1);
    QColor CrosshairColorHover = QColor::fromRgbF(0.5, 0.5, 0.5, 1);
    QColor CrosshairColorPressed = QColor::fromRgbF(0.5, 0.5, 0.5, 1);
    QColor CrosshairColorActive = QColor::fromRgbF(1, 1, 1, 1);
    QColor CrosshairColorDisabled = QColor::fromRgbF(1, 1, 1, 1);
    // The shadow is opaque black in all five states, so by default a change of state leaves it as
    // it is.
    QColor ShadowColorNormal = QColor::fromRgbF(0, 0, 0, 1);
    QColor ShadowColorHover = QColor::fromRgbF(0, 0, 0, 1);
    QColor ShadowColorPressed = QColor::fromRgbF(0, 0, 0, 1);
    QColor ShadowColorActive = QColor::fromRgbF(0, 0, 0, 1);
    QColor ShadowColorDisabled = QColor::fromRgbF(0, 0, 0, 1);
    float ColorFadeDuration = 0.1F;
    float TextureFadeDuration = 0.05F;
};

} // namespace pneumora
