#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace PatientTooltips {
Q_NAMESPACE
QML_NAMED_ELEMENT(PatientTooltips)

// The patient panel's tooltips, the key of their settings. The numbers are data.
enum class PatientTooltipType : qint32 {
    None = 0,
    PATIENT_TYPE = 1,
    PATIENT_GENDER = 2,
    PATIENT_HEIGHT = 3,
    PATIENT_CONDITION = 4,
    PATIENT_RESISTANCE = 5,
    PATIENT_COMPLIANCE = 6,
    PATIENT_METABOLISM = 7,
    PATIENT_ACTIVITY = 8,
};
Q_ENUM_NS(PatientTooltipType)

} // namespace PatientTooltips

using PatientTooltipType = PatientTooltips::PatientTooltipType;

} // namespace pneumora
