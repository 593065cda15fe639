#pragma once

#include "TargetGraphModels.h"
#include "VentilatorParameterPanelData.h"
#include "mdlAKRLController.h"

#include <vector>

namespace pneumora {

// Stand-ins for the closed-loop screens' models, with values set by hand and fixed example tables, to
// look at the screens without a simulation. Nothing in the application creates them.

struct AutoviaModelMock {
    float SpO2 = 95.0F;
    float PetCO2 = 40.0F;
    float Peep = 8.0F;
    float PPeak = 20.0F;
    int AutoviaState = static_cast<int>(AKRL_State::running);
    bool IsCO2EliminationSpontBased = false;
    SBT_State SBTState = SBT_State::idle;
    SBT_Status SBTStatus;
    static float ConvertedPetCO2() { return 0.0F; }
    static bool IsPetCO2KPa() { return false; }
    void ManualStartSBT() {}
    void ManualStopSBT() {}
};

// Four rows of PEEP levels with very-low, low and high SpO2 limits (fractions) moved by the shift (in
// percentage points), and four PEEP/FiO2 pairs each way.
struct OxygenationGraphModelMock {
    OxygenationGraphMode Mode = OxygenationGraphMode::Peep;
    float Oxygen = 40.0F;
    float MinVol = 100.0F;
    float PeepLowLimit = 5.0F;
    float PeepHighLimit = 15.0F;
    float OxygenLowLimit = 21.0F;
    float TargetShift = 0.0F;

    std::vector<float> SpO2PeepLevelsBuffer() const;
    std::vector<float> SpO2LimitsBuffer() const;
    std::vector<float> PefiosIncBuffer() const;
    std::vector<float> PefiosDecBuffer() const;
    static int PefiosIncBufferLength() { return 4; }
    static int PefiosDecBufferLength() { return 4; }
};

// The same held as data of its own, as a scene would keep it.
struct OxygenationGraphModelMockAsset {
    OxygenationGraphModelMock Values;
};

// Four rows of peak-pressure levels with low and high PetCO2 limits (mmHg) moved by the shift.
struct CO2EliminationGraphModelMock {
    float PPeakHighLimit = 35.0F;
    float PAlarm = 45.0F;
    float TargetShift = 0.0F;

    static float PPeakLowLimit() { return 0.0F; }
    std::vector<float> CO2PPeakLevelsBuffer() const;
    std::vector<float> CO2LimitsBuffer() const;
};

struct SpontModelMock {
    float Spont = 0.0F;
    float SpontLowerThreshold = 12.0F;
    float SpontUpperThreshold = 25.0F;
    void Clear() {}
};

// All-zero records for the alarm limits, PEEP and the closed loop's mode settings.
struct MockVentilatorParametersDebugModel {
    VentilatorParameterMap VentilatorParametersWithPanelData() const;
};

} // namespace pneumora
