/*
 * Ties a name on the current navigation channel to changes of view. Enabling the component
 * registers a callback there, disabling takes it back, and renaming it while it runs does both in
 * turn. When the name arrives, receive() works through the two lists and lets each view do its own
 * animation.
 */
#include "NavigationEvent.h"

#include "NavigationView.h"

#include <QLoggingCategory>

namespace platform {

Q_LOGGING_CATEGORY(navigationLog, "pneumora.ui.navigation")

NavigationEvent::NavigationEvent(QObject* parent)
    : Component(parent) {}

void NavigationEvent::setName(const QString& name) {
    if (m_name == name) {
        return;
    }
    m_name = name;
    // The channel was given the old name when listening began, so a running component has to
    // register again to hear the new one. A stopped one picks the name up in onEnabled().
    if (isRunning()) {
        stop();
        listen();
    }
    Q_EMIT nameChanged();
}

void NavigationEvent::setShowList(const QVariantList& views) {
    m_show = views;
    Q_EMIT showListChanged();
}

void NavigationEvent::setHideList(const QVariantList& views) {
    m_hide = views;
    Q_EMIT hideListChanged();
}

void NavigationEvent::setInstant(bool instant) {
    if (m_instant != instant) {
        m_instant = instant;
        Q_EMIT instantChanged();
    }
}

void NavigationEvent::onEnabled() {
    listen();
}

void NavigationEvent::onDisabled() {
    stop();
}

void NavigationEvent::listen() {
    m_channel = NavigationChannel::current();
    if (m_channel == nullptr) {
        qCWarning(navigationLog) << "No navigation channel for" << m_name;
        return;
    }
    m_listener = m_channel->listen(
        m_name, [this] { receive(); }, this);
}

void NavigationEvent::stop() {
    // The stored pointer is only compared here and is used only when it is still the current
    // channel. If the channel has been replaced, the old one is not touched and just the local
    // state is cleared.
    if (m_channel != nullptr && m_channel == NavigationChannel::current()) {
        m_channel->stopListening(m_listener);
    }
    m_channel = nullptr;
    m_listener = 0;
}

void NavigationEvent::receive() {
    // Hiding comes first, so a view that stands in both lists ends up shown.
    showViews(m_hide, false, m_instant);
    showViews(m_show, true, m_instant);
    Q_EMIT received();
}

void NavigationEvent::showViews(const QVariantList& views, bool show, bool instant) {
    for (const QVariant& entry : views) {
        NavigationView* view = NavigationView::of(entry.value<QObject*>());
        if (view == nullptr) {
            qCWarning(navigationLog) << "Not a view:" << entry;
            continue;
        }
        if (show) {
            view->show(instant);
        } else {
            view->hide(instant);
        }
    }
}

} // namespace platform
