#pragma once

#include "mdlBaseGraph.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pneumora {

// The root graph: the mode manager and one sub-graph node per mode. It runs the machine: exactly one node is
// active; `Advance`, called at the end of every frame, steps the node whose pass is under way and chains the
// passes of nodes that end at once, so a run of one-shot nodes completes within the frame.
class mdlVentilatorGraph : public mdlBaseGraph {
public:
    mdlVentilatorSubGraph* VentilationModeGraph = nullptr;
    bool IsRunning = false;
    bool IsPaused = false;

    mdlVentilatorGraph* RootForNodes() override { return this; }

    // The sub graphs reached through the sub-graph nodes, owned here.
    mdlVentilatorSubGraph* addSubGraph(std::unique_ptr<mdlVentilatorSubGraph> subGraph);
    const std::vector<std::unique_ptr<mdlVentilatorSubGraph>>& subGraphs() const { return subGraphs_; }

    // Start, stop, pause and resume; the first pass of a start runs inside the call, with the duration of the
    // frame it is made in.
    void OnStartSimulation(double frameSeconds);
    void RunStateMachine(double frameSeconds);
    void OnStopSimulation();
    void OnPauseSimulation();
    void OnResumeSimulation();

    // One end of frame of the graph loop. A frame runs at most kMaximumPassesPerFrame passes: more means
    // nodes that pass on to each other without waiting, and the loop ends with an error.
    void Advance(double frameSeconds);
    static constexpr int kMaximumPassesPerFrame = 1000;

    // Whether `node`'s pass is still the one under way: a stop or restart from inside a step ends it.
    bool IsPassOf(const mdlVentilatorNode* node, std::uint64_t generation) const {
        return passNode_ == node && generation_ == generation;
    }
    std::uint64_t generation() const { return generation_; }
    // The node whose pass is under way, none between passes.
    mdlVentilatorNode* passNode() const { return passNode_; }
    // The loop ended by itself (a node left no active node); the graph must be stopped before a new start.
    bool HasLoopEnded() const { return loopEnded_; }

private:
    void endPassesOnStop();

    std::vector<std::unique_ptr<mdlVentilatorSubGraph>> subGraphs_;
    mdlVentilatorNode* passNode_ = nullptr;
    bool passWaited_ = false;
    bool loopEnded_ = false;
    std::uint64_t generation_ = 0;
};

} // namespace pneumora
