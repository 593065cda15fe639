#pragma once

#include "Event.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QJSEngine;
class QQmlEngine;

namespace platform {

class NavigationView;

// The one channel of named navigation events of a run ("EntryStandby", "StartFSM", and the empty
// name too). Sending is synchronous and re-entrant: every listener has run when send() returns, and a
// listener may send again, which is delivered at once, inside. Listeners run in the order they started
// listening, whether they listen to one name or to all; one that stops listening during a send is not
// called any more. A listener that throws ends that send; the error is logged and goes no further.
// The channel also carries the views' shown and hidden messages.
//
// The channel that exists is `current()`; QML reaches it as the singleton `Navigation`, which makes one
// (owned by the engine) when the run has none yet.
class NavigationChannel : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("NavigationView.h")
    QML_NAMED_ELEMENT(Navigation)
    QML_SINGLETON

public:
    using ListenerId = Event<const QString&>::SubscriptionId;

    // No default: QML would make its own instance with it instead of asking create().
    explicit NavigationChannel(QObject* parent);
    ~NavigationChannel() override;

    static NavigationChannel* current();
    static NavigationChannel* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    Q_INVOKABLE void send(const QString& name);

    // Listens to one name; guard ends the listening when it is destroyed.
    ListenerId listen(const QString& name, std::function<void()> call, const QObject* guard = nullptr);
    // Listens to every name.
    ListenerId listenAll(std::function<void(const QString&)> call, const QObject* guard = nullptr);
    void stopListening(ListenerId id) { m_events.unsubscribe(id); }

    // A view became shown (true) or hidden (false): raised once per real change.
    Event<NavigationView*, bool> viewChanged;
    void announceView(NavigationView* view, bool shown);

Q_SIGNALS:
    // For QML: after the listeners, the name that was sent.
    void sent(const QString& name);
    void viewShown(platform::NavigationView* view);
    void viewHidden(platform::NavigationView* view);

private:
    Event<const QString&> m_events;
};

} // namespace platform
