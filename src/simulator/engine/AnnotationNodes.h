#pragma once

#include "mdlBaseGraph.h"

namespace pneumora {

// Notes of the graph editor; not executable, no effect at run time.
class NodeGroup : public mdlBaseNode {
public:
    int width = 400;
    int height = 400;
    QString NotesText;

    QString kindName() const override { return QStringLiteral("NodeGroup"); }
    mdlBaseNode* GetValue(const mdlNodePort&) override { return nullptr; }

    // The other nodes of the graph inside the group's frame (its title bar adds 30 below), in node order.
    std::vector<mdlBaseNode*> GetNodes() const {
        std::vector<mdlBaseNode*> inside;
        for (const auto& node : graph()->nodes()) {
            if (node.get() != this && x <= node->x && node->x <= x + width && y <= node->y &&
                node->y <= y + height + 30) {
                inside.push_back(node.get());
            }
        }
        return inside;
    }
};

class CommentNode : public mdlBaseNode {
public:
    int width = 400;
    int height = 400;
    QString Text;

    QString kindName() const override { return QStringLiteral("CommentNode"); }
    mdlBaseNode* GetValue(const mdlNodePort&) override { return nullptr; }
};

} // namespace pneumora
