#pragma once

#include "CorvaneLibraryModel.h"
#include "GraphGeometry.h"

namespace pneumora {

// The library's threshold tables as limit curves over their levels.
struct SpO2LimitCurves {
    Polyline veryLow; // (SpO2 %, PEEP)
    Polyline low;
    Polyline high;
};
struct CO2LimitCurves {
    Polyline low; // (PetCO2 mmHg, Ppeak)
    Polyline high;
};

SpO2LimitCurves SpO2Curves(const CorvaneLibraryModel& library);
CO2LimitCurves CO2Curves(const CorvaneLibraryModel& library);
// (PEEP, FiO2 %) of the rising and the falling PEEP/FiO2 table.
Polyline PefiosIncCurve(const CorvaneLibraryModel& library);
Polyline PefiosDecCurve(const CorvaneLibraryModel& library);

} // namespace pneumora
