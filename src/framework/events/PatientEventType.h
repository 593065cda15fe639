/*
 * Numbers the patient events in one byte and registers them with Qt's meta-object system, so QML
 * can name them too.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace PatientEvents {
Q_NAMESPACE
QML_NAMED_ELEMENT(PatientEvents)

// Patient activity.
enum class PatientEventType : quint8 {
    None = 0,
    ACTIVITY_SWITCHED = 1,
};
Q_ENUM_NS(PatientEventType)

} // namespace PatientEvents

using PatientEventType = PatientEvents::PatientEventType;

} // namespace pneumora
