// Body size from the current height and gender: ideal body weight (the ventilator's own formula, so that
// volumes per kilogram agree with the screen) and body surface area.
#pragma once

namespace patient {

// Height in cm; gender 0 male, 1 female. Returns kg.
double idealBodyWeight(double heightCm, int gender);

// Mosteller's formula, m², from height in cm and weight in kg.
double bodySurfaceArea(double heightCm, double weightKg);

// Minute-volume factor of the adaptive modes: 1 above 30 kg, more for small children.
double minuteVolumeFactor(double idealWeightKg);

} // namespace patient
