#include "mdlVentilatorGraph.h"

#include "BreathMachinePorts.h"
#include "PlatformLog.h"
#include "mdlServiceHelper.h"

namespace pneumora {

using Logger = mdlServiceHelper::Logger;

mdlVentilatorSubGraph* mdlVentilatorGraph::addSubGraph(std::unique_ptr<mdlVentilatorSubGraph> subGraph) {
    subGraphs_.push_back(std::move(subGraph));
    return subGraphs_.back().get();
}

void mdlVentilatorGraph::OnStartSimulation(double frameSeconds) {
    if (IsRunning) {
        Logger::LogError(QStringLiteral("Simulation is already running"));
        return;
    }
    activeNode = nullptr;
    VentilationModeGraph = nullptr;
    RunStateMachine(frameSeconds);
    Logger::Log(QStringLiteral("Simulation has started"));
}

void mdlVentilatorGraph::RunStateMachine(double frameSeconds) {
    IsRunning = true;
    activeNode = startNode;
    passNode_ = nullptr;
    loopEnded_ = false;
    ++generation_;
    Advance(frameSeconds);
}

void mdlVentilatorGraph::OnStopSimulation() {
    Logger::Log(QStringLiteral("Stop FSM"));
    // The pass under way ends with the loop, without its exit work.
    passNode_ = nullptr;
    ++generation_;
    activeNode = nullptr;
    VentilationModeGraph = nullptr;
    IsRunning = false;
    IsPaused = false;
    endPassesOnStop();
}

// A stop skips the exit work of the phase it interrupts, so what a hold or the pressure-volume maneuver
// switched on is switched off here: otherwise the maneuver restarts unasked at the next start, or the
// pressure alarms stay off.
void mdlVentilatorGraph::endPassesOnStop() {
    auto* context = startNode == nullptr ? nullptr : &startNode->context();
    if (context == nullptr) {
        return;
    }
    if (context->settings != nullptr) {
        context->settings->SetSpirexOn(false);
        context->settings->SetInspiratorHoldOn(false);
        context->settings->SetExpirationHoldOn(false);
    }
    if (context->simulator != nullptr) {
        context->simulator->AbortRunningManeuver();
    }
}

void mdlVentilatorGraph::OnPauseSimulation() {
    if (!IsRunning) {
        Logger::Log(QStringLiteral("Paused Request for not running sim"));
        return;
    }
    IsPaused = true;
    Logger::Log(QStringLiteral("Paused Sim"));
}

void mdlVentilatorGraph::OnResumeSimulation() {
    IsPaused = false;
    Logger::Log(IsRunning ? QStringLiteral("Resumed Sim")
                          : QStringLiteral("Resumed Request for not running sim"));
}

void mdlVentilatorGraph::Advance(double frameSeconds) {
    if (!IsRunning || loopEnded_) {
        return;
    }
    const auto generation = generation_;
    for (int passes = 0;; ++passes) {
        if (passes == kMaximumPassesPerFrame) {
            // The loader refuses cycles of nodes that never wait; this is the last guard against one.
            loopEnded_ = true;
            qCCritical(platform::platformLog).noquote()
                << QStringLiteral(
                       "Breath graph '%1' handed on %2 times within one frame without waiting: the "
                       "breath state machine stops")
                       .arg(VentilationModeGraph == nullptr ? name : VentilationModeGraph->name)
                       .arg(kMaximumPassesPerFrame);
            return;
        }
        if (passNode_ == nullptr) {
            if (activeNode == nullptr) {
                loopEnded_ = true;
                qCWarning(platform::platformLog).noquote()
                    << QStringLiteral("Breath graph '%1' has no active node: the breath state machine stops")
                           .arg(VentilationModeGraph == nullptr ? name : VentilationModeGraph->name);
                return;
            }
            // The pause is read only between passes: a phase under way finishes first.
            if (IsPaused) {
                activeNode->Paused();
                return;
            }
            passNode_ = activeNode;
            passWaited_ = false;
            passNode_->OnEnter();
        }
        auto* node = passNode_;
        const auto step = node->OnExecute(frameSeconds);
        if (generation != generation_) {
            return; // stopped (or restarted) from inside the step
        }
        if (step == mdlNodeStep::Waiting) {
            passWaited_ = true;
            return;
        }
        passNode_ = nullptr;
        node->OnExit();
        // A pass that neither waited nor moved the machine is not repeated within this frame.
        if (!passWaited_ && activeNode == node) {
            return;
        }
    }
}

} // namespace pneumora
