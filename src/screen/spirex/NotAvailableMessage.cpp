#include "NotAvailableMessage.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QObject>

namespace pneumora {

namespace {
Q_LOGGING_CATEGORY(messageLog, "pneumora.screen")
}

void showNotAvailableMessage(QObject* userMessageManager) {
    if (userMessageManager == nullptr) {
        return;
    }
    // The screen's component spells it with a capital; a QML object cannot, so either name is taken.
    if (!QMetaObject::invokeMethod(userMessageManager, "ShowNotAvailableMessage") &&
        !QMetaObject::invokeMethod(userMessageManager, "showNotAvailableMessage")) {
        qCWarning(messageLog) << userMessageManager << "cannot show the not-available message";
    }
}

} // namespace pneumora
