/*
 * Gives a node its graph and context, then stores it; returned pointers survive vector growth
 * because nodes live on the heap.
 */
#include "mdlBaseGraph.h"

namespace pneumora {

mdlBaseNode* mdlBaseGraph::addNode(std::unique_ptr<mdlBaseNode> node, mdlBreathMachineContext* context) {
    node->attach(this, context);
    nodes_.push_back(std::move(node));
    return nodes_.back().get();
}

} // namespace pneumora
