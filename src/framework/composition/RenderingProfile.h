#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// One look of a 3D scene: the values its scene environment takes (antialiasing, ambient occlusion,
// effects), by property name, authored with the scene.
class RenderingProfile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap values MEMBER values NOTIFY valuesChanged)

public:
    using QObject::QObject;

    QVariantMap values;

    // Writes every value into the environment; a name the environment lacks is reported and skipped.
    void ApplyTo(QObject* environment) const;

Q_SIGNALS:
    void valuesChanged();
};

} // namespace pneumora
