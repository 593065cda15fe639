/*
 * Delivers named events to C++ listeners through one shared event and then to QML through signals.
 * The first channel constructed registers itself as the current one, which create() hands to QML
 * or makes on demand.
 */
#include "NavigationChannel.h"

#include "GuardedCall.h"
#include "NavigationView.h"

#include <QQmlEngine>

namespace platform {

namespace {
NavigationChannel* currentChannel = nullptr;
}

NavigationChannel::NavigationChannel(QObject* parent)
    : QObject(parent) {
    if (currentChannel == nullptr) {
        currentChannel = this;
    }
}

NavigationChannel::~NavigationChannel() {
    // A further channel never became the current one, so destroying it must not clear the pointer.
    if (currentChannel == this) {
        currentChannel = nullptr;
    }
}

NavigationChannel* NavigationChannel::current() {
    return currentChannel;
}

NavigationChannel* NavigationChannel::create(QQmlEngine* engine, QJSEngine* scriptEngine) {
    Q_UNUSED(scriptEngine)
    if (currentChannel != nullptr) {
        // Without this the QML engine could take ownership of a channel it did not make and delete
        // it.
        QJSEngine::setObjectOwnership(currentChannel, QJSEngine::CppOwnership);
        return currentChannel;
    }
    return new NavigationChannel(engine);
}

void NavigationChannel::send(const QString& name) {
    // Sends come from clicks and QML handlers: a failing listener is logged here, not thrown into Qt.
    runGuarded("navigation event", this, [this, &name] {
        // An exception that leaves raise() skips the signal below, so QML does not hear of that
        // send.
        m_events.raise(name);
        Q_EMIT sent(name);
    });
}

NavigationChannel::ListenerId NavigationChannel::listen(const QString& name, std::function<void()> call,
                                                        const QObject* guard) {
    // Named listeners join the same list as listenAll() and filter by name on each send, which
    // keeps one common order among them.
    return m_events.subscribe(
        [name, call = std::move(call)](const QString& sentName) {
            if (sentName == name) {
                call();
            }
        },
        guard);
}

NavigationChannel::ListenerId NavigationChannel::listenAll(std::function<void(const QString&)> call,
                                                           const QObject* guard) {
    return m_events.subscribe(std::move(call), guard);
}

void NavigationChannel::announceView(NavigationView* view, bool shown) {
    // C++ subscribers hear of the change before QML does.
    viewChanged.raise(view, shown);
    if (shown) {
        Q_EMIT viewShown(view);
    } else {
        Q_EMIT viewHidden(view);
    }
}

} // namespace platform
