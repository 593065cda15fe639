#pragma once

#include <QString>

namespace pneumora {

// Payload of PatientConditionChanged, which analytics reports: the chosen condition's name and its index
// in the patient panel's list.
struct PatientConditionChangedPayload {
    QString name;
    int index = 0;

    friend bool operator==(const PatientConditionChangedPayload&,
                           const PatientConditionChangedPayload&) = default;
};

} // namespace pneumora
