/*
 * Finds a button's signal by name at run time and connects it to a relay object, whose slot runs
 * the stored callback under the current frame loop's guard or, without a loop, under a local
 * catch.
 */
#include "ClickRelay.h"

#include "FrameLoop.h"

#include <QDebug>
#include <QMetaMethod>
#include <exception>

namespace pneumora {

ClickRelay::ClickRelay(QObject* button, std::function<void()> action)
    : QObject(button)
    , _action(std::move(action)) {}

ClickRelay* ClickRelay::connectTo(QObject* button, std::function<void()> action) {
    const int signalIndex = button->metaObject()->indexOfSignal("clicked()");
    // indexOfSignal answers -1 for an unknown signature; the caller then gets nullptr and the
    // action is discarded.
    if (signalIndex < 0) {
        qWarning().noquote() << QStringLiteral("%1 has no clicked() signal").arg(button->objectName());
        return nullptr;
    }
    auto* relay = new ClickRelay(button, std::move(action));
    // Both ends are looked up as meta methods because the button is known only as a QObject, which
    // has no clicked member to name.
    const QMetaMethod slot = relay->metaObject()->method(relay->metaObject()->indexOfSlot("relay()"));
    QObject::connect(button, button->metaObject()->method(signalIndex), relay, slot);
    return relay;
}

void ClickRelay::relay() {
    if (platform::FrameLoop* loop = platform::FrameLoop::current()) {
        loop->guard("click", parent(), _action);
        return;
    }
    try {
        _action();
    } catch (const std::exception& error) {
        qCritical().noquote() << QStringLiteral("Click on %1 failed: %2")
                                     .arg(parent()->objectName(), QString::fromUtf8(error.what()));
    }
}

} // namespace pneumora
