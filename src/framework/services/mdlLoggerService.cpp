/*
 * Passes messages to Qt's message handler; noquote keeps QDebug from quoting and escaping the
 * text.
 */
#include "mdlLoggerService.h"

#include <QDebug>

namespace pneumora {

void mdlLoggerService::Log(const QString& message) {
    qInfo().noquote() << message;
}

void mdlLoggerService::LogError(const QString& message) {
    qCritical().noquote() << message;
}

void mdlLoggerService::LogWarning(const QString& message) {
    qWarning().noquote() << message;
}

} // namespace pneumora
