/*
 * Turns the elapsed phase time into a control pressure for each sample, drives the patient model
 * with it and records the points of the ramps and the hold. OnEnter has to run first: it copies
 * the ramp from the maneuver controller and computes the stage lengths that StagePressure adds up
 * to boundaries. OnExecute and abortEnding have the collected points analysed, and OnExit hands
 * the ventilator back and clears the running flags. Stages change by time while the ramps advance
 * by sample counters, so the two agree at a sample period of 20 ms.
 */
#include "State_Spirex.h"

#include "BreathMachinePorts.h"
#include "CorvaneLibrary.h"
#include "PatientModelEnum.h"
#include "mdlBackBoneVentilator.h"
#include "mdlSpirexController.h"

#include <QLoggingCategory>
#include <array>

namespace pneumora {

Q_LOGGING_CATEGORY(lcSpirexPhase, "pneumora.engine.spirex", QtWarningMsg)

using namespace mdlPatientModelEnum;

namespace {
// Goes to ExitSpirex in place of a pressure when the end PEEP is not to be kept.
constexpr float NoEndPeep = -10000.0F;
constexpr float SampleMs = 20.0F;
} // namespace

State_Spirex::State_Spirex(mdlBackBoneVentilator& breathController, mdlSpirexController& maneuver)
    : m_breath(breathController)
    , m_maneuver(maneuver) {}

void State_Spirex::Init() {
    NodeName = QStringLiteral("Spirex Process");
}

void State_Spirex::OnEnter() {
    setActiveOnController();
    context().patient->SetStatus(mdlState::Inspiration);
    m_maneuver.Init(0.0F);
    lPStart = m_maneuver.lPStart;
    lPTop = m_maneuver.lPtop;
    lRampSpeed = m_maneuver.lRampSpeed;
    lEndPeep = m_maneuver.lEndPEEP;
    KeepEndOfPeep = m_maneuver.KeepEndPeep;
    _waitTime_before_ms = m_maneuver.GetWaitTimeBeforeManeuver();
    // Pressure span over ramp speed gives seconds: 40 cmH2O at 5 cmH2O per second lasts 8000 ms. A
    // speed of zero would give no finite length.
    _timeInflation_ms = (lPTop - lPStart) / lRampSpeed * 1000.0F;
    _timeHold_ms = m_maneuver.TimePause * 1000.0F;
    // The way down ends at the end PEEP, not at the start pressure, so it can last longer or
    // shorter than the inflation.
    _timeDeflation_ms = (lPTop - lEndPeep) / lRampSpeed * 1000.0F;
    _waitTime_after_ms = m_maneuver.GetWaitTimeAfterManeuver();
    resetTimes(_waitTime_before_ms + _timeInflation_ms + _timeHold_ms + _timeDeflation_ms +
               _waitTime_after_ms);
    w_time_ms = i_time_ms = h_time_ms = d_time_ms = w2_time_ms = 0.0F;
    rampSampleInf = rampSampleDef = 0;
    // Cleared for each maneuver, because these flags limit the start and midpoint events to one
    // each.
    ManueverStarted = ManueverDeflationStarted = false;
    logPhase();
    SetModelToStartPressure();
    m_maneuver.IsRunning = true;
}

// One breath call that is no breath: it sets the patient model to the start pressure.
void State_Spirex::SetModelToStartPressure() {
    m_breath.FControl_Pressure_Exp = lPStart;
    // The results land in local buffers and are dropped; the call is made for its effect on the
    // model.
    std::array<float, mdlBackBoneVentilator::ModelOutputCount> outputs{};
    std::array<float, mdlBackBoneVentilator::AutoSetCount> autoSet{};
    CorvaneLibrary::callModel(0.0F, 0.0F, lPStart, m_breath.FControl_FiO2, lPStart, m_breath.I_2_E,
                              m_breath.GetETSForCallModel(), m_breath.ventilatorTimer_ms, outputs.data(),
                              autoSet.data());
}

mdlNodeStep State_Spirex::OnExecute(double frameSeconds) {
    if (!_isRunning) {
        // A check ended the phase: the points are analysed, as aborted unless the phase time ran out.
        m_maneuver.Calculation(PhaseCurrentTime_ms < PhaseTime_ms);
    }
    return mdlTimedPhaseNode::OnExecute(frameSeconds);
}

// A mode switch under the maneuver: no results, and the new mode's start node stays as it was chosen.
mdlNodeStep State_Spirex::abortEnding() {
    m_maneuver.Calculation(true);
    return mdlTimedPhaseNode::abortEnding();
}

// Compares the time with running sums of the stage lengths; a boundary belongs to the later stage,
// and a stage of zero length is passed over. With a wait of 1000 ms, an inflation of 8000 and a
// hold of 2000, the deflation starts at 11000. The call also advances the stage timers and ramp
// counters, so it may run only once per sample.
float State_Spirex::StagePressure(float time, short& status) {
    const float inflationStart = _waitTime_before_ms;
    const float holdStart = inflationStart + _timeInflation_ms;
    const float deflationStart = holdStart + _timeHold_ms;
    const float waitStart = deflationStart + _timeDeflation_ms;
    if (time < inflationStart) {
        PVLOOPPhase = PVLoopPhases::Wait10Rc;
        status = RCMDL_INSPIRATION;
        w_time_ms += SampleMs;
        return lPStart;
    }
    if (time < holdStart) {
        if (!ManueverStarted) {
            context().simulator->RaiseManeuverEvent(mdlVentilatorManeuver::SpirexManeuverStarted, false);
            ManueverStarted = true;
            // This is the time of the first inflation sample, which can lie after the computed
            // boundary: a wait of 1010 ms sampled every 20 ms gives 1020.
            m_maneuver.SetStartInflationTime(time);
            qCInfo(lcSpirexPhase, "Sent mdlVentilatorManeuver.SpirexManeuverStarted");
        }
        PVLOOPPhase = PVLoopPhases::Inflation;
        status = RCMDL_INSPIRATION;
        i_time_ms += SampleMs;
        // The counter is raised after use, so the first sample sits exactly on the start pressure.
        // At 5 cmH2O per second the sample with counter 10 lies 10 * 0.02 * 5 = 1 cmH2O above it.
        return lPStart + RCMDL_SAMPLE_TIME * static_cast<float>(rampSampleInf++) * lRampSpeed;
    }
    if (time < deflationStart) {
        PVLOOPPhase = PVLoopPhases::Hold;
        status = RCMDL_DO_NOTHING;
        h_time_ms += SampleMs;
        return lPTop;
    }
    if (time < waitStart) {
        if (!ManueverDeflationStarted) {
            context().simulator->RaiseManeuverEvent(mdlVentilatorManeuver::SpirexMidPoint, false);
            m_maneuver.SetMiDPoint(time);
            ManueverDeflationStarted = true;
        }
        PVLOOPPhase = PVLoopPhases::Deflation;
        status = RCMDL_EXPIRATION;
        d_time_ms += SampleMs;
        return lPTop - RCMDL_SAMPLE_TIME * static_cast<float>(rampSampleDef++) * lRampSpeed;
    }
    PVLOOPPhase = PVLoopPhases::Wait3Rc;
    status = RCMDL_EXPIRATION;
    w2_time_ms += SampleMs;
    return lEndPeep;
}

void State_Spirex::sample(float periodMs) {
    const float time = PhaseCurrentTime_ms;
    short status = RCMDL_DO_NOTHING;
    const float pressure = StagePressure(time, status);
    m_breath.FPneumatic_Control_Pressure = pressure;
    m_breath.CallRCModel(status, RCMDL_PV_MANEUVER);
    // The pressure curve shows the control pressure.
    m_breath.WriteOnDataBus(time, pressure, m_breath.m_smp_vol, m_breath.m_smp_flow);
    // The two waits appear on the curve but stay out of the data to be analysed; the hold is
    // recorded along with both ramps.
    if (PVLOOPPhase != PVLoopPhases::Wait10Rc && PVLOOPPhase != PVLoopPhases::Wait3Rc) {
        m_maneuver.WriteData(time, pressure, m_breath.m_smp_vol, m_breath.m_smp_peso, m_breath.m_smp_flow,
                             m_breath.m_smp_ptp);
    }
    // Advanced last, so that the pressure, the curve and the recorded point of one sample share
    // the same time.
    PhaseCurrentTime_ms += periodMs;
}

void State_Spirex::OnExit() {
    PVLOOPPhase = PVLoopPhases::Done;
    m_breath.ExitSpirex(0.0F, KeepEndOfPeep ? lEndPeep : NoEndPeep);
    CorvaneLibrary::rcModelCurveReset();
    context().simulator->RaiseManeuverEvent(mdlVentilatorManeuver::SpirexManeuverExecuted, false);
    m_maneuver.IsRunning = false;
    PhaseTime_ms = PhaseCurrentTime_ms = 0.0F;
    context().settings->SetSpirexOn(false);
    _isRunning = false;
    logPhaseTime();
    clearActiveOnController();
}

} // namespace pneumora
