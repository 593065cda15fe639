#include "AnnotationNodes.h"
#include "BreathPhaseNodes.h"
#include "FakeBreathMachine.h"
#include "NamedModeEvents.h"
#include "mdlUIEvent.h"
#include "mdlVentilationModeManagerNode.h"

#include <gtest/gtest.h>

namespace pneumora::testing {
namespace {

using Json = nlohmann::ordered_json;

// The maneuver phase is built with the pressure-volume maneuver; here a phase that only waits stands in.
void addManeuverStandIn(mdlBreathGraphLoader& loader) {
    // Registers a factory and not a node, since each mode's graph needs an instance of its own. It
    // has to be called before load, which looks the kinds up.
    loader.addNodeKind(QStringLiteral("State_Spirex"),
                       [] { return makeBreathPhaseNode(QStringLiteral("State_4")); });
}

// The pointer is borrowed from root and is valid only as long as root lives. An unknown name gives
// null, which is also how a refused mode would show.
const mdlVentilatorSubGraph* subGraph(const mdlVentilatorGraph& root, const QString& name) {
    for (const auto& graph : root.subGraphs()) {
        if (graph->name == name) {
            return graph.get();
        }
    }
    return nullptr;
}

// Follows one port of the first node of the given kind. A missing kind and an unconnected port
// both give an empty string, so a comparison with an expected kind fails in either case.
QString kindAfter(const mdlVentilatorSubGraph& graph, const QString& kind, const QString& port) {
    for (const auto& node : graph.nodes()) {
        if (node->kindName() == kind) {
            auto* next = node->connectedTo(port);
            return next == nullptr ? QString() : next->kindName();
        }
    }
    return {};
}

TEST(BreathGraphLoader, DeliversOneSubGraphPerModeFromTheTable) {
    FakeMachine machine;
    auto loader = machine.loader();
    addManeuverStandIn(loader);
    const auto result = loader.load(deliveredGraphs(), QStringLiteral("graphs/breath-modes.json"));
    ASSERT_TRUE(result.errors.isEmpty()) << result.errors.join(QLatin1Char('\n')).toStdString();
    // The number of modes in the delivered data. A mode added there changes this count as well as
    // the 15 and 13 in the tests below.
    ASSERT_EQ(result.root->subGraphs().size(), 15u);

    // The table's inspiration and waiting variants, as the begin and minimal-exhalation nodes lead to them.
    struct Row {
        const char* mode;
        const char* inspiration;
        const char* wait;
    };
    // Each row is one path through a graph. For PCMV the begin node must lead to State_2, and the
    // first check of State_4 must lead to State_1. State_30 and State_2 appear with both waiting
    // variants, State_10 with State_5 alone.
    for (const Row row : {Row{"CMV", "State_30", "State_1"}, Row{"SIMV", "State_30", "State_5"},
                          Row{"PCMV", "State_2", "State_1"}, Row{"APRV", "State_2", "State_5"},
                          Row{"SPONT", "State_10", "State_5"}, Row{"Cannora", "State_10", "State_5"}}) {
        const auto* graph = subGraph(*result.root, QString::fromLatin1(row.mode));
        ASSERT_NE(graph, nullptr) << row.mode;
        EXPECT_EQ(graph->startNode->NodeName, QStringLiteral("Init Model")) << row.mode;
        EXPECT_EQ(kindAfter(*graph, QStringLiteral("mldBeginInspiration"), QStringLiteral("output")),
                  QString::fromLatin1(row.inspiration))
            << row.mode;
        EXPECT_EQ(kindAfter(*graph, QStringLiteral("State_4"), QStringLiteral("CheckCriterias 0")),
                  QString::fromLatin1(row.wait))
            << row.mode;
    }
    // Each mode has its own nodes.
    EXPECT_NE(subGraph(*result.root, QStringLiteral("PCMV"))->startNode,
              subGraph(*result.root, QStringLiteral("KRL"))->startNode);
}

TEST(BreathGraphLoader, RefusesABrokenModeByNameAndKeepsTheOthers) {
    // One way to damage the data: breakIt edits the JSON in place, and expected is a part of the
    // message that the loader must then give.
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
        const char* expected;
    };
    // The edits address nodes by position. In the skeleton, 0 is initModel, 1 initMode, 3
    // checkSpirex and 4 beginInspiration, so reordering the nodes in the JSON file makes a case
    // damage another node than its message names.
    const std::vector<Case> cases{
        {"unknown node kind",
         [](Json& data) { data["parts"]["inspiration"]["V"]["nodes"][0]["kind"] = "State_99"; },
         "node 'inspiration' has the unknown kind 'State_99'"},
        {"port wired to no node", [](Json& data) { data["skeleton"]["nodes"][1]["output"] = "nowhere"; },
         "port 'output' of node 'initMode' leads to 'nowhere'"},
        {"port not wired", [](Json& data) { data["skeleton"]["nodes"][3].erase("spirex"); },
         "port 'spirex' of node 'checkSpirex' is not wired"},
        {"unknown check",
         [](Json& data) { data["parts"]["wait"]["T"]["nodes"][0]["checks"][1]["check"] = "mdlCheck_Nope"; },
         "unknown check 'mdlCheck_Nope'"},
        {"unknown port", [](Json& data) { data["skeleton"]["nodes"][0]["exit"] = "loop"; },
         "node 'initModel' has no port 'exit'"},
        {"cycle of one-shot nodes", [](Json& data) { data["skeleton"]["nodes"][3]["output"] = "loop"; },
         "the nodes 'checkSpirex' -> 'loop' -> 'checkSpirex' pass on to each other without waiting"},
        {"cycle through a variant", [](Json& data) { data["skeleton"]["nodes"][4]["output"] = "initMode"; },
         "'beginInspiration' -> 'initMode' -> 'loop' -> 'checkSpirex' -> 'beginInspiration' pass on"},
    };
    for (const auto& test : cases) {
        FakeMachine machine;
        auto loader = machine.loader();
        addManeuverStandIn(loader);
        // A copy by value, made anew for each case, so the damage of one case does not reach the
        // next.
        auto data = deliveredGraphs();
        test.breakIt(data);
        const auto result = loader.load(data, QStringLiteral("graphs/breath-modes.json"));
        ASSERT_FALSE(result.errors.isEmpty()) << test.what;
        // A damaged skeleton or shared part is reported once for each mode that uses it, so the
        // expected text is sought in all the messages together.
        const auto joined = result.errors.join(QLatin1Char('\n'));
        EXPECT_TRUE(joined.contains(QString::fromLatin1(test.expected)))
            << test.what << ": " << joined.toStdString();
        EXPECT_TRUE(joined.contains(QStringLiteral("Breath graph '"))) << test.what;
    }
    // A break in the volume-controlled variant refuses exactly CMV and SIMV.
    FakeMachine machine;
    auto loader = machine.loader();
    addManeuverStandIn(loader);
    auto data = deliveredGraphs();
    data["parts"]["inspiration"]["V"]["nodes"][0]["kind"] = "State_99";
    const auto result = loader.load(data, QStringLiteral("graphs/breath-modes.json"));
    // Two modes use the V variant, so there are two messages, CMV before SIMV, and 15 - 2 = 13
    // graphs remain.
    ASSERT_EQ(result.errors.size(), 2);
    EXPECT_TRUE(result.errors[0].startsWith(QStringLiteral("Breath graph 'CMV'")));
    EXPECT_TRUE(result.errors[1].startsWith(QStringLiteral("Breath graph 'SIMV'")));
    EXPECT_EQ(result.root->subGraphs().size(), 13u);
}

// A cycle that passes through a phase that waits is a breath, not a hang.
TEST(BreathGraphLoader, ACycleThroughAWaitingPhaseIsKept) {
    // The delivered data needs no edit here: its breaths repeat by leading back to an earlier
    // node. An empty error list shows that the cycle check objects only to rings without a waiting
    // phase, such as those in the cases above.
    FakeMachine machine;
    auto loader = machine.loader();
    addManeuverStandIn(loader);
    const auto result = loader.load(deliveredGraphs(), QStringLiteral("graphs/breath-modes.json"));
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join(QLatin1Char('\n')).toStdString();
}

TEST(BreathGraphLoader, WithoutTheManeuverPhaseEveryModeIsRefused) {
    FakeMachine machine;
    const auto result = machine.loader().load(deliveredGraphs(), QStringLiteral("graphs/breath-modes.json"));
    EXPECT_EQ(result.errors.size(), 15);
    EXPECT_TRUE(result.errors.front().contains(QStringLiteral("unknown kind 'State_Spirex'")));
}

TEST(BreathGraphLoader, TheModeManagerStopsListeningWhenItsGraphGoes) {
    // The event manager is shared by the whole process and may hold listeners from elsewhere, so
    // the test compares with the count found at the start and not with zero.
    const auto before = mdlEventManager::Instance().ListenerCount(mdlEventSystemExtension::ChangeModeEvent);
    {
        FakeMachine machine;
        auto loader = machine.loader();
        addManeuverStandIn(loader);
        const auto result = loader.load(deliveredGraphs(), QStringLiteral("graphs/breath-modes.json"));
        // One listener for the whole set of graphs, not one for each of the 15 modes.
        EXPECT_EQ(mdlEventManager::Instance().ListenerCount(mdlEventSystemExtension::ChangeModeEvent),
                  before + 1);
    }
    // The block has destroyed result and with it the graphs. A listener left behind would make the
    // trigger below call into a node that no longer exists.
    EXPECT_EQ(mdlEventManager::Instance().ListenerCount(mdlEventSystemExtension::ChangeModeEvent), before);
    // A mode change after the graphs are gone reaches nothing.
    mdlEventSystemExtension::TriggerChangeMode(VentModeID::PCMV);
}

TEST(BreathGraphLoader, EditorNotesHaveNoRunTimeEffect) {
    // A group holds the nodes inside its frame and its title bar (30 below).
    mdlVentilatorSubGraph graph;
    FakeMachine machine;
    // The graph takes ownership of the node and hands back a plain base pointer, hence the cast;
    // the pointer is good while graph lives.
    auto* group = static_cast<NodeGroup*>(graph.addNode(std::make_unique<NodeGroup>(), &machine.context));
    group->x = 100;
    group->y = 100;
    auto* inside = graph.addNode(makeBreathPhaseNode(QStringLiteral("State_1")), &machine.context);
    // The group's top is at 100 and its size is left at the default. A y of 530 is 430 further
    // down, 400 of frame and 30 of title bar, and still counts as inside; 531 is one too far.
    inside->x = 500;
    inside->y = 530;
    auto* outside = graph.addNode(makeBreathPhaseNode(QStringLiteral("State_1")), &machine.context);
    outside->x = 500;
    outside->y = 531;
    // The exact list also shows that the group does not count itself among its nodes.
    EXPECT_EQ(group->GetNodes(), std::vector<mdlBaseNode*>{inside});
    EXPECT_EQ(group->GetValue(mdlNodePort{}), nullptr);
    // The UI event asset publishes and answers true, with or without a bus.
    EventManager<UIEventType> bus;
    // Nobody has subscribed to this bus, so the true result does not depend on a listener.
    mdlUIEvent event{UIEventType{}, false, &bus};
    EXPECT_TRUE(event.Invoke());
}

} // namespace
} // namespace pneumora::testing
