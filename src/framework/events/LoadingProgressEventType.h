#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace LoadingProgressEvents {
Q_NAMESPACE
QML_NAMED_ELEMENT(LoadingProgressEvents)

// The loading screen's title, status, picture and progress (percent).
enum class LoadingProgressEventType : quint8 {
    None = 0,
    UPDATE_TITLE = 1,
    UPDATE_STATUS = 2,
    UPDATE_IMAGE = 3,
    UPDATE_PROGRESS = 4,
};
Q_ENUM_NS(LoadingProgressEventType)

} // namespace LoadingProgressEvents

using LoadingProgressEventType = LoadingProgressEvents::LoadingProgressEventType;

} // namespace pneumora
