#pragma once

#include "Component.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Input;
}

namespace pneumora {

// Debugging aids that scenes may hold; no scene does.

// Paints its five panels with one background colour when it starts.
class DebugUtility : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(DebugUtility)
    Q_PROPERTY(QList<QQuickItem*> containers MEMBER containers)
    Q_PROPERTY(QColor background MEMBER BackGround)

public:
    using platform::Component::Component;
    QList<QQuickItem*> containers; // top, down, left, right, centre
    // Set as (32, 36, 32, 1) on the 0..1 scale, which reads as white.
    QColor BackGround = QColor::fromRgbF(1, 1, 1, 1);

protected:
    void onStarted() override;
};

// Writes a frame counter to the log every frame, and values handed to it.
class LogValue : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(LogValue)

public:
    using platform::Component::Component;
    Q_INVOKABLE void LogFloatValue(float value);

protected:
    void onUpdate(double seconds) override;

private:
    int _frameCounter = 0;
};

// A stand-in for an authorisation check: Allow runs its actions, Process and Deny do nothing.
class mdlUserAuth : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(UserAuth)

public:
    using platform::Component::Component;
    Q_INVOKABLE void Process() {}
    Q_INVOKABLE void Allow() { Q_EMIT toExecuteIfAllowed(); }
    Q_INVOKABLE void Deny() {}

Q_SIGNALS:
    void toExecuteIfAllowed();
    void toExecuteIfDenied();
};

} // namespace pneumora
