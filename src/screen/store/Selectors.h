#pragma once

#include "CircleButtonEventMode.h"
#include "MainState.h"
#include "PatientConditions.h"

#include <array>
#include <cstdint>
#include <functional>

namespace pneumora {

// Static readers of a MainState. The parameter readers read the staged PanelValues while the store stages
// edits (ButtonEventMode is not VentilatorParameter), for every caller alike, and the live
// VentilatorParameters otherwise. A missing record is a StoreUsageError.
class Selectors {
public:
    using ValueSelector = std::function<float(const MainState&)>;
    using ConditionsSelector = std::function<PatientConditions(const MainState&)>;

    static float GetParameterValue(const MainState& state, mdlVentilatorParameterType type);
    static float GetParameterMinValue(const MainState& state, mdlVentilatorParameterType type);
    static float GetParameterMaxValue(const MainState& state, mdlVentilatorParameterType type);
    static float GetParameterResolution(const MainState& state, mdlVentilatorParameterType type);
    static CircleButtonEventMode GetButtonEventMode(const MainState& state);
    // Always from the live settings.
    static float GetPeepModeVentilatorParameter(const MainState& state);

    static PatientConditions GetPatientConditions(const MainState& state);
    // The same conditions as 1 and 0.
    static std::array<std::int16_t, 3> GetPatientConditionsShort(const MainState& state);

    static ValueSelector GetParameterValueSelector(mdlVentilatorParameterType type);
    static const ConditionsSelector& GetPatientConditionsSelector();
};

} // namespace pneumora
