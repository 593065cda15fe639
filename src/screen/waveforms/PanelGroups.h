#pragma once

#include "Component.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A marker on a loop panel; it has no fields and does nothing.
class mdlLoopGroup : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(LoopGroup)

public:
    using platform::Component::Component;
};

// A list of curves carried beside a waveform panel's group; nothing reads it and it does nothing when
// enabled or disabled.
class mdlCurveGroupLoader : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CurveGroupLoader)
    Q_PROPERTY(QObject* curveGroup MEMBER CurveGroup)
    Q_PROPERTY(QList<int> addCurveList MEMBER AddCurveList)

public:
    using platform::Component::Component;

    QObject* CurveGroup = nullptr;
    QList<int> AddCurveList;
};

} // namespace pneumora
