// The units in which the ventilator and the patient speak to each other, as small types, so that a value
// keeps its unit by name from the breath controller to the lung: a PEEP is a `units::CmH2O` all the way.
// C++ only; the C interface passes plain floats in these units. A unit type only carries its value: the
// arithmetic is done on `value`, in the precision of the side that owns it, so wrapping a value changes
// no result.
#ifndef PATIENT_UNITS_H
#define PATIENT_UNITS_H

#ifdef __cplusplus

namespace units {

template <typename Unit> struct Quantity {
    double value = 0;

    constexpr Quantity() = default;
    constexpr explicit Quantity(double v)
        : value(v) {}

    constexpr bool operator==(const Quantity&) const = default;
    // The value in the precision of the C interface.
    constexpr float asFloat() const { return static_cast<float>(value); }
};

using CmH2O = Quantity<struct CmH2OUnit>;     // pressure
using MmHg = Quantity<struct MmHgUnit>;       // partial pressure of a gas
using Ml = Quantity<struct MlUnit>;           // volume
using MlPerKg = Quantity<struct MlPerKgUnit>; // volume per kg of ideal body weight
using MlPerS = Quantity<struct MlPerSUnit>;   // flow
using PerMin = Quantity<struct PerMinUnit>;   // breaths per minute
using Seconds = Quantity<struct SecondsUnit>; // time

} // namespace units

#endif

#endif
