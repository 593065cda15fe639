#pragma once

#include "AKRLDebugMirror.h"
#include "ClosedLoopArrays.h"
#include "VentilatorParameterType.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace pneumora {

class mdlBackBoneVentilator;

enum class AKRL_State : int { idle = 0, starting = 1, running = 2 };
enum class SBT_State : int { idle = 0, starting = 1, running = 2 };

// What changed for the target graph.
enum class KRLStatusEvents : int {
    AXIS = 1,
    MINUTEVOLUME = 2,
    PROTECTIONLIMITS = 4,
    TARGET = 8,
    ACTUAL = 16,
    _ANY = 255
};

inline KRLStatusEvents operator|(KRLStatusEvents a, KRLStatusEvents b) {
    return static_cast<KRLStatusEvents>(static_cast<int>(a) | static_cast<int>(b));
}

struct KRLStatusEventsExtension {
    static bool Contains(KRLStatusEvents me, KRLStatusEvents test) {
        return (static_cast<int>(me) & static_cast<int>(test)) != 0;
    }
};

struct SBT_Conditions {
    bool peepNotTooHigh = false;
    bool fiO2NotTooHigh = false;
    bool vtNotTooLow = false;
    bool pinspNotTooHigh = false;
    bool rsbNotTooHigh = false;
    bool rrNotTooHigh = false;
    bool rrSpontNotTooLow = false;
    bool spO2NotTooLow = false;
    bool rrincNotTooHigh = false;
    bool cO2incNotTooHigh = false;
};

// The status of the current or last weaning trial. A copy, as the history keeps it, carries the outcome
// and the stamps but none of the progress values.
class SBT_Status {
public:
    SBT_Status() = default;
    SBT_Status(const SBT_Status& other);
    SBT_Status& operator=(const SBT_Status& other) = default;

    bool fulfilled = false;
    float conditionsMetSince = 0.0F;
    float startingIn = 0.0F;
    float evaluatingSince = 0.0F;
    float runningSince = 0.0F;
    std::int64_t startTimestamp = 0;
    bool startedManually = false;
    std::int64_t stopTimestamp = 0;
    bool stoppedManually = false;
    float totalRunningTime = 0.0F;
    SBT_Conditions conditions;
};

// The target minute volume as a curve of rate (x, 1/min) against tidal volume (y, ml), from the top of
// the volume axis down to a rate of 59.
class AKRLMinVolPlot {
public:
    AKRLMinVolPlot(float minuteVolume_l, float volumeAxisMax_ml);
    bool hasNext() const;
    void next(float& x, float& y);

private:
    float m_volume_ml = 0.0F;
    int m_index = 60;
    float m_x = 0.0F;
    float m_y = 0.0F;
};

// The application side of the adaptive mode and its closed-loop form. The control law lives in the
// patient library; this front end runs the controller's small state machine, calls the law once per
// breath start, hands over the weaning-trial settings, writes the automatically adjusted settings back
// and keeps the weaning-trial status for the screens.
class mdlAKRLController {
public:
    using KRLStatusCallback = std::function<void(mdlAKRLController& sender, KRLStatusEvents events)>;

    explicit mdlAKRLController(mdlBackBoneVentilator& breathController);

    // The controller interface.
    bool start();
    void sleep();
    bool beginInspiration();
    void getSBTInfos();
    bool getControl_PressureLimited() const;
    float getControl_Rate() const;
    float getControl_I2E() const;
    float getControl_Pinsp() const;
    float getControl_VTarget() const;
    void setParam_Plimit(float value);
    void setParam_MinVol(float value);
    float getSpO2() const;
    float getEtCO2() const;
    float getPMax() const;
    AKRL_State GetAKRLState() const { return m_akrl_state; }
    float getOutput(int id) const;
    SBT_State GetSBTState() const { return m_sbt_state; }
    void ManualStartSBT();
    void ManualStopSBT();
    SBT_Status& GetSBTStatus() { return m_sbt_status; }
    void UpdateSBTConfig(int setting, float value);
    // Copies the three arrays into the named mirror after every trial update and settings change.
    void RefreshDebugOutput();
    float GetVCp_insp() const { return getOutput(AKRL_PINSP); }
    float GetTimeUntilInSBTRange() const;

    // The target graph's status.
    float getRateAxisMax() const { return 60.0F; }
    float getVolumeAxisMax() const { return m_krl_volumeAxisMax; }
    void getProtectionLimits(float& minRate, float& maxRate, float& minVolume, float& maxVolume) const;
    float getTargetRate() const { return _krl_targetRate; }
    float getActualRate() const;
    float getTargetVolume() const { return m_krl_targetVolume; }
    float getActualVolume() const;
    float getPinsp() const { return m_krl_pInsp; }
    float getTargetMinuteVolume() const { return m_krl_targetMinuteVolume; }
    AKRLMinVolPlot getTargetMinuteVolumePlot() const;
    QString getRateAxisMaxString() const { return formatRate(getRateAxisMax()); }
    QString getVolumeAxisMaxString() const { return formatVolume(m_krl_volumeAxisMax); }
    QString getTargetRateString() const { return formatRate(_krl_targetRate); }
    QString getActualRateString() const { return formatRate(getActualRate()); }
    QString getTargetVolumeString() const { return formatVolume(m_krl_targetVolume); }
    QString getActualVolumeString() const { return formatVolume(getActualVolume()); }
    QString getPinspString() const;
    QString getTargetMinuteVolumeString() const { return formatMinuteVolume(m_krl_targetMinuteVolume); }
    static QString formatRate(float x);
    static QString formatVolume(float y);
    static QString formatMinuteVolume(float x);

    // Without callers: the inspiratory time of the law's breath (s, and whole s), and the law's volume
    // target written into the VT setting.
    float getControl_Ti() const;
    float GetTi() const;
    void SetParameterForChangeMode();
    // Answered by the screens' own bridge to the library; here they are not implemented.
    [[noreturn]] void isPeepAutoAllowed(bool ards, bool copd, bool braininj) const;
    [[noreturn]] void GetEnum_Thresholds_CO2(float co2Shift) const;
    [[noreturn]] void GetEnum_Thresholds_O2(float o2Shift) const;
    [[noreturn]] void GetEnum_Previous_inc() const;
    [[noreturn]] void GetEnum_Previous_dec() const;

    // Listeners are called at once with every event, then whenever something changes. The id removes one.
    int registerKRLStatusCallback(KRLStatusCallback callback);
    void removeKRLStatusCallback(int id);

    static constexpr std::array<float, 9> KRL_VT_SCALE = {10, 25, 50, 100, 200, 400, 800, 1600, 3200};

    AKRL_State m_akrl_state = AKRL_State::idle;
    SBT_State m_sbt_state = SBT_State::idle;
    bool VentilatorParameterLoaded = false;
    std::vector<float> m_out_akrl = std::vector<float>(AKRL_OUTPUT_ELEMENT_NUM, 0.0F);
    std::vector<float> m_sbt_settings = std::vector<float>(SBT_SET_NUMELEMENTS, 0.0F);
    std::vector<float> m_out_sbt_infos = std::vector<float>(19, 0.0F);
    SBT_Status m_sbt_status;
    float m_param_FiO2 = 0.0F;
    float Pkrllimit = 0.0F;
    bool _forceStartSBT = false;
    bool _forceStopSBT = false;
    SBT_State _prevSbtState = SBT_State::idle;
    float m_krl_volumeAxisMax = 800.0F;
    float m_krl_minRate = 5.0F;
    float m_krl_maxRate = 60.0F;
    float m_krl_minVolume = 0.0F;
    float m_krl_maxVolume = 600.0F;
    float _krl_targetRate = -1000000.0F;
    float m_krl_targetVolume = -1000000.0F;
    float m_krl_targetMinuteVolume = -1000000.0F;
    float m_krl_pInsp = -1000000.0F;
    AKRLDebugMirror debugOutput;

private:
    void HandOverTrialSettings();
    void updateKRLStatus();
    void applyAutoviaAutoAdjustments();
    void WriteSetting(mdlVentilatorParameterType setting, float value, bool announce);
    void UpdateTrialStatus(float libraryState);
    void NotifyListeners(KRLStatusEvents events);
    std::int64_t NowTicks() const;

    mdlBackBoneVentilator& m_breath;
    std::vector<std::pair<int, KRLStatusCallback>> m_krl_callback;
    int m_nextCallbackId = 1;
};

} // namespace pneumora
