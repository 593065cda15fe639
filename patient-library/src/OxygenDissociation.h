// The oxygen dissociation curve of normal adult blood at 37 °C, pH 7.40 (Severinghaus' equation), and
// the blood's oxygen content.
#pragma once

namespace patient {

// Saturation 0..1 from PO2 in mmHg.
double oxygenSaturation(double po2);
double oxygenSaturationSlope(double po2);

// ml O2 per ml blood: bound (capacity ml/ml at full saturation) plus dissolved.
double oxygenContent(double po2, double capacity);

// One Newton step from a guess of PO2 towards the PO2 of a content; converges within a few samples.
double refinePartialPressure(double guess, double content, double capacity);

} // namespace patient
