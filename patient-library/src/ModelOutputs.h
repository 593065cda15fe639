// Fills the caller's output arrays from the patient: the 98 per-breath values in the units the
// application reads, the ten spontaneous-breathing values and the nine apnea values. Every element is
// rewritten on every call and none is ever non-finite.
#pragma once

#include "Patient.h"

namespace patient {

void writeModelOutputs(Patient& patient, double scenarioSeconds, float* out);
void writeSpontaneousOutputs(Patient& patient, float* out);
void writeApneaOutputs(Patient& patient, float* out);

// Replaces non-finite values, so that nothing unusable leaves the library.
void sanitizeOutputs(float* out, std::size_t count, float fallback);

} // namespace patient
