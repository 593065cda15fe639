/*
 * Declares an adapter between the alarm monitor's host interface and the scene objects. The parts
 * are handed over once, at construction, and each query is then forwarded to one of them, while
 * the maneuver flag is a separate public callback that can be assigned later.
 */
#pragma once

#include "IAlarmMonitorHost.h"

#include <functional>

namespace pneumora {

class mdlBackBoneVentilator;
class mdlAKRLController;
class mdlVentilationModeController;
class mdlVentilatorModel;
class mdlPatientModel;
class mdlSimulatorManager;

// What the device alarm monitor reads in the simulator scene, and the facade's events it raises.
class mdlSceneAlarmHost : public IAlarmMonitorHost {
public:
    // The pointers are borrowed: the host neither deletes them nor notices when their objects go,
    // so each object given must outlive the host's use of it. Any member may stay empty, and the
    // queries that need it then return their fallback.
    struct Parts {
        mdlBackBoneVentilator* breath = nullptr;
        mdlAKRLController* closedLoop = nullptr;
        mdlVentilationModeController* modes = nullptr;
        mdlVentilatorModel* settings = nullptr;
        mdlPatientModel* patient = nullptr;
        mdlSimulatorManager* facade = nullptr;
        std::function<bool()> co2InKpa;
    };
    explicit mdlSceneAlarmHost(Parts parts)
        : parts_(std::move(parts)) {}

    bool ModelOutReady() const override;
    VentStatus GetVentStatus() const override;
    int TimeScale() const override;
    float ModelOutput(mdl_outNum_full_set output) const override;
    float LastIERatio() const override;
    bool IsOverPMax() const override;
    bool IsPLimited() const override;
    float ClosedLoopOutput(mdlClosedLoopAlarmOutput output) const override;
    float GetVentilatorParameterCurrentValue(mdlVentilatorParameterType type) const override;
    float GetVentilatorParameterMinValue(mdlVentilatorParameterType type) const override;
    bool IsCO2UnitKPa() const override;
    VentModeID SelectedMode() const override;
    bool ApneaVentilation() const override;
    bool PatientIsActive() const override;
    bool PatientIsApneic() const override;
    bool ManeuverIsRunning() const override;
    void RaiseAlarmStatusChange(AlarmID alarm, mdlAlarmEventType type) override;
    void RaiseSimulatorEvent(mdlSimulatorEventType type) override;

    // The pressure-volume maneuver's running flag.
    std::function<bool()> maneuverRunning;

private:
    Parts parts_;
};

} // namespace pneumora
