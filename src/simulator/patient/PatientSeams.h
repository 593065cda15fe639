#pragma once

// The small interfaces through which the patient data and the scenario manager reach the parts built
// beside them: the breath controller's output arrays and the settings and simulator side. A missing part
// is a null pointer; the callers then skip what it would have done.

#include "PatientBody.h"
#include "VentModeID.h"

#include <memory>
#include <string>
#include <vector>

namespace pneumora {

// The 98 model outputs of a breath, shared by reference with the data bus's patient channel.
using mdlModelOutputArray = std::vector<float>;

// The breath controller's outputs of the patient library, as the patient side fills and reads them.
class IBreathOutputs {
public:
    virtual ~IBreathOutputs() = default;
    // Fresh arrays: every model output invalid, the outputs not ready, the sample time 0.
    virtual void ResetOutputs() = 0;
    virtual std::shared_ptr<mdlModelOutputArray> ModelOutputs() = 0;
    virtual float* AutoSetOutputs() = 0; // 10
    virtual float* SpontOutputs() = 0;   // 10
    virtual float* ApneaOutputs() = 0;   // 9
    // Converts fresh outputs as at every breath start (units of the screens).
    virtual void UpdateOutputsPerBreath() = 0;
};

// The settings model and the screens, as the patient data writes to them.
class IPatientSettings {
public:
    virtual ~IPatientSettings() = default;
    virtual bool IsOnStandby() const = 0;
    // Writes Height_cm, Height_inch, Gender and IBW into the current settings and tells the screens.
    virtual void WritePatientSettings(float heightCm, float heightInch, mdlGender gender, float ibw) = 0;
    // The ideal body weight changed: the IBW script variable follows, and in standby before the first
    // breath the IBW-dependent settings take their defaults.
    virtual void UpdateParametersOnIBWChange() = 0;
};

// What applying a scenario reaches on the simulator side.
class IScenarioSimulator {
public:
    virtual ~IScenarioSimulator() = default;
    // The closed-loop controller, when running, starts over.
    virtual void RestartClosedLoop() = 0;
    // A global variable of the definition data's expressions ("IBW").
    virtual void SetGlobalParameter(const std::string& name, float value) = 0;
    // The facade publishes the changed model outputs.
    virtual void PublishModelOutputs() = 0;
    // The facade's settings-changed and mode-change events.
    virtual void RaiseSettingsChanged() = 0;
    virtual void RaiseModeChanged() = 0;
};

} // namespace pneumora
