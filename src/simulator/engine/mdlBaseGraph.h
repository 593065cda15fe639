#pragma once

#include "mdlBreathLayer.h"
#include "mdlVentilatorNode.h"

#include <QString>
#include <memory>
#include <vector>

namespace pneumora {

class mdlVentilatorGraph;

// A graph of breath nodes: it owns its nodes in file order and names the node that becomes active when it
// starts.
class mdlBaseGraph {
public:
    virtual ~mdlBaseGraph() = default;

    QString name;
    QString Description;
    mdlVentilatorNode* startNode = nullptr;
    mdlVentilatorNode* activeNode = nullptr;

    const std::vector<std::unique_ptr<mdlBaseNode>>& nodes() const { return nodes_; }
    mdlBaseNode* addNode(std::unique_ptr<mdlBaseNode> node, mdlBreathMachineContext* context);

    // The graph whose active node this graph's nodes write.
    virtual mdlVentilatorGraph* RootForNodes() = 0;

private:
    std::vector<std::unique_ptr<mdlBaseNode>> nodes_;
};

// One ventilation mode's breath phases.
class mdlVentilatorSubGraph : public mdlBaseGraph {
public:
    QString OperazionalLogic;
    mdlVentilatorGraph* RootGraph = nullptr; // set by the mode switch
    int VentilationMode = 0;
    mdlBreathLayer breathLayer = mdlBreathLayer::BPG_void;

    mdlVentilatorGraph* RootForNodes() override { return RootGraph; }
};

// Stands for a mode's sub graph inside the root graph; not executable.
class mdlSubGraphNode : public mdlBaseNode {
public:
    mdlVentilatorSubGraph* subGraph = nullptr;

    QString kindName() const override { return QStringLiteral("mdlSubGraphNode"); }
};

} // namespace pneumora
