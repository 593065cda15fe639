/*
 * Attaches a node to its graph and context, finds its output ports by name, and offers the two
 * tests that can end its pass. Each test returns true for "stop here", and in that case clears
 * both the running and the abort flag, so an abort request is used up once.
 */
#include "mdlBaseNode.h"

#include "BreathMachinePorts.h"

#include <algorithm>

namespace pneumora {

void mdlBaseNode::attach(mdlBaseGraph* graph, mdlBreathMachineContext* context) {
    graph_ = graph;
    context_ = context;
}

mdlBaseNode* mdlBaseNode::GetValue(const mdlNodePort& port) {
    Q_UNUSED(port)
    return this;
}

// The pointer leads into the port vector, so a later addOutput may invalidate it.
mdlNodePort* mdlBaseNode::output(const QString& name) {
    const auto found = std::find_if(outputs_.begin(), outputs_.end(),
                                    [&name](const auto& port) { return port.name == name; });
    return found == outputs_.end() ? nullptr : &*found;
}

mdlBaseNode* mdlBaseNode::connectedTo(const QString& portName) const {
    const auto found = std::find_if(outputs_.begin(), outputs_.end(),
                                    [&portName](const auto& port) { return port.name == portName; });
    return found == outputs_.end() ? nullptr : found->connected;
}

bool mdlBaseNode::IsDebugOn() const {
    return context_ != nullptr && context_->simulator != nullptr &&
           context_->simulator->IsStateMachineDebugOn();
}

// A missing next node also drops a pending abort; a present one leaves both flags untouched.
bool mdlBaseNode::TestNextNodeBreak(const mdlBaseNode* next) {
    if (next != nullptr) {
        return false;
    }
    _isRunning = false;
    abort = false;
    return true;
}

bool mdlBaseNode::TestAbortBreak() {
    if (!abort) {
        return false;
    }
    _isRunning = false;
    abort = false;
    return true;
}

} // namespace pneumora
