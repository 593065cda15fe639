#pragma once

#include "mdlVentilatorNode.h"

#include <cstdint>
#include <optional>

namespace pneumora {

// A breath phase that turns real frame time into 20-ms samples of simulated time: every 20 ms of real time
// gives `speed` samples, each followed by the check list. A check that fires ends the frame's sampling; the
// successor is written at the node's next step, one frame later. Real time left in the accumulator when
// the node ends is dropped.
class mdlTimedPhaseNode : public mdlVentilatorNode {
public:
    mdlNodeStep OnExecute(double frameSeconds) override;

protected:
    // One sample: by default the controller's patient-model step at the phase time, then the phase time moves
    // on by one period.
    virtual void sample(float periodMs);
    // Work before the time accounting of each running step; a value ends the step with it.
    virtual std::optional<mdlNodeStep> beforeSampling(double frameSeconds) {
        (void)frameSeconds;
        return std::nullopt;
    }
    // The end of a phase interrupted by a mode switch.
    virtual mdlNodeStep abortEnding();
    // Holds are not interrupted by a mode switch: they run until one of their checks fires.
    virtual bool endsOnAbort() const { return true; }

    void resetTimes(float phaseTimeMs, float startMs = 0.0f);
    int speed() const;

    mdlVentilatorNode* next_ = nullptr;

private:
    mdlNodeStep endStep();
};

} // namespace pneumora
