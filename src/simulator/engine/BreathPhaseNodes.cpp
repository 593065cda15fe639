/*
 * Implements the phases of the breath graph and the factory that picks one by its kind string.
 * Simple phases share one class driven by a table of time functions, while continued expiration,
 * manual holds and standby have their own classes. A breath or hold phase reads its length on
 * entry, so the controller and settings must hold the right times by then. On exit it logs, zeroes
 * its times and clears itself from the controller; standby does not register there.
 */
#include "BreathPhaseNodes.h"

#include "BreathMachinePorts.h"
#include "PlatformLog.h"

#include <array>

namespace pneumora {

namespace {

using Controller = IBreathPhaseController;

// Cycle time less inspiratory time, in ms: 4000 - 1000 leaves 3000.
float expirationTime(const Controller& controller) {
    return static_cast<float>(controller.FControl_Time_CycleMan()) -
           static_cast<float>(controller.FControl_Time_Insp());
}

void logAlways(const QString& text) {
    qCInfo(platform::platformLog).noquote() << text;
}

} // namespace

void mdlBreathPhaseNode::Init() {
    NodeName = QString::fromUtf8(phase_.name);
    Description = QString::fromUtf8(phase_.description);
}

void mdlBreathPhaseNode::OnEnter() {
    const auto& controller = *context().controller;
    // The length is fixed here for the whole phase; later changes to the controller's times don't
    // reach it. A phase without a start function begins at 0.
    resetTimes(phase_.phaseTime(controller), phase_.startTime ? phase_.startTime(controller) : 0.0f);
    if (phase_.recordsSpontBreath) {
        // Taken on entry, so it tells whether the patient was active when the trigger window
        // opened, not when it closed.
        WasSpontBreath = context().patient->IsActive();
    }
    logPhase();
    // "Inspiratory pause tight" is not recorded as the running phase, only cleared on exit.
    if (QLatin1String(phase_.kind) != QLatin1String("State_33")) {
        setActiveOnController();
    }
}

void mdlBreathPhaseNode::OnExit() {
    _isRunning = false;
    // Logged before the times are zeroed below.
    logPhaseTime();
    PhaseTime_ms = 0.0f;
    PhaseCurrentTime_ms = 0.0f;
    clearActiveOnController();
}

void State_5::Init() {
    NodeName = QStringLiteral("Continue Expiration");
    Description =
        QStringLiteral("This state is only left by timed events or by a manual trigger. For example if the "
                       "Timv or Tlow have expired");
}

void State_5::OnEnter() {
    const auto& controller = *context().controller;
    // The minimal exhalation has its own phase, so its time is taken off: with 3000 ms of
    // expiration and a minimum of 500, 2500 remain.
    resetTimes(expirationTime(controller) - static_cast<float>(controller.TexpMin_ms()));
    logPhase();
    setActiveOnController();
}

void State_5::OnExit() {
    _isRunning = false;
    logPhaseTime();
    PhaseTime_ms = 0.0f;
    PhaseCurrentTime_ms = 0.0f;
    clearActiveOnController();
}

// Runs the apnea calls once the phase time is used up, or while the apnea flag is set. A step is
// returned only for an abort; otherwise the result is empty.
std::optional<mdlNodeStep> State_5::beforeSampling(double frameSeconds) {
    // A paused patient gets no apnea time: with speed 0 the timer would stay 0 and call the model every
    // frame.
    const int samplesPerPeriod = speed();
    if (samplesPerPeriod <= 0) {
        return std::nullopt;
    }
    const auto& controller = *context().controller;
    // Zeroing the timer while no apnea call is due makes the first call happen at once when one
    // becomes due.
    if (controller.ApneaFlag() <= 0.0f && PhaseCurrentTime_ms < PhaseTime_ms) {
        _apneaCallTimer_ms = 0.0f;
        return std::nullopt;
    }
    // Zero means a call is due. The timer grows right after the call, which keeps the following
    // frames from calling again until the interval has passed.
    if (_apneaCallTimer_ms == 0.0f) {
        callApneaModel();
    }
    // Counts simulated time: a 20 ms frame at speed 2 adds 40 ms.
    _apneaCallTimer_ms += static_cast<float>(frameSeconds * 1000.0 * samplesPerPeriod);
    // Going back to 0 doesn't call the model here; the next frame that gets this far does.
    if (_apneaCallTimer_ms > _apneaCallInterval_ms) {
        _apneaCallTimer_ms = 0.0f;
    }
    if (abort) {
        return abortEnding();
    }
    return std::nullopt;
}

// Asks the model about one call interval and stores its answer as the apnea flag, which
// beforeSampling reads on the next frame. A positive flag keeps the calls going even if the phase
// time is not used up.
void State_5::callApneaModel() {
    auto& controller = *context().controller;
    auto& patient = *context().patient;
    const auto flag = static_cast<float>(controller.CallModel_Apnea(_apneaCallInterval_ms * 0.001f));
    controller.SetApneaFlag(flag);
    qCWarning(platform::platformLog).noquote() << QStringLiteral("apneaFlag: %1").arg(flag);
    // Inspiratory time counts toward the apnea time, which is in seconds: 19000 ms in this phase
    // plus 1000 ms of inspiration reaches a setting of 20.
    if (flag > 0.0f && PhaseCurrentTime_ms + static_cast<float>(controller.FControl_Time_Insp()) >=
                           controller.Tapnea() * 1000.0f) {
        qCWarning(platform::platformLog).noquote()
            << QStringLiteral("Apnea time reached: %1s").arg(controller.Tapnea());
        patient.SetIsApneic(true);
        context().settings->OnApneaTimeElapsed();
    }
    if (flag <= 0.0f) {
        // The patient breathes again: the phase starts over with a fresh phase time.
        controller.CallModel_EndApnea(1.0f);
        patient.SetIsApneic(false);
        _isRunning = false;
    }
}

// Clears the abort request so that it acts once. If apnea was under way, it is closed in the
// model, the flag and the patient alike, so that the next phase doesn't start with a leftover
// flag.
mdlNodeStep State_5::abortEnding() {
    _isRunning = false;
    abort = false;
    auto& controller = *context().controller;
    if (controller.ApneaFlag() > 0.0f) {
        controller.CallModel_EndApnea(1.0f);
        controller.SetApneaFlag(0.0f);
        context().patient->SetIsApneic(false);
    }
    return mdlNodeStep::Ended;
}

// These names must match the kinds that makeBreathPhaseNode maps to this class.
QString mdlHoldPhaseNode::kindName() const {
    return inspiratory_ ? QStringLiteral("State_20") : QStringLiteral("State_35");
}

void mdlHoldPhaseNode::Init() {
    if (inspiratory_) {
        NodeName = QStringLiteral("Insp. Hold Controlled Manually");
        Description =
            QStringLiteral("Manual hold maneuver. This inspiration hold is pressure controlled and lasts "
                           "until the hold key is released or TmaxHold is expired");
    } else {
        NodeName = QStringLiteral("Expiration hold tight fix");
        Description =
            QStringLiteral("Menu started expiration hold maneuver. This variant is of a fix duration and "
                           "the tube system is tight ");
    }
}

void mdlHoldPhaseNode::OnEnter() {
    // The setting is in seconds and phase times are in ms. Both hold directions share this limit.
    resetTimes(context().settings->TinspHoldMax() * 1000.0f);
    context().patient->SetStatus(inspiratory_ ? mdlState::Inspiration : mdlState::Expiration);
    logPhase();
    setActiveOnController();
    context().simulator->RaiseManeuverEvent(mdlVentilatorManeuver::HoldManeuverStarted, false);
}

void mdlHoldPhaseNode::sample(float periodMs) {
    auto& controller = *context().controller;
    // The model gets the time before this sample is added, so the first sample runs at the phase's
    // starting time.
    controller.CallHoldModel(inspiratory_, PhaseCurrentTime_ms);
    PhaseCurrentTime_ms += periodMs;
    // Seconds of hold divided by ten.
    context().settings->SetHoldMavueverProgressTime(PhaseCurrentTime_ms * 0.001f * 0.1f);
    controller.UpdateTimer();
}

// Reports the hold as executed on every exit, whatever ended it.
void mdlHoldPhaseNode::OnExit() {
    logPhaseTime();
    context().simulator->RaiseManeuverEvent(mdlVentilatorManeuver::HoldManeuverExecuted, false);
    PhaseTime_ms = 0.0f;
    PhaseCurrentTime_ms = 0.0f;
    _isRunning = false;
    clearActiveOnController();
}

void StandBy::Init() {
    NodeName = QStringLiteral("Stand By");
}

void StandBy::OnEnter() {
    PhaseCurrentTime_ms = 0.0f;
    _isRunning = true;
    next_ = nullptr;
    firstStep_ = true;
    logAlways(QStringLiteral("Phase %1").arg(NodeName));
}

mdlNodeStep StandBy::OnExecute(double frameSeconds) {
    (void)frameSeconds;
    // The first step adds no time; each later one adds one sampling time whatever the frame
    // length, so three steps at 20 ms show 40 ms.
    if (!firstStep_) {
        PhaseCurrentTime_ms += static_cast<float>(context().controller->samplingTimeMs_out());
    }
    firstStep_ = false;
    // While running, a step only looks for a successor and waits, even when it has found one. The
    // successor is kept in next_ and handed over in a later step, once _isRunning is false.
    if (_isRunning) {
        logAlways(QStringLiteral("Stamd by"));
        next_ = CheckNextNode(next_);
        return mdlNodeStep::Waiting;
    }
    // With no successor found, standby ends without writing one.
    if (next_ == nullptr) {
        _isRunning = false;
        return mdlNodeStep::Ended;
    }
    writeSuccessor(next_);
    return mdlNodeStep::Ended;
}

void StandBy::OnExit() {
    _isRunning = false;
    logAlways(QStringLiteral("Phase %1 was %2 ms").arg(NodeName).arg(PhaseCurrentTime_ms));
    PhaseTime_ms = 0.0f;
    PhaseCurrentTime_ms = 0.0f;
}

// Tries the table first, then the special classes, then the kinds that share the empty node. The
// kind must match exactly, including case.
std::unique_ptr<mdlVentilatorNode> makeBreathPhaseNode(const QString& kind) {
    using Phase = mdlBreathPhaseNode::Phase;
    // Captured by copy in the table's functions, because the static table outlives this local.
    auto f = [](int value) { return static_cast<float>(value); };
    // Built once and shared by later calls. The entries hold functions rather than times, so each
    // entry into a phase reads the current breath's values. State_33 starts at the flow time and
    // has the whole inspiratory time as its length: with 800 and 1000 ms, 200 remain.
    static const std::array<Phase, 7> phases{{
        {"State_1",
         "Trigger Window",
         "In this state the patient can trigger a new breath by making a certain effort to inhale.",
         [f](const Controller& c) { return expirationTime(c) - f(c.TexpMin_ms()); },
         {},
         true},
        {"State_2",
         "Inspiration Mandatory",
         "",
         [f](const Controller& c) { return f(c.FControl_Time_Insp()); },
         {}},
        {"State_4",
         "Minimal Exhalation",
         "Minimum time for expiration. In this state patient triggers are disabled.",
         [f](const Controller& c) { return f(c.TexpMin_ms()); },
         {}},
        {"State_10",
         "Minimal inspiration spontaneous pressure controlled",
         "This state ensures a minimal inspiration time for spontaneous pressure controlled breaths.",
         [f](const Controller& c) { return f(c.TinspMin_ms()); },
         {}},
        {"State_11",
         "Continue Inspiration",
         "In this state the spontaneous inspiration continues until the patient cycle criteria is met.",
         [f](const Controller& c) { return f(c.FControl_Time_Insp()) - f(c.TinspMin_ms()); },
         {}},
        {"State_30",
         "Inspiration mandatory flow controlled",
         "Used with flow controlled modes",
         [f](const Controller& c) { return f(c.FControl_Time_Flow()); },
         {}},
        {"State_33", "Inspiratory pause tight",
         "Used with flow controlled modes. In this state the tube system is tight.",
         [f](const Controller& c) { return f(c.FControl_Time_Insp()); },
         [f](const Controller& c) { return f(c.FControl_Time_Flow()); }},
    }};
    for (const auto& phase : phases) {
        if (kind == QLatin1String(phase.kind)) {
            return std::make_unique<mdlBreathPhaseNode>(phase);
        }
    }
    if (kind == QLatin1String("State_5")) {
        return std::make_unique<State_5>();
    }
    if (kind == QLatin1String("State_20") || kind == QLatin1String("State_35")) {
        // The flag picks the inspiratory hold; State_35 gives the expiratory one.
        return std::make_unique<mdlHoldPhaseNode>(kind == QLatin1String("State_20"));
    }
    if (kind == QLatin1String("StandBy")) {
        return std::make_unique<StandBy>();
    }
    for (const char* empty : {"State_3", "State_6", "State_7", "State_8", "State_9"}) {
        if (kind == QLatin1String(empty)) {
            return std::make_unique<mdlEmptyPhaseNode>(kind);
        }
    }
    // An unknown kind gives null, which the caller has to check for.
    return nullptr;
}

} // namespace pneumora
