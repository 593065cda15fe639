/*
 * Runs the graph nodes that take no breath time: each does its work, writes the node to continue
 * with and reports that it has ended. One class covers seven kinds of work, told apart by a switch
 * on the work and a name table, while labels and readers form jumps by searching the graph for
 * each other. A node that writes no successor, as the exit does, leaves whatever successor is
 * already set.
 */
#include "OneShotNodes.h"

#include "BreathMachinePorts.h"
#include "PlatformLog.h"
#include "mdlBaseGraph.h"
#include "mdlServiceHelper.h"

#include <array>

namespace pneumora {

namespace {

using Work = mdlOneShotNode::Work;

struct WorkName {
    Work work;
    const char* kind;
    const char* name;
};

// One row for each value of Work. The kind strings are matched exactly by makeOneShotNode and
// returned by kindName, so changing one breaks graphs that name the node by it.
constexpr std::array<WorkName, 7> workNames{{
    {Work::InitModel, "mdlInitPatientModelNode", "Init Model"},
    {Work::InitVentilationMode, "mdlInitVentilationModeNode", "Init Ventilation Mode"},
    {Work::BeginInspiration, "mldBeginInspiration", "Begin Inspiration"},
    {Work::BeginExpiration, "mldBeginExpiration", "Begin Expiration"},
    {Work::CheckSpirex, "mdlCheckSpirex", "Check Spirex"},
    {Work::Mux, "mdlMux", "Mux"},
    {Work::Exit, "mdlExit", "Exit"},
}};

// The first row is only a fallback that keeps the returned reference valid; every Work value has a
// row.
const WorkName& nameOf(Work work) {
    for (const auto& entry : workNames) {
        if (entry.work == work) {
            return entry;
        }
    }
    return workNames.front();
}

} // namespace

// The ports are made here because OnExecute looks them up by these exact names. The exit gets
// none, so a chain ends there.
mdlOneShotNode::mdlOneShotNode(Work work)
    : work_(work) {
    if (work_ != Work::Exit) {
        addOutput(QStringLiteral("output"));
    }
    if (work_ == Work::CheckSpirex) {
        addOutput(QStringLiteral("spirex"));
    }
}

QString mdlOneShotNode::kindName() const {
    return QString::fromLatin1(nameOf(work_).kind);
}

void mdlOneShotNode::Init() {
    NodeName = QString::fromLatin1(nameOf(work_).name);
    if (work_ == Work::InitVentilationMode) {
        Description = QStringLiteral("Load controls");
    }
}

// InitModel resets the controller before anything else and does not register itself as the active
// node. InitVentilationMode only logs here and does its loading in OnExecute.
void mdlOneShotNode::OnEnter() {
    switch (work_) {
    case Work::InitModel:
        context().controller->ResetCountersAndInit();
        _isRunning = true;
        logEnter();
        return;
    case Work::InitVentilationMode:
        mdlServiceHelper::Logger::Log(QStringLiteral("New Mode started"));
        return;
    case Work::Exit:
        return;
    default:
        _isRunning = true;
        logEnter();
        setActiveOnController();
        return;
    }
}

// Every wired port: which one a pass takes ("Check Spirex") is decided at run time.
std::vector<mdlVentilatorNode*> mdlOneShotNode::PassesOnAtOnceTo() const {
    std::vector<mdlVentilatorNode*> successors;
    if (work_ == Work::Exit) {
        return successors;
    }
    for (const auto& port : outputs()) {
        // A port that is not wired, or is wired to something other than a ventilator node, fails
        // the cast and is left out.
        if (auto* next = dynamic_cast<mdlVentilatorNode*>(port.connected)) {
            successors.push_back(next);
        }
    }
    return successors;
}

mdlNodeStep mdlOneShotNode::OnExecute(double frameSeconds) {
    (void)frameSeconds;
    auto& controller = *context().controller;
    switch (work_) {
    case Work::InitModel:
    case Work::Mux:
        writeSuccessor(successorOf(QStringLiteral("output")));
        break;
    case Work::InitVentilationMode:
        _isRunning = false;
        // The timed phases read their phase time from the control values on entry, so these must
        // be loaded before the chain reaches one.
        controller.LoadControlValues();
        writeSuccessor(successorOf(QStringLiteral("output")));
        break;
    case Work::BeginInspiration:
        // Every breath start ends a past apnea, also one left over from before a standby.
        context().patient->SetIsApneic(false);
        controller.BeginInspiration(mdlTriggerType::TIME, -100.0f);
        // The call above may already have put another mode's start node in place, so the successor
        // is written only after checking for that.
        passUnlessAborted();
        break;
    case Work::BeginExpiration:
        controller.BeginExpiration();
        passUnlessAborted();
        break;
    case Work::CheckSpirex:
        // The setting is read on every pass, so switching the maneuver on takes effect the next
        // time the chain comes through here.
        writeSuccessor(successorOf(context().settings->SpirexOn() ? QStringLiteral("spirex")
                                                                  : QStringLiteral("output")));
        break;
    case Work::Exit:
        break;
    }
    return mdlNodeStep::Ended;
}

void mdlOneShotNode::passUnlessAborted() {
    if (abort) {
        _isRunning = false;
        // The flag is used up here; left set, it would also stop the next pass of this node from
        // writing its successor.
        abort = false;
        return;
    }
    writeSuccessor(successorOf(QStringLiteral("output")));
}

// Mirrors OnEnter: the two kinds that never marked themselves as running have nothing to undo.
void mdlOneShotNode::OnExit() {
    if (work_ == Work::InitVentilationMode || work_ == Work::Exit) {
        return;
    }
    _isRunning = false;
    if (work_ != Work::InitModel) {
        logPhaseTime();
    }
    clearActiveOnController();
}

// True means the name is already taken by another label in the same graph, not that it is valid.
bool CreateVariableNode::CheckName() const {
    for (const auto& node : graph()->nodes()) {
        const auto* other = dynamic_cast<const CreateVariableNode*>(node.get());
        if (other != nullptr && other != this && other->Variable == Variable) {
            return true;
        }
    }
    return false;
}

void CreateVariableNode::UpdateReaders() {
    for (const auto& node : graph()->nodes()) {
        if (auto* reader = dynamic_cast<ReadVariableNode*>(node.get())) {
            // The occurrences are counted before the refresh because GetNodes clears and refills
            // the very list being counted. A reader that does not list this label yet is not
            // refreshed.
            const auto occurrences = std::count(reader->result.begin(), reader->result.end(), this);
            for (long count = 0; count < occurrences; ++count) {
                reader->GetNodes();
            }
        }
    }
}

void CreateVariableNode::OnEnter() {
    _isRunning = true;
    logEnter();
    setActiveOnController();
}

std::vector<mdlVentilatorNode*> CreateVariableNode::PassesOnAtOnceTo() const {
    std::vector<mdlVentilatorNode*> successors;
    for (const auto& node : graph()->nodes()) {
        const auto* reader = dynamic_cast<const ReadVariableNode*>(node.get());
        // The jump skips the reader itself: its successor is listed, just as OnExecute writes that
        // successor directly.
        if (node.get() != this && reader != nullptr && reader->selected == this) {
            successors.push_back(reader->successor());
        }
    }
    return successors;
}

mdlNodeStep CreateVariableNode::OnExecute(double frameSeconds) {
    (void)frameSeconds;
    bool found = false;
    for (const auto& node : graph()->nodes()) {
        const auto* reader = dynamic_cast<const ReadVariableNode*>(node.get());
        if (node.get() != this && reader != nullptr && reader->selected == this) {
            writeSuccessor(reader->successor()); // the last reader in node order wins
            found = true;
        }
    }
    // With no reader selecting this label, no successor is written and the label's own output port
    // is not consulted; the node still ends.
    if (!found) {
        qCCritical(platform::platformLog).noquote()
            << QStringLiteral("Error in Create Variable Node: not found any nodes");
    }
    return mdlNodeStep::Ended;
}

void CreateVariableNode::OnExit() {
    _isRunning = false;
    logPhaseTime();
    clearActiveOnController();
}

// Rebuilds both lists together, so the same index gives a label's name in variables and its node
// in result. The pointers are borrowed from the graph and are stale once a label is removed, until
// the next call. Without a graph both lists stay empty.
const std::vector<mdlBaseNode*>& ReadVariableNode::GetNodes() {
    variables.clear();
    result.clear();
    if (graph() == nullptr) {
        return result;
    }
    for (const auto& node : graph()->nodes()) {
        if (auto* label = dynamic_cast<CreateVariableNode*>(node.get())) {
            variables.push_back(label->Variable);
            result.push_back(label);
        }
    }
    return result;
}

void ReadVariableNode::OnEnter() {
    _isRunning = true;
    logEnter();
    setActiveOnController();
}

mdlNodeStep ReadVariableNode::OnExecute(double frameSeconds) {
    (void)frameSeconds;
    writeSuccessor(successor());
    return mdlNodeStep::Ended;
}

void ReadVariableNode::OnExit() {
    _isRunning = false;
    logPhaseTime();
    clearActiveOnController();
}

// Tries the table first, then the two jump kinds. Any other kind yields null, which the caller
// must check for.
std::unique_ptr<mdlVentilatorNode> makeOneShotNode(const QString& kind) {
    for (const auto& entry : workNames) {
        if (kind == QLatin1String(entry.kind)) {
            return std::make_unique<mdlOneShotNode>(entry.work);
        }
    }
    if (kind == QLatin1String("CreateVariableNode")) {
        return std::make_unique<CreateVariableNode>();
    }
    if (kind == QLatin1String("ReadVariableNode")) {
        return std::make_unique<ReadVariableNode>();
    }
    return nullptr;
}

} // namespace pneumora
