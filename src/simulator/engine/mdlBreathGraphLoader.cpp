/*
 * Builds the ventilator's root graph from JSON data made of a common skeleton, interchangeable
 * parts and a list of modes. For each mode row, assemble gathers the skeleton's nodes and the
 * chosen variant of every part, and a fresh GraphBuilder turns them into a sub graph: it creates
 * all nodes, wires them, initialises them and refuses endless chains. The finished graph is added
 * to the root and connected to the mode manager's port. An error within a row becomes one line in
 * the result, and the loader carries on with the next row.
 */
#include "mdlBreathGraphLoader.h"

#include "BreathPhaseNodes.h"
#include "OneShotNodes.h"
#include "mdlCheck.h"
#include "mdlVentilationModeManagerNode.h"

#include <algorithm>
#include <optional>
#include <set>

namespace pneumora {

namespace {

using Json = nlohmann::ordered_json;

// Thrown while one graph is built; the loader turns it into that graph's error line.
struct GraphError {
    QString message;
};

QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

QString textOf(const Json& object, const char* key) {
    const auto found = object.find(key);
    // A missing key and a value of another type are refused alike, so the field is mandatory
    // wherever this is used.
    if (found == object.end() || !found->is_string()) {
        throw GraphError{QStringLiteral("'%1' should be a text").arg(QLatin1String(key))};
    }
    return qtext(found->get<std::string>());
}

const Json& arrayOf(const Json& object, const char* key) {
    // Static because the function returns a reference: a missing list has to refer to something
    // that outlives the call. A missing list thus counts as empty, while a value of the wrong type
    // is an error.
    static const Json empty = Json::array();
    const auto found = object.find(key);
    if (found == object.end()) {
        return empty;
    }
    if (!found->is_array()) {
        throw GraphError{QStringLiteral("'%1' should be a list").arg(QLatin1String(key))};
    }
    return *found;
}

// A mode's node list, put together from the skeleton and the chosen variants, before it is built.
struct Assembly {
    // Points into the loaded JSON, which must stay alive and unchanged until the graph is built.
    std::vector<const Json*> nodes;
    std::map<QString, QString> symbols; // "@name" -> node id
};

// Keys of a node entry that are not ports. Every other key is taken for an output port, so a new
// plain field has to be listed here or the node is refused.
const std::set<std::string> nodeFieldKeys{"id", "kind", "checks", "x", "y", "description"};

class GraphBuilder {
public:
    GraphBuilder(const mdlBreathGraphLoader& loader,
                 const std::function<std::unique_ptr<mdlVentilatorNode>(const QString&)>& make,
                 mdlBreathMachineContext& context)
        : make_(make)
        , context_(context) {
        (void)loader;
    }

    // Works in passes because nodes may refer to nodes listed after them: all ids must be known
    // before the first port is resolved. The builder keeps its ids and checks between calls, so
    // use one builder for one graph. If anything throws, the half-built graph is freed with its
    // nodes.
    std::unique_ptr<mdlVentilatorSubGraph> build(const Assembly& assembly, const QString& startId) {
        auto graph = std::make_unique<mdlVentilatorSubGraph>();
        for (const auto* spec : assembly.nodes) {
            const QString id = textOf(*spec, "id");
            const QString kind = textOf(*spec, "kind");
            auto node = make_(kind);
            if (node == nullptr) {
                throw GraphError{QStringLiteral("node '%1' has the unknown kind '%2'").arg(id, kind)};
            }
            if (ids_.contains(id)) {
                throw GraphError{QStringLiteral("node '%1' appears twice").arg(id)};
            }
            node->x = spec->value("x", 0.0);
            node->y = spec->value("y", 0.0);
            // The graph owns the node; the map keeps a plain pointer for resolving references.
            ids_[id] = static_cast<mdlVentilatorNode*>(graph->addNode(std::move(node), &context_));
        }
        for (const auto* spec : assembly.nodes) {
            wire(*spec, assembly.symbols);
        }
        graph->startNode = resolve(startId, assembly.symbols, QStringLiteral("the start node"));
        // Init runs once all ports and the start node are set, so a node may look at its
        // neighbours there.
        for (const auto& node : graph->nodes()) {
            node->Init();
        }
        refuseCycleWithoutWait();
        return graph;
    }

private:
    mdlVentilatorNode* resolve(const QString& reference, const std::map<QString, QString>& symbols,
                               const QString& where) const {
        // A reference is a node id or, with a leading '@', a symbol supplied by a chosen variant.
        // With the symbol "exp" standing for "Exp1", "@exp" is cut to "exp", becomes "Exp1" and is
        // then looked up as a node. The replacement happens once, so a symbol cannot stand for
        // another symbol.
        QString id = reference;
        if (reference.startsWith(QLatin1Char('@'))) {
            const auto symbol = symbols.find(reference.mid(1));
            if (symbol == symbols.end()) {
                throw GraphError{QStringLiteral("%1 names '%2', which no part of the mode provides")
                                     .arg(where, reference)};
            }
            id = symbol->second;
        }
        const auto found = ids_.find(id);
        if (found == ids_.end()) {
            throw GraphError{
                QStringLiteral("%1 leads to '%2', which is no node of the graph").arg(where, reference)};
        }
        return found->second;
    }

    void wire(const Json& spec, const std::map<QString, QString>& symbols) {
        const QString id = textOf(spec, "id");
        auto* node = ids_.at(id);
        // Checks come first because their ports must exist and be connected before the last loop
        // demands that every port is wired.
        for (const auto& check : arrayOf(spec, "checks")) {
            wireCheck(*node, id, check, symbols);
        }
        for (const auto& [key, value] : spec.items()) {
            if (nodeFieldKeys.contains(key)) {
                continue;
            }
            // A misspelt key ends up here as an unknown port, so typing errors in a node entry are
            // reported instead of ignored.
            auto* port = node->output(qtext(key));
            if (port == nullptr || !value.is_string()) {
                throw GraphError{QStringLiteral("node '%1' has no port '%2'").arg(id, qtext(key))};
            }
            port->connected = resolve(qtext(value.get<std::string>()), symbols,
                                      QStringLiteral("port '%1' of node '%2'").arg(qtext(key), id));
        }
        for (const auto& port : node->outputs()) {
            if (port.connected == nullptr) {
                throw GraphError{QStringLiteral("port '%1' of node '%2' is not wired").arg(port.name, id)};
            }
        }
    }

    void wireCheck(mdlVentilatorNode& node, const QString& id, const Json& check,
                   const std::map<QString, QString>& symbols) {
        if (!check.is_object()) {
            throw GraphError{QStringLiteral("a check of node '%1' should be an object").arg(id)};
        }
        const QString kind = textOf(check, "check");
        const bool deactivated = check.value("deactivate", false);
        // Nodes of one mode that use the same kind of check with the same deactivate setting share
        // a single check object, so any state in it is shared too. The setting is part of the key
        // because it is stored in the object: one node's deactivated check must not switch off
        // another's.
        auto& shared = checks_[{kind, deactivated}];
        if (shared == nullptr) {
            shared = makeCheck(kind);
            if (shared == nullptr) {
                throw GraphError{QStringLiteral("node '%1' has the unknown check '%2'").arg(id, kind)};
            }
            shared->Deactivate = deactivated;
        }
        // Taken before addCheck, so it is the index the new check will get: 0 for the first, 1 for
        // the second. The line after next relies on addCheck having created the port of that name.
        const int position = static_cast<int>(node.CheckCriterias.size());
        node.addCheck(shared);
        node.output(mdlVentilatorNode::checkPortName(position))->connected = resolve(
            textOf(check, "to"), symbols, QStringLiteral("check %1 of node '%2'").arg(position).arg(id));
    }

    // Nodes that pass on at once and lead back to themselves would chain within one frame for ever.
    void refuseCycleWithoutWait() const {
        std::map<const mdlVentilatorNode*, QString> idOf;
        for (const auto& [id, node] : ids_) {
            idOf[node] = id;
        }
        std::map<const mdlVentilatorNode*, int> state; // 1 on the path, 2 done
        std::vector<const mdlVentilatorNode*> path;
        // Depth-first search along the links that are followed without waiting. Meeting a node
        // still on the current path means a cycle; a finished node is skipped, so shared
        // successors are not searched twice. An unseen node reads as 0, the map's default.
        std::function<void(const mdlVentilatorNode*)> visit = [&](const mdlVentilatorNode* node) {
            if (node == nullptr || state[node] == 2) {
                return;
            }
            if (state[node] == 1) {
                QStringList cycle;
                // Starts at the repeated node and leaves out the way that led there: with the path
                // X, A, B and a link from B back to A, the message shows 'A' -> 'B' -> 'A'.
                for (auto at = std::find(path.begin(), path.end(), node); at != path.end(); ++at) {
                    cycle << QStringLiteral("'%1'").arg(idOf[*at]);
                }
                cycle << QStringLiteral("'%1'").arg(idOf[node]);
                throw GraphError{QStringLiteral("the nodes %1 pass on to each other without waiting, "
                                                "which would never end")
                                     .arg(cycle.join(QStringLiteral(" -> ")))};
            }
            state[node] = 1;
            path.push_back(node);
            for (const auto* next : node->PassesOnAtOnceTo()) {
                visit(next);
            }
            path.pop_back();
            state[node] = 2;
        };
        // Starts from each node, not just the start node, so a cycle is refused even where the
        // start node does not lead to it.
        for (const auto& [id, node] : ids_) {
            visit(node);
        }
    }

    const std::function<std::unique_ptr<mdlVentilatorNode>(const QString&)>& make_;
    mdlBreathMachineContext& context_;
    std::map<QString, mdlVentilatorNode*> ids_;
    std::map<std::pair<QString, bool>, std::shared_ptr<mdlCheck>> checks_;
};

// The skeleton's nodes and, for every part the mode row names, the chosen variant's nodes and symbols.
Assembly assemble(const Json& data, const Json& row) {
    Assembly assembly;
    const auto& skeleton = data.at("skeleton");
    for (const auto& node : arrayOf(skeleton, "nodes")) {
        // Stores the address of the element inside the data, not a copy.
        assembly.nodes.push_back(&node);
    }
    const auto& parts = data.at("parts");
    for (const auto& [part, variants] : parts.items()) {
        // Each part in the data needs a choice in each mode row; there is no default variant.
        const auto choice = row.find(part);
        if (choice == row.end() || !choice->is_string()) {
            throw GraphError{QStringLiteral("the table names no '%1' variant").arg(qtext(part))};
        }
        const auto variant = variants.find(choice->get<std::string>());
        if (variant == variants.end()) {
            throw GraphError{QStringLiteral("'%1' has no variant '%2'")
                                 .arg(qtext(part), qtext(choice->get<std::string>()))};
        }
        for (const auto& node : arrayOf(*variant, "nodes")) {
            assembly.nodes.push_back(&node);
        }
        if (const auto provides = variant->find("provides"); provides != variant->end()) {
            for (const auto& [symbol, id] : provides->items()) {
                // If two chosen variants provide the same symbol, the part that comes later in the
                // data wins.
                assembly.symbols[qtext(symbol)] = qtext(id.get<std::string>());
            }
        }
    }
    return assembly;
}

} // namespace

mdlBreathGraphLoader::mdlBreathGraphLoader(mdlBreathMachineContext& context)
    : context_(context) {}

void mdlBreathGraphLoader::addNodeKind(const QString& kind, NodeFactory factory) {
    // Registering a kind again replaces its factory. A name that makeNode already finds among the
    // built-in kinds keeps its built-in node, since those are tried first.
    extraKinds_[kind] = std::move(factory);
}

bool mdlBreathGraphLoader::knowsNodeKind(const QString& kind) const {
    // Builds a node just to see whether it can, then discards it, so an added factory runs here as
    // well.
    return makeNode(kind) != nullptr;
}

std::unique_ptr<mdlVentilatorNode> mdlBreathGraphLoader::makeNode(const QString& kind) const {
    if (auto node = makeBreathPhaseNode(kind)) {
        return node;
    }
    if (auto node = makeOneShotNode(kind)) {
        return node;
    }
    if (const auto found = extraKinds_.find(kind); found != extraKinds_.end()) {
        return found->second();
    }
    return nullptr;
}

mdlBreathGraphLoader::Result mdlBreathGraphLoader::load(const Json& data, const QString& source) const {
    Result result;
    // Without these three entries no mode can be built, so the result carries an error and no
    // root. Errors in single rows still give a root with the remaining modes, so callers should
    // look at the errors even when a root is present.
    if (!data.is_object() || !data.contains("skeleton") || !data.contains("parts") ||
        !data.contains("modes") || !data.at("modes").is_array()) {
        result.errors
            << QStringLiteral("Breath graphs '%1': needs 'skeleton', 'parts' and a 'modes' list").arg(source);
        return result;
    }
    auto root = std::make_unique<mdlVentilatorGraph>();
    root->name = qtext(data.value("name", std::string("Ventilator")));
    auto* manager = static_cast<mdlVentilationModeManagerNode*>(
        root->addNode(std::make_unique<mdlVentilationModeManagerNode>(), &context_));
    root->startNode = manager;
    const std::function<std::unique_ptr<mdlVentilatorNode>(const QString&)> make =
        [this](const QString& kind) { return makeNode(kind); };
    for (const auto& row : data.at("modes")) {
        // Settled before the try block because both handlers name the mode in their message. A row
        // without a usable name becomes "(unnamed)" and is then refused as an unknown mode.
        QString modeText = row.is_object() && row.contains("mode") && row.at("mode").is_string()
                               ? qtext(row.at("mode").get<std::string>())
                               : QStringLiteral("(unnamed)");
        try {
            const auto mode = enumFromName<VentModeID>(modeText.toStdString());
            if (!mode) {
                throw GraphError{QStringLiteral("'%1' is no ventilation mode").arg(modeText)};
            }
            GraphBuilder builder(*this, make, context_);
            const auto& skeleton = data.at("skeleton");
            // Assembling and building come before anything is added to the root, so a row that
            // fails in them leaves no trace there.
            auto graph = builder.build(assemble(data, row), textOf(skeleton, "startNode"));
            graph->name = modeText;
            graph->VentilationMode = static_cast<int>(*mode);
            graph->OperazionalLogic = qtext(row.value("description", std::string()));
            // A missing or unknown layer name falls back to BPG_void and is not reported.
            graph->breathLayer =
                enumFromName<mdlBreathLayer>(row.value("breathLayer", std::string("BPG_void")))
                    .value_or(mdlBreathLayer::BPG_void);
            auto* subGraphNode =
                static_cast<mdlSubGraphNode*>(root->addNode(std::make_unique<mdlSubGraphNode>(), &context_));
            subGraphNode->NodeName = modeText;
            // The root takes over the graph; the node keeps the pointer that addSubGraph returns.
            subGraphNode->subGraph = root->addSubGraph(std::move(graph));
            manager->addMode(*mode);
            // Relies on addMode having appended this mode's port as the last output, so nothing
            // may add a port between the two lines.
            manager->outputs().back().connected = subGraphNode;
        } catch (const GraphError& error) {
            result.errors << QStringLiteral("Breath graph '%1' in '%2' refused: %3")
                                 .arg(modeText, source, error.message);
        } catch (const nlohmann::json::exception& error) {
            result.errors << QStringLiteral("Breath graph '%1' in '%2' refused: %3")
                                 .arg(modeText, source, QString::fromUtf8(error.what()));
        }
    }
    // Comes after the loop, so the manager is initialised with the ports of all accepted modes in
    // place.
    manager->Init();
    result.root = std::move(root);
    return result;
}

} // namespace pneumora
