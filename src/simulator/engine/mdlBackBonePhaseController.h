/*
 * Declares the adapter through which the breath state machine commands and queries the ventilator
 * controller without depending on its class. The commands change the controller, while the const
 * getters read its current fields, so two reads of the same getter can differ once a command has
 * run between them. The adapter has no state of its own beyond the reference.
 */
#pragma once

#include "BreathMachinePorts.h"

namespace pneumora {

// A forward declaration is enough for a reference member; code that reaches into the controller
// has to include its full header.
class mdlBackBoneVentilator;

// The breath controller as the breath state machine reaches it.
class mdlBackBonePhaseController : public IBreathPhaseController {
public:
    // Binds to an existing controller without owning it, so the controller must outlive this
    // object.
    explicit mdlBackBonePhaseController(mdlBackBoneVentilator& controller)
        : m_controller(controller) {}

    void ResetCountersAndInit() override;
    void LoadControlValues() override;
    void BeginInspiration(mdlTriggerType trigger, float maneuverStartPressure) override;
    void BeginExpiration() override;
    void CallRCModel(float phaseCurrentTimeMs) override;
    void CallHoldModel(bool inspiratory, float phaseCurrentTimeMs) override;
    void UpdateTimer() override;
    std::int16_t CallModel_Apnea(float seconds) override;
    void CallModel_EndApnea(float seconds) override;

    int samplingTimeMs_out() const override;
    int FControl_Time_CycleMan() const override;
    int FControl_Time_Insp() const override;
    int FControl_Time_Flow() const override;
    int TinspMin_ms() const override;
    int TinspMax_ms() const override;
    int TexpMin_ms() const override;
    int TexpMax_ms() const override;
    float TtrigWin() const override;
    int FTimer_Actual_Breath() const override;
    int FControl_Time_CycleSpn() const override;
    int FTimer_Phase() const override;
    int FTimer_CycleSpn() const override;
    float m_smp_flow() const override;
    float m_smp_paw() const override;
    float FControl_Pressure_Exp() const override;
    float Tapnea() const override;
    VentModeID FControl_Enum_VentilationlMode() const override;
    float ApneaFlag() const override;
    void SetApneaFlag(float flag) override;
    void SetActiveNode(const mdlVentilatorNode* node) override;

private:
    // Being a reference, it can't be null or bound to another controller later, and it rules out
    // assigning one adapter to another.
    mdlBackBoneVentilator& m_controller;
};

} // namespace pneumora
