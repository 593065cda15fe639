#pragma once

// The small interfaces through which the settings model and the simulator facade reach the parts built
// beside them: the breath engine, the patient model, the data bus, the mode controllers, preferences,
// rights, translations and the alarm tones. Each part implements its interface; a missing part is a null
// pointer, which the callers treat as "not there" (the documented fallbacks).

#include "AlarmID.h"
#include "Feature.h"
#include "VentModeID.h"
#include "VentilatorParameterType.h"
#include "VentilatorSettingKinds.h"

#include <QString>
#include <array>
#include <string_view>
#include <vector>

namespace pneumora {

// The breath controller as the settings side sees it.
class IBreathEngine {
public:
    virtual ~IBreathEngine() = default;
    // Breaths counted since the last reset of the controller.
    virtual int breathCount() const = 0;
    // The inspiratory control pressure of the current breath (cmH2O above PEEP).
    virtual float inspiratoryControlPressure() const = 0;
    // Reload the control values from the settings at the next inspiration start.
    virtual void requestReloadControls() = 0;
    // Reload them now (hypothetical limit queries in standby).
    virtual void reloadControlValues() = 0;
    virtual void resetModeTimer() = 0;
    virtual void enterStandby() = 0;
    virtual void resetData() = 0;
    virtual void resetModelState() = 0;
    virtual void markApneaOutputsInvalid() = 0;
};

// The patient model: ideal body weight, gender and height.
class IPatientModel {
public:
    virtual ~IPatientModel() = default;
    virtual float idealBodyWeight() const = 0;
    virtual void setGender(int gender) = 0;                                   // 0 male, 1 female
    virtual void setHeight(mdlVentilatorParameterType type, float value) = 0; // Height_cm or Height_inch
    virtual void setHeightUnitInch(bool inch) = 0;
    virtual bool isPatientActive() const = 0;
    virtual float customIdealBodyWeight(mdlVentilatorParameterType heightType, float height,
                                        int gender) const = 0;
};

// The patient model library's per-parameter read (for property publication).
class IPatientParameters {
public:
    virtual ~IPatientParameters() = default;
    virtual float parameterValue(std::string_view name) const = 0;
};

// The data bus read side.
class IDataBusReader {
public:
    virtual ~IDataBusReader() = default;
    virtual float patientOutput(int output) const = 0; // channel Patient, 0..97
    virtual float value(int channel, int slot) const = 0;
    // Channel Graph by curve (the bus maps a curve to its slot; 0 for curves without one).
    virtual float curveValue(int curve) const = 0;
    virtual float curveTime() const = 0; // Graph slot Time, ms
    // The newest sample of the ring buffer by curve; throws when the buffer is empty.
    virtual float loopValue(int curve) const = 0;
    virtual int ventilatorStatus() const = 0; // channel VentilatorStatus as mdlState
};

// What the adaptive mode's target graph reads of the closed-loop controller: the axis maxima, the target
// and the patient's current point (rate in 1/min, volume in ml), the protection box and the curve of the
// target minute volume. No target is -1000000 in both values, no current point -10000 in both.
class ITargetGraphStatus {
public:
    virtual ~ITargetGraphStatus() = default;
    virtual float rateAxisMax() const = 0;
    virtual float volumeAxisMax() const = 0;
    virtual QString rateAxisMaxText() const = 0;
    virtual QString volumeAxisMaxText() const = 0;
    virtual float targetRate() const = 0;
    virtual float targetVolume() const = 0;
    virtual float actualRate() const = 0;
    virtual float actualVolume() const = 0;
    virtual void protectionLimits(float& minRate, float& maxRate, float& minVolume,
                                  float& maxVolume) const = 0;
    virtual QString targetMinuteVolumeText() const = 0;
    // The curve's (rate, volume) points in order, into a list the caller keeps.
    virtual void targetMinuteVolumeCurve(std::vector<std::array<float, 2>>& points) const = 0;
};

// The closed-loop controller front end as the mode controller and the carry-over rules use it.
class IClosedLoopController {
public:
    virtual ~IClosedLoopController() = default;
    virtual void start() = 0;
    virtual void sleep() = 0;
    virtual bool parametersLoaded() const = 0;
    virtual float outputRate() const = 0;
    virtual float outputInspirationToExpiration() const = 0; // plain ratio
    virtual float outputInspiratoryPressure() const = 0;
    virtual float outputTargetVolume() const = 0;
    virtual int state() const = 0; // AKRL_State; 0 idle
    // The target graph's view of the controller, where it has one.
    virtual const ITargetGraphStatus* targetGraphStatus() const { return nullptr; }
};

// The adaptive pressure controller of the volume-targeted pressure modes.
class IAdaptivePressureController {
public:
    virtual ~IAdaptivePressureController() = default;
    virtual void start() = 0;
    virtual void setActive(bool active) = 0;
};

// The ventilator-profile preferences the settings side reads.
class IVentilatorPreferences {
public:
    virtual ~IVentilatorPreferences() = default;
    virtual SimulatorPreferences displaySettings() const = 0;
};

// The user's mode and feature rights.
class IUserRights {
public:
    virtual ~IUserRights() = default;
    virtual bool isModeEnabled(VentModeID mode) const = 0;
    virtual bool isModeActive(VentModeID mode, bool patientActive) const = 0;
    virtual bool isFeatureEnabled(mdlFeature feature) const = 0;
};

// Ventilator-screen translations by text id.
class ITranslations {
public:
    virtual ~ITranslations() = default;
    virtual QString translatedText(int languageId) const = 0;
};

class IAlarmSoundPlayer {
public:
    virtual ~IAlarmSoundPlayer() = default;
    virtual void startAlarmSound(mdlAlarmSeverity severity) = 0;
    virtual void stopAlarmSound() = 0;
};

// The pressure-volume maneuver controller.
class IManeuverController {
public:
    virtual ~IManeuverController() = default;
    virtual void setKeepEndPeep(bool keep) = 0;
    virtual void loadSettingsAndRecompute() = 0;
    virtual float maneuverTime() const = 0;
    // The waits before and after the sweep at the patient's present time constant, in seconds.
    virtual float waitTime() const = 0;
    virtual float capturedValue(int curve) const = 0;
    virtual std::vector<float> capturedCurve(int curve) const = 0;
    virtual std::vector<float> inflectionResults() const = 0; // LIP, UIP, PDR as stored
    virtual float peepVolume() const = 0;
};

// Named events of the breath state machine and the named mode-change event ("CHANGEMODE").
class INamedEventSender {
public:
    virtual ~INamedEventSender() = default;
    virtual void sendNamedEvent(const QString& name) = 0;
    virtual void sendModeEvent(const QString& name, VentModeID mode) = 0;
};

} // namespace pneumora
