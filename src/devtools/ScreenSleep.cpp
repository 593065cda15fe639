/*
 * Asks the session bus's screen-saver service to hold off sleep and later takes the request back.
 * setNeverSleep() records the wish in never_, then calls inhibit() or release(). The answer to an
 * inhibit arrives asynchronously with a cookie that release() needs, so the reply handler checks
 * the wish again as it stands by then.
 */
#include "ScreenSleep.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace pneumora {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// Only a bus the session names: asking for one otherwise may start a bus daemon of its own.
bool hasSessionBus() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
           QDBusConnection::sessionBus().isConnected();
}

} // namespace

ScreenSleep::ScreenSleep(QObject* parent)
    : QObject(parent) {}

ScreenSleep::~ScreenSleep() {
    never_ = false;
    release();
}

void ScreenSleep::setNeverSleep(bool never) {
    if (never == never_) {
        return;
    }
    never_ = never;
    if (never) {
        inhibit();
    } else {
        release();
    }
}

void ScreenSleep::inhibit() {
    // One request at a time, because cookie_ has room for one. Switching off and on again before
    // the answer therefore reuses the request already under way.
    if (pending_ || cookie_ != 0 || !hasSessionBus()) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Inhibit"));
    call << QStringLiteral("Pneumora") << QStringLiteral("Simulation running");
    pending_ = true;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        // Cleared before the error check, so that a later setNeverSleep(true) can ask again after
        // a failure.
        pending_ = false;
        const QDBusPendingReply<uint> reply = *done;
        if (reply.isError()) {
            return; // no screen saver on this bus
        }
        cookie_ = reply.value();
        if (!never_) {
            release(); // released while the answer was on its way
        }
    });
}

void ScreenSleep::release() {
    // While an answer is pending the cookie is still 0: nothing is sent here and the reply handler
    // does the release instead.
    if (cookie_ == 0 || !hasSessionBus()) {
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("UnInhibit"));
    call << cookie_;
    QDBusConnection::sessionBus().send(call);
    cookie_ = 0;
}

} // namespace pneumora
