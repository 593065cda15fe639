/*
 * Carries leftover real time from frame to frame and pays it out in whole sampling periods,
 * checking after every sample whether the phase goes on. Once the phase has stopped running, the
 * next step hands over to the chosen successor, unless a mode switch has already moved the
 * machine.
 */
#include "mdlTimedPhaseNode.h"

#include "BreathMachinePorts.h"
#include "mdlVentilatorGraph.h"

namespace pneumora {

mdlNodeStep mdlTimedPhaseNode::OnExecute(double frameSeconds) {
    if (!_isRunning) {
        return endStep();
    }
    if (const auto ended = beforeSampling(frameSeconds)) {
        return *ended;
    }
    const int samplesPerPeriod = speed();
    const auto periodMs = static_cast<float>(context().controller->samplingTimeMs_out());
    auto* root = rootGraph();
    const auto generation = root == nullptr ? 0 : root->generation();
    // With a 20 ms period, a 50 ms frame gives two rounds and leaves 10 ms for the next frame. A
    // zero period would never shrink the remainder, hence the second loop condition.
    RealWorldTime_ms += static_cast<float>(frameSeconds * 1000.0);
    // Strictly greater: a remainder of exactly one period waits for the next frame.
    while (RealWorldTime_ms > periodMs && periodMs > 0.0f) {
        RealWorldTime_ms -= periodMs;
        for (int count = 0; count < samplesPerPeriod && _isRunning; ++count) {
            sample(periodMs);
            if (root != nullptr && !root->IsPassOf(this, generation)) {
                return mdlNodeStep::Ended; // the machine was stopped from inside the sample
            }
            next_ = CheckNextNode(next_);
            if (abort && endsOnAbort()) {
                return abortEnding();
            }
        }
    }
    return mdlNodeStep::Waiting;
}

void mdlTimedPhaseNode::sample(float periodMs) {
    context().controller->CallRCModel(PhaseCurrentTime_ms);
    PhaseCurrentTime_ms += periodMs;
}

mdlNodeStep mdlTimedPhaseNode::abortEnding() {
    _isRunning = false;
    abort = false;
    return mdlNodeStep::Ended;
}

mdlNodeStep mdlTimedPhaseNode::endStep() {
    if (next_ == nullptr) {
        _isRunning = false;
        if (endsOnAbort()) {
            abort = false;
        }
        return mdlNodeStep::Ended;
    }
    // After a mode switch the root graph already points at the new mode's start node; a successor
    // written now would replace it.
    if (!abort) {
        writeSuccessor(next_);
    }
    abort = false;
    return mdlNodeStep::Ended;
}

// Clears the previous pass's successor and leftover time, so neither leaks into the new phase.
void mdlTimedPhaseNode::resetTimes(float phaseTimeMs, float startMs) {
    _isRunning = true;
    next_ = nullptr;
    PhaseTime_ms = phaseTimeMs;
    PhaseCurrentTime_ms = startMs;
    RealWorldTime_ms = 0.0f;
}

int mdlTimedPhaseNode::speed() const {
    return context().simulator == nullptr ? 1 : context().simulator->TimeScale();
}

} // namespace pneumora
