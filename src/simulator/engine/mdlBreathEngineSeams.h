/*
 * Declares thin adapters that let the scene's settings model, facade, patient and screens use the
 * controllers through abstract interfaces. Each adapter keeps a reference to one controller and
 * owns nothing, so it has to be destroyed no later than that controller. Two adapters share the
 * breath controller: one carries commands and readings, the other its output arrays. The
 * closed-loop adapter serves three interfaces with a single object.
 */
#pragma once

#include "IAutoviaController.h"
#include "PatientSeams.h"
#include "SimulatorSeams.h"

namespace pneumora {

// Forward declarations are enough for the reference members.
class mdlAKRLController;
class mdlBackBoneVentilator;
class mdlSpirexController;
class mdlXjvController;

// The breath controller as the settings model and the facade reach it.
class mdlBreathEngineSeam : public IBreathEngine {
public:
    // The controller is held by reference, so the seam cannot be pointed at another one later. An
    // owner that keeps both as members should declare the controller first, as members are
    // destroyed in reverse order.
    explicit mdlBreathEngineSeam(mdlBackBoneVentilator& controller)
        : m_controller(controller) {}
    int breathCount() const override;
    float inspiratoryControlPressure() const override;
    // Deferred counterpart of reloadControlValues: it sets a flag on the controller instead of
    // loading at once.
    void requestReloadControls() override;
    void reloadControlValues() override;
    void resetModeTimer() override;
    void enterStandby() override;
    void resetData() override;
    void resetModelState() override;
    void markApneaOutputsInvalid() override;

private:
    mdlBackBoneVentilator& m_controller;
};

// The breath controller's output arrays as the scenario manager refreshes them.
class mdlBreathOutputsSeam : public IBreathOutputs {
public:
    explicit mdlBreathOutputsSeam(mdlBackBoneVentilator& controller)
        : m_controller(controller) {}
    void ResetOutputs() override;
    // The only output accessor that shares ownership; the three that follow return bare pointers
    // into the controller's arrays.
    std::shared_ptr<mdlModelOutputArray> ModelOutputs() override;
    float* AutoSetOutputs() override;
    float* SpontOutputs() override;
    float* ApneaOutputs() override;
    void UpdateOutputsPerBreath() override;

private:
    mdlBackBoneVentilator& m_controller;
};

// The closed-loop controller for the facade, the adaptive target graph and the closed-loop screens.
class mdlClosedLoopSeam : public IClosedLoopController, public ITargetGraphStatus, public IAutoviaController {
public:
    explicit mdlClosedLoopSeam(mdlAKRLController& controller)
        : m_controller(controller) {}
    void start() override;
    void sleep() override;
    bool parametersLoaded() const override;
    float outputRate() const override;
    float outputInspirationToExpiration() const override;
    float outputInspiratoryPressure() const override;
    float outputTargetVolume() const override;
    int state() const override;
    // This object is itself the target graph status, so the result is never null and lives as long
    // as the seam.
    const ITargetGraphStatus* targetGraphStatus() const override { return this; }

    float rateAxisMax() const override;
    float volumeAxisMax() const override;
    QString rateAxisMaxText() const override;
    QString volumeAxisMaxText() const override;
    float targetRate() const override;
    float targetVolume() const override;
    float actualRate() const override;
    float actualVolume() const override;
    void protectionLimits(float& minRate, float& maxRate, float& minVolume, float& maxVolume) const override;
    QString targetMinuteVolumeText() const override;
    // Replaces the content of the vector with the curve's points, one pair for each.
    void targetMinuteVolumeCurve(std::vector<std::array<float, 2>>& points) const override;

    // Takes the controller's own output number, for callers that choose the value at run time;
    // outputRate and its neighbours read the same outputs under fixed names.
    float getOutput(int id) const override { return m_controller.getOutput(id); }
    AKRL_State GetAKRLState() const override { return m_controller.GetAKRLState(); }
    SBT_State GetSBTState() const override { return m_controller.GetSBTState(); }
    // Hands out a mutable reference to what the controller returns, so a change made through it
    // bypasses this interface.
    SBT_Status& GetSBTStatus() override { return m_controller.GetSBTStatus(); }
    void ManualStartSBT() override { m_controller.ManualStartSBT(); }
    void ManualStopSBT() override { m_controller.ManualStopSBT(); }
    float getEtCO2() const override { return m_controller.getEtCO2(); }
    float getPMax() const override { return m_controller.getPMax(); }

private:
    mdlAKRLController& m_controller;
};

// Lets the mode controller start the adaptive controller and switch its Active flag; the two are
// separate calls, and setActive does nothing but write the flag.
class mdlAdaptivePressureSeam : public IAdaptivePressureController {
public:
    explicit mdlAdaptivePressureSeam(mdlXjvController& controller)
        : m_controller(controller) {}
    void start() override;
    void setActive(bool active) override;

private:
    mdlXjvController& m_controller;
};

// Gives the facade the maneuver controller's settings switch, its timing and its captured results.
// Curves and inflection results are returned as vectors by value, so a caller can keep them while
// the controller goes on working.
class mdlManeuverSeam : public IManeuverController {
public:
    explicit mdlManeuverSeam(mdlSpirexController& controller)
        : m_controller(controller) {}
    void setKeepEndPeep(bool keep) override;
    void loadSettingsAndRecompute() override;
    float maneuverTime() const override;
    // Sum of the waits before and after the maneuver, scaled by 0.001; the maneuver's own time is
    // not included.
    float waitTime() const override;
    float capturedValue(int curve) const override;
    std::vector<float> capturedCurve(int curve) const override;
    std::vector<float> inflectionResults() const override;
    float peepVolume() const override;

private:
    mdlSpirexController& m_controller;
};

} // namespace pneumora
