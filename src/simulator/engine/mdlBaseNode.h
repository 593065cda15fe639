#pragma once

#include <QString>
#include <vector>

namespace pneumora {

class mdlBaseGraph;
struct mdlBreathMachineContext;

// One named output port of a node and the node it is wired to (none when it is not wired).
struct mdlNodePort {
    QString name;
    class mdlBaseNode* connected = nullptr;
};

// A node of a breath graph: its display name, its flags and its output ports. Nodes belong to one graph,
// which owns them; the wiring is graph data.
class mdlBaseNode {
public:
    virtual ~mdlBaseNode() = default;

    QString NodeName;
    QString Description;
    bool _isStartNode = false;
    // The node's pass is under way and its checks are evaluated; a check that fires clears it.
    bool _isRunning = false;
    bool _IsPaused = false;
    // Another party (the mode switch) has already chosen the next active node: end without choosing one.
    bool abort = false;
    bool WasSpontBreath = false;
    // Where the graph editor draws the node; no effect at run time.
    double x = 0.0;
    double y = 0.0;

    mdlBaseGraph* graph() const { return graph_; }
    void attach(mdlBaseGraph* graph, mdlBreathMachineContext* context);
    mdlBreathMachineContext& context() const { return *context_; }

    // The node kind's name as graph files write it.
    virtual QString kindName() const = 0;
    // Runs when the graph is loaded, before any start.
    virtual void Init() {}
    // The node that owns a port: this node.
    virtual mdlBaseNode* GetValue(const mdlNodePort& port);

    // Output ports in declaration order.
    std::vector<mdlNodePort>& outputs() { return outputs_; }
    const std::vector<mdlNodePort>& outputs() const { return outputs_; }
    mdlNodePort* output(const QString& name);
    mdlBaseNode* connectedTo(const QString& portName) const;

    bool IsDebugOn() const;
    bool TestNextNodeBreak(const mdlBaseNode* next);
    bool TestAbortBreak();

protected:
    void addOutput(const QString& name) { outputs_.push_back({name, nullptr}); }

private:
    mdlBaseGraph* graph_ = nullptr;
    mdlBreathMachineContext* context_ = nullptr;
    std::vector<mdlNodePort> outputs_;
};

} // namespace pneumora
