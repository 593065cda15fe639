#pragma once

#include "Component.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// An id tag on a scene object, without behaviour.
class MarkerComponent : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString markerId MEMBER _id NOTIFY markerIdChanged)

public:
    explicit MarkerComponent(QObject* parent = nullptr)
        : platform::Component(parent) {}

    QString ID() const { return _id; }

Q_SIGNALS:
    void markerIdChanged();

private:
    QString _id;
};

} // namespace pneumora
