/*
 * Links the clicked signal of the component's scene object to navigate() while the component is
 * enabled. The signal is looked up by name at run time, so the button's type need not be known
 * here. A click first sends the event over the current NavigationChannel, then hides and shows the
 * listed views.
 */
#include "NavigationButton.h"

#include "NavigationChannel.h"
#include "NavigationEvent.h"

#include <QLoggingCategory>
#include <QMetaMethod>

namespace platform {

Q_LOGGING_CATEGORY(navigationButtonLog, "pneumora.ui.navigation")

namespace {

// The object's clicked signal, whatever its arguments (widgets have none, document elements one).
QMetaMethod clickedSignal(const QObject& object) {
    const QMetaObject* meta = object.metaObject();
    // Starting at 0 includes the methods of the base classes, so an inherited clicked signal is
    // found too.
    for (int index = 0; index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() == QMetaMethod::Signal && method.name() == "clicked") {
            return method;
        }
    }
    return {};
}

} // namespace

NavigationButton::NavigationButton(QObject* parent)
    : Component(parent) {}

void NavigationButton::setEvent(const QString& event) {
    // Set before the comparison: assigning "" to a fresh component changes no value, yet clicks
    // must then send the empty name.
    m_sendsEvent = true;
    if (m_event != event) {
        m_event = event;
        Q_EMIT eventChanged();
    }
}

void NavigationButton::setShowList(const QVariantList& views) {
    m_show = views;
    Q_EMIT showListChanged();
}

void NavigationButton::setHideList(const QVariantList& views) {
    m_hide = views;
    Q_EMIT hideListChanged();
}

void NavigationButton::setInstant(bool instant) {
    if (m_instant != instant) {
        m_instant = instant;
        Q_EMIT instantChanged();
    }
}

void NavigationButton::onEnabled() {
    QObject* button = sceneObject();
    const QMetaMethod signal = button ? clickedSignal(*button) : QMetaMethod();
    if (!signal.isValid()) {
        qCWarning(navigationButtonLog)
            << "A navigation button sits on" << button << "which has no clicked signal";
        return;
    }
    // Looked up by its text signature, so renaming navigate() or giving it parameters would still
    // compile but break the connection. Taking no arguments lets it fit a clicked signal with any.
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfMethod("navigate()"));
    m_connection = connect(button, signal, this, slot);
}

void NavigationButton::onDisabled() {
    disconnect(m_connection);
}

void NavigationButton::navigate() {
    // QML can call this directly too, without the connection that onDisabled() cuts.
    if (!isRunning()) {
        return;
    }
    if (m_sendsEvent) {
        if (NavigationChannel* channel = NavigationChannel::current()) {
            channel->send(m_event);
        }
    }
    // Hiding comes before showing, so a view in both lists is asked to show last. This happens
    // even when there is no channel.
    NavigationEvent::showViews(m_hide, false, m_instant);
    NavigationEvent::showViews(m_show, true, m_instant);
}

} // namespace platform
