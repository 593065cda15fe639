#pragma once

#include "VentCurveID.h"
#include "VentilatorParameterType.h"

#include <array>
#include <vector>

namespace pneumora {

class mdlBackBoneVentilator;

// One recorded point of the pressure-volume maneuver.
struct PVPoint {
    float time = 0.0F; // ms of phase time
    float Pressure = 0.0F;
    float Volume = 0.0F;
    float Peso = 0.0F;
    float Flow = 0.0F; // l/min
    float Ptp = 0.0F;
    float DV = 0.0F;
};

// The pressure-volume maneuver's settings, its recorded points and their analysis: the lower and upper
// inflection points of the inflation limb (LIP, UIP), the point of maximal curvature of the deflation limb
// (PDR), the volume difference between the limbs (DV) and the volume recruited at PEEP (VPeep).
class mdlSpirexController {
public:
    static constexpr float INVALID_VALUE = -10000.0F;

    explicit mdlSpirexController(mdlBackBoneVentilator& breathController);

    // A maneuver setting changed (Ptop, End_PEEP, Pstart, Ramp_speed, Tpause).
    void UpdateParameters(mdlVentilatorParameterType type, float value);
    void LoadAllData();
    void UpdateManueverTime();
    void Init(float time);
    float GetWaitTimeBeforeManeuver() const;
    float GetWaitTimeAfterManeuver() const;
    void WriteData(float t, float paw, float volume, float peso, float flow, float ptp);
    void SetMiDPoint(float time) { _midPoint = time; }
    void SetStartInflationTime(float time) { _startInflationTime = time; }
    void Calculation(bool ManueverAborted);
    // Ends a maneuver that is still running as aborted (the breath machine stopped under it).
    void AbortRunning();
    float GetLatestCurveValue(VentCurveID curveID) const;
    std::vector<float> GetCurve(VentCurveID curveID) const;
    // The maneuver screen shows pressure, volume and their difference.
    static constexpr int PAW_VOL_DV = 1;
    int GetCurrentCurveType() const { return PAW_VOL_DV; }

    bool IsRunning = false;
    int RCTimeWaitBeforeManeuver = 10;
    float min_waitTime_before_ms = 6000.0F;
    float max_waitTime_before_ms = 15000.0F;
    int RCTimeWaitAfterManeuver = 3;
    float min_waitTime_after_ms = 4000.0F;
    float max_waitTime_after_ms = 9000.0F;
    std::vector<PVPoint> _rawData;
    float _midPoint = 0.0F;
    float _startInflationTime = 0.0F;
    float lPStart = 0.0F;
    float lPtop = 40.0F;
    float lEndPEEP = 0.0F;
    float TimePause = 0.0F;
    float lRampSpeed = 2.0F;
    bool KeepEndPeep = false;
    float ManeuverTime = 0.0F;
    std::vector<float> DVBuffer;
    float vPeep = 0.0F;
    std::array<float, 3> lip_uip_pdr{};

private:
    float WaitTime(int timeConstants, float shortest, float longest) const;
    void SetAborted();

    mdlBackBoneVentilator& m_breath;
};

namespace spirex {

// Every volume minus the smallest, so that the smallest becomes 0.
std::vector<float> volumeOffset(std::vector<float> volume);
// Removes the hold at the top pressure before the first deflation index; the new first deflation index.
int holdRemoval(std::vector<float>& pressure, std::vector<float>& volume, int firstDeflation);
// The volume difference between the deflation and the inflation limb at equal pressure.
std::vector<float> dvBuffer(const std::vector<float>& pressure, const std::vector<float>& volume,
                            int firstDeflation);
// LIP, UIP and PDR of the fitted limbs, each invalid outside the recorded pressure range.
std::array<float, 3> inflectionPoints(const std::vector<float>& pressure, const std::vector<float>& volume,
                                      int firstDeflation);
// The volume recruited at the PEEP, measured from the start at zero pressure.
float volumeAtPeep(const std::vector<float>& pressure, const std::vector<float>& volume, float startPressure,
                   float peep);

} // namespace spirex

} // namespace pneumora
