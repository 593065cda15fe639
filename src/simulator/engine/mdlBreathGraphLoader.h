#pragma once

#include "mdlVentilatorGraph.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

namespace pneumora {

// Builds the breath graphs from their readable data (content/graphs/breath-modes.json): one skeleton that
// every mode shares, the variants of its inspiration and waiting parts, and the table that picks each mode's
// variants. The root graph holds the mode manager with one "Mode i" port per table row, wired to the mode's
// sub-graph node. A mode whose graph names an unknown node or check kind, or has a port that is not wired or
// wired to no node, is refused with its name; the other modes still load.
class mdlBreathGraphLoader {
public:
    using NodeFactory = std::function<std::unique_ptr<mdlVentilatorNode>()>;

    explicit mdlBreathGraphLoader(mdlBreathMachineContext& context);

    // Node kinds built elsewhere (the pressure-volume maneuver's phase), by the name graph files use.
    void addNodeKind(const QString& kind, NodeFactory factory);
    bool knowsNodeKind(const QString& kind) const;

    struct Result {
        std::unique_ptr<mdlVentilatorGraph> root;
        QStringList errors; // one line per refused graph or broken file, naming it
    };
    // `source` names the data in the error lines.
    Result load(const nlohmann::ordered_json& data, const QString& source) const;

private:
    std::unique_ptr<mdlVentilatorNode> makeNode(const QString& kind) const;

    mdlBreathMachineContext& context_;
    std::map<QString, NodeFactory> extraKinds_;
};

} // namespace pneumora
