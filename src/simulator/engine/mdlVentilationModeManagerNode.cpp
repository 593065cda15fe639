/*
 * Idles as a graph node until a mode change event arrives, then redirects the root graph to the
 * start node of the matching sub graph. The event handler does the whole switch at once; the
 * node's own step only notices the cleared running flag and ends. Position in the mode list ties
 * everything together, since it also names the output port that leads to the sub graph.
 */
#include "mdlVentilationModeManagerNode.h"

#include "NamedModeEvents.h"
#include "mdlServiceHelper.h"
#include "mdlVentilatorGraph.h"

namespace pneumora {

using Logger = mdlServiceHelper::Logger;

namespace {

QString modeName(VentModeID mode) {
    return QString::fromLatin1(enumName(mode).data(), static_cast<qsizetype>(enumName(mode).size()));
}

} // namespace

// The registry lives for the whole run, the graphs only with the simulator scene: a later visit would call a
// destroyed manager.
mdlVentilationModeManagerNode::~mdlVentilationModeManagerNode() {
    if (listening_) {
        mdlEventManager::Instance().StopListening(
            mdlEventSystemExtension::ChangeModeEvent, this,
            static_cast<void (mdlVentilationModeManagerNode::*)(VentModeID)>(
                &mdlVentilationModeManagerNode::OnEnter));
    }
}

void mdlVentilationModeManagerNode::addMode(VentModeID mode) {
    // The port is named before the list grows, so its number equals the index of the new entry:
    // the first mode gets "Mode 0".
    addOutput(modePortName(static_cast<int>(Mode.size())));
    Mode.push_back(mode);
}

QString mdlVentilationModeManagerNode::modePortName(int position) {
    return QStringLiteral("Mode %1").arg(position);
}

void mdlVentilationModeManagerNode::Init() {
    NodeName = QStringLiteral("Ventilation Mode Manager");
    // A repeated Init must not subscribe a second time; the destructor relies on the same flag to
    // unsubscribe.
    if (!listening_) {
        // The cast selects the overload that takes a mode; the one without arguments is the node's
        // entry step.
        mdlEventSystemExtension::StartListeningChangeMode(
            this, static_cast<void (mdlVentilationModeManagerNode::*)(VentModeID)>(
                      &mdlVentilationModeManagerNode::OnEnter));
        listening_ = true;
    }
}

void mdlVentilationModeManagerNode::OnEnter() {
    _isRunning = true;
}

mdlNodeStep mdlVentilationModeManagerNode::OnExecute(double frameSeconds) {
    (void)frameSeconds;
    // The mode switch has written the active node when it clears the flag.
    return _isRunning ? mdlNodeStep::Waiting : mdlNodeStep::Ended;
}

void mdlVentilationModeManagerNode::OnExit() {
    _isRunning = false;
    Logger::Log(QStringLiteral("mdlVentilationModeManagerNode OnExit"));
}

void mdlVentilationModeManagerNode::OnEnter(VentModeID to) {
    Logger::Log(QStringLiteral("Mode Change From %1 to %2").arg(modeName(currentMode), modeName(to)));
    auto* root = rootGraph();
    // A mode that is not in the list changes neither the active node nor the current mode.
    for (std::size_t position = 0; position < Mode.size(); ++position) {
        if (Mode[position] != to) {
            continue;
        }
        auto* subGraphNode =
            dynamic_cast<mdlSubGraphNode*>(connectedTo(modePortName(static_cast<int>(position))));
        auto* subGraph = subGraphNode == nullptr ? nullptr : subGraphNode->subGraph;
        if (subGraph != nullptr && root != nullptr) {
            if (subGraph->startNode != nullptr) {
                Logger::Log(QStringLiteral("Start node for %1 is :  %2")
                                .arg(subGraph->name, subGraph->startNode->NodeName));
            } else {
                Logger::LogError(QStringLiteral("Start node for ") + subGraph->name +
                                 QStringLiteral(" not found"));
            }
            // Must come before the active node is replaced: afterwards the flag would hit the new
            // mode's start node instead of the interrupted one.
            if (root->activeNode != nullptr) {
                root->activeNode->abort = true;
            }
            subGraph->RootGraph = root;
            root->activeNode = subGraph->startNode;
            root->VentilationModeGraph = subGraph;
            currentMode = to;
        }
        // Releases the manager's own wait; its next step then ends, and the root graph continues
        // from the active node.
        _isRunning = false;
    }
}

} // namespace pneumora
