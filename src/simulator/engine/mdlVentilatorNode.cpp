/*
 * Shared helpers for executable nodes. A check and its output port are added together, and the
 * position of the check that fires leads through the port name to the wired node. CheckNextNode
 * only returns that choice; it takes effect once writeSuccessor stores it in the root graph.
 */
#include "mdlVentilatorNode.h"

#include "BreathMachinePorts.h"
#include "PlatformLog.h"
#include "mdlCheck.h"
#include "mdlVentilatorGraph.h"

namespace pneumora {

void mdlVentilatorNode::addCheck(std::shared_ptr<mdlCheck> check) {
    // The size is read before the push, so the first check gets "CheckCriterias 0" and port number
    // and vector index stay equal; CheckNextNode relies on that.
    addOutput(checkPortName(static_cast<int>(CheckCriterias.size())));
    CheckCriterias.push_back(std::move(check));
}

QString mdlVentilatorNode::checkPortName(int position) {
    return QStringLiteral("CheckCriterias %1").arg(position);
}

mdlVentilatorNode* mdlVentilatorNode::CheckNextNode(mdlVentilatorNode* next) {
    // The running flag is read again before each check, so a check that stops the node keeps the
    // later ones from being invoked.
    for (std::size_t position = 0; position < CheckCriterias.size() && _isRunning; ++position) {
        if (CheckCriterias[position]->Invoke(*this)) {
            // Formatted only when a check fires.
            return successorOf(checkPortName(static_cast<int>(position)));
        }
    }
    return next;
}

void mdlVentilatorNode::writeSuccessor(mdlVentilatorNode* next) {
    if (auto* root = rootGraph()) {
        root->activeNode = next;
    }
}

mdlVentilatorNode* mdlVentilatorNode::successorOf(const QString& portName) const {
    // The cast gives null for a wired node that is not executable, just as for an unwired port.
    return dynamic_cast<mdlVentilatorNode*>(connectedTo(portName));
}

mdlVentilatorGraph* mdlVentilatorNode::rootGraph() const {
    return graph() == nullptr ? nullptr : graph()->RootForNodes();
}

void mdlVentilatorNode::logEnter() const {
    if (IsDebugOn()) {
        qCInfo(platform::platformLog).noquote() << QStringLiteral("Enter %1 ").arg(NodeName);
    }
}

void mdlVentilatorNode::logPhase() const {
    if (IsDebugOn()) {
        qCInfo(platform::platformLog).noquote() << QStringLiteral("Phase %1").arg(NodeName);
    }
}

void mdlVentilatorNode::logPhaseTime() const {
    if (IsDebugOn()) {
        qCInfo(platform::platformLog).noquote()
            << QStringLiteral("Phase %1 was %2 ms").arg(NodeName).arg(PhaseCurrentTime_ms);
    }
}

void mdlVentilatorNode::setActiveOnController() const {
    if (auto* controller = context().controller) {
        controller->SetActiveNode(this);
    }
}

void mdlVentilatorNode::clearActiveOnController() const {
    if (auto* controller = context().controller) {
        controller->SetActiveNode(nullptr);
    }
}

} // namespace pneumora
