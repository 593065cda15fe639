#pragma once

namespace pneumora {

// The patient conditions of the closed-loop set-up, in the order in which the closed-loop library takes
// them. The `Patient_Condition` setting holds them as bits (see Selectors).
struct PatientConditions {
    bool Ards = false;
    bool ChronicHypercapnia = false; // listed as COPD on the set-up wizard
    bool BrainInjury = false;

    friend bool operator==(const PatientConditions&, const PatientConditions&) = default;
};

} // namespace pneumora
