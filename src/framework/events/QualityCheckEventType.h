/*
 * Numbers the connection-quality events for C++ and QML; the alias at the end spares C++ code the
 * inner namespace that QML registration needs.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace QualityCheckEvents {
Q_NAMESPACE
QML_NAMED_ELEMENT(QualityCheckEvents)

// Connection quality.
enum class QualityCheckEventType : quint8 {
    None = 0,
    UPDATE_CONNECTION_QUALITY = 1,
};
Q_ENUM_NS(QualityCheckEventType)

} // namespace QualityCheckEvents

using QualityCheckEventType = QualityCheckEvents::QualityCheckEventType;

} // namespace pneumora
