#pragma once

#include "mdlBaseNode.h"

#include <memory>
#include <vector>

namespace pneumora {

class mdlCheck;
class mdlVentilatorGraph;

// What one step of a node's routine left behind: it waits for the end of the next frame, or its pass ended.
enum class mdlNodeStep { Waiting, Ended };

// An executable node: the graph loop enters it, steps it once at entry and then once at the end of every
// frame until a step ends the pass, and leaves it. A node chooses its successor by writing the root graph's
// active node before its pass ends; a node that ends without writing one is entered again.
class mdlVentilatorNode : public mdlBaseNode {
public:
    // The ordered transition checks; each has the output port "CheckCriterias i" (i from 0).
    std::vector<std::shared_ptr<mdlCheck>> CheckCriterias;
    float PhaseTime_ms = 0.0f;
    float PhaseCurrentTime_ms = 0.0f;
    float RealWorldTime_ms = 0.0f;

    virtual void OnEnter() = 0;
    // One step of the node's routine, with the duration of the frame whose end it runs at (s).
    virtual mdlNodeStep OnExecute(double frameSeconds) = 0;
    virtual void OnExit() = 0;
    // The step of a paused machine: nothing.
    virtual void Paused() {}
    // The nodes this node may make active within its own pass, before the frame ends: none for the
    // nodes that wait for frames. The graph loader refuses a cycle of such hand-overs, which would keep
    // the machine passing on within one frame for ever.
    virtual std::vector<mdlVentilatorNode*> PassesOnAtOnceTo() const { return {}; }

    // Adds a check with its output port.
    void addCheck(std::shared_ptr<mdlCheck> check);
    static QString checkPortName(int position);

    // Runs the checks in order while the node runs; the first that fires picks the executable node wired to
    // its port (none when the port is not wired to one). Without a firing check `next` comes back unchanged.
    mdlVentilatorNode* CheckNextNode(mdlVentilatorNode* next);

protected:
    // Writes the active node of the root graph (through the sub graph's root for the nodes of a mode).
    void writeSuccessor(mdlVentilatorNode* next);
    // The executable node wired to a port, or none.
    mdlVentilatorNode* successorOf(const QString& portName) const;
    mdlVentilatorGraph* rootGraph() const;

    void logEnter() const;     // "Enter <name> " with the debug flag
    void logPhase() const;     // "Phase <name>" with the debug flag
    void logPhaseTime() const; // "Phase <name> was <ms> ms" with the debug flag
    void setActiveOnController() const;
    void clearActiveOnController() const;
};

} // namespace pneumora
