#pragma once

#include "VentModeID.h"
#include "mdlVentilatorNode.h"

#include <QObject>
#include <vector>

namespace pneumora {

// The root graph's start node: it waits while no mode runs and moves the machine into a mode's sub graph
// when "CHANGEMODE" names that mode. The switch runs inside the sender, whichever node is active: it only
// moves the root graph's active node and tells the interrupted node to end without choosing a successor.
class mdlVentilationModeManagerNode : public QObject, public mdlVentilatorNode {
    Q_OBJECT

public:
    // One output port "Mode i" per entry, wired to the mode's sub-graph node.
    std::vector<VentModeID> Mode;
    VentModeID currentMode = VentModeID::VOID;

    ~mdlVentilationModeManagerNode() override;

    void addMode(VentModeID mode);
    static QString modePortName(int position);

    QString kindName() const override { return QStringLiteral("mdlVentilationModeManagerNode"); }
    // Subscribes the mode switch to the run-wide "CHANGEMODE" event.
    void Init() override;
    void OnEnter() override;
    mdlNodeStep OnExecute(double frameSeconds) override;
    void OnExit() override;

    // The mode switch.
    void OnEnter(VentModeID to);

private:
    bool listening_ = false;
};

} // namespace pneumora
