#pragma once

#include "mdlVentilatorNode.h"

namespace pneumora {

// Nodes that do one piece of work and pass on at once, so a chain of them completes within the frame until
// the next timed phase waits: "Init Model", "Init Ventilation Mode", "Begin Inspiration", "Begin
// Expiration", "Check Spirex", "Mux" and "Exit". Each writes the successor of its "output" port ("Check
// Spirex" that of "spirex" while the pressure-volume maneuver is on).
class mdlOneShotNode : public mdlVentilatorNode {
public:
    enum class Work {
        InitModel,
        InitVentilationMode,
        BeginInspiration,
        BeginExpiration,
        CheckSpirex,
        Mux,
        Exit
    };
    explicit mdlOneShotNode(Work work);

    QString kindName() const override;
    void Init() override;
    void OnEnter() override;
    mdlNodeStep OnExecute(double frameSeconds) override;
    void OnExit() override;

    Work work() const { return work_; }
    std::vector<mdlVentilatorNode*> PassesOnAtOnceTo() const override;

private:
    // The begin nodes: the breath start may itself switch the mode (the end of apnea backup), which sets
    // `abort`; the node must then leave the new mode's start node in place.
    void passUnlessAborted();

    Work work_;
};

// Jump helpers of the graph editor: a label ("CreateVariableNode") continues where the reader that selects
// it ("ReadVariableNode") leads. Unused in the delivered graphs.
class ReadVariableNode;

class CreateVariableNode : public mdlVentilatorNode {
public:
    QString Variable;
    QString Note;

    CreateVariableNode() { addOutput(QStringLiteral("output")); }
    QString kindName() const override { return QStringLiteral("CreateVariableNode"); }
    QString GetVariable() const { return Variable; }
    bool CheckName() const;
    void UpdateReaders();
    std::vector<mdlVentilatorNode*> PassesOnAtOnceTo() const override;
    void OnEnter() override;
    mdlNodeStep OnExecute(double frameSeconds) override;
    void OnExit() override;
};

class ReadVariableNode : public mdlVentilatorNode {
public:
    CreateVariableNode* selected = nullptr;
    std::vector<mdlBaseNode*> result;
    std::vector<QString> variables;
    int VariableIdx = 0;

    ReadVariableNode() { addOutput(QStringLiteral("Output")); }
    QString kindName() const override { return QStringLiteral("ReadVariableNode"); }
    void Init() override { GetNodes(); }
    void RefreshVariablesName() { GetNodes(); }
    const std::vector<mdlBaseNode*>& GetNodes();
    std::vector<mdlVentilatorNode*> PassesOnAtOnceTo() const override { return {successor()}; }
    void OnEnter() override;
    mdlNodeStep OnExecute(double frameSeconds) override;
    void OnExit() override;

    mdlVentilatorNode* successor() const { return successorOf(QStringLiteral("Output")); }
};

// The one-shot and jump nodes by kind name, or none.
std::unique_ptr<mdlVentilatorNode> makeOneShotNode(const QString& kind);

} // namespace pneumora
