#pragma once

#include "mdlTimedPhaseNode.h"

namespace pneumora {

class mdlBackBoneVentilator;
class mdlSpirexController;

enum class PVLoopPhases {
    NotStarted = 0,
    Wait10Rc = 1,
    Inflation = 2,
    Hold = 3,
    Deflation = 4,
    Wait3Rc = 5,
    Done = 6
};

// The pressure-volume maneuver as a breath phase: after a wait of some time constants the pressure rises
// linearly from the start to the top pressure, is held, falls linearly to the end PEEP and stays there for
// a second wait. The inflation and deflation points go to the maneuver controller, which analyses them
// when a check ends the phase: as aborted when the phase time had not run out.
class State_Spirex : public mdlTimedPhaseNode {
public:
    State_Spirex(mdlBackBoneVentilator& breathController, mdlSpirexController& maneuver);

    QString kindName() const override { return QStringLiteral("State_Spirex"); }
    void Init() override;
    void OnEnter() override;
    mdlNodeStep OnExecute(double frameSeconds) override;
    void OnExit() override;

    static constexpr float RCMDL_SAMPLE_TIME = 0.02F;
    float lPStart = 0.0F;
    float lPTop = 0.0F;
    float lRampSpeed = 0.0F;
    float lEndPeep = 0.0F;
    bool KeepEndOfPeep = false;
    float _waitTime_before_ms = 0.0F;
    float _timeInflation_ms = 0.0F;
    float _timeHold_ms = 0.0F;
    float _timeDeflation_ms = 0.0F;
    float _waitTime_after_ms = 0.0F;
    float w_time_ms = 0.0F;
    float i_time_ms = 0.0F;
    float h_time_ms = 0.0F;
    float d_time_ms = 0.0F;
    float w2_time_ms = 0.0F;
    int rampSampleInf = 0;
    int rampSampleDef = 0;
    bool ManueverStarted = false;
    bool ManueverDeflationStarted = false;
    PVLoopPhases PVLOOPPhase = PVLoopPhases::NotStarted;

protected:
    void sample(float periodMs) override;
    mdlNodeStep abortEnding() override;

private:
    void SetModelToStartPressure();
    // The control pressure of the sample and the patient model's breath state for it.
    float StagePressure(float time, short& status);

    mdlBackBoneVentilator& m_breath;
    mdlSpirexController& m_maneuver;
};

} // namespace pneumora
