#include "mdlRunner.h"

#include "BreathMachinePorts.h"
#include "FrameLoop.h"
#include "NavigationChannel.h"

namespace pneumora {

namespace {

void sendNamedEvent(const QString& name) {
    if (auto* channel = platform::NavigationChannel::current()) {
        channel->send(name);
    }
}

} // namespace

mdlRunner::mdlRunner(QObject* parent)
    : platform::Component(parent) {}

// The lifecycle's destroy hook stops the graph; by the time the destructor runs, the neighbours that a stop
// reaches (settings model, maneuver) may be gone, so the graph only goes with the runner.
mdlRunner::~mdlRunner() = default;

void mdlRunner::SetGraph(std::unique_ptr<mdlVentilatorGraph> graph, mdlBreathMachineContext* context) {
    if (graph_ != nullptr && graph_->IsRunning) {
        graph_->OnStopSimulation();
    }
    graph_ = std::move(graph);
    context_ = context;
}

void mdlRunner::StartFSM() {
    if (context_ != nullptr && context_->simulator != nullptr) {
        context_->simulator->SendSimulatorEvent(mdlSimulatorEventType::StartSimulation);
    }
    if (graph_ != nullptr) {
        ensureTicking();
        graph_->OnStartSimulation(frameDuration());
    }
}

void mdlRunner::StopFSM() {
    if (context_ != nullptr && context_->simulator != nullptr) {
        context_->simulator->SendSimulatorEvent(mdlSimulatorEventType::StandbySimulation);
    }
    if (graph_ != nullptr) {
        graph_->OnStopSimulation();
    }
}

void mdlRunner::PauseFSM() {
    if (graph_ != nullptr) {
        graph_->OnPauseSimulation();
    }
    if (context_ != nullptr && context_->simulator != nullptr) {
        context_->simulator->SendSimulatorEvent(mdlSimulatorEventType::PauseSimulation);
    }
    sendNamedEvent(QStringLiteral("PauseSim"));
}

void mdlRunner::ResumeFSM() {
    if (graph_ != nullptr) {
        graph_->OnResumeSimulation();
    }
    if (context_ != nullptr && context_->simulator != nullptr) {
        context_->simulator->SendSimulatorEvent(mdlSimulatorEventType::ResumeSimulation);
    }
    sendNamedEvent(QStringLiteral("ResumeSim"));
}

// The facade's start and standby reach the runner as named events.
void mdlRunner::onEnabled() {
    if (auto* channel = platform::NavigationChannel::current(); channel != nullptr && listensToNavigation_) {
        startListening_ = channel->listen(
            QStringLiteral("StartFSM"), [this] { StartFSM(); }, this);
        stopListening_ = channel->listen(
            QStringLiteral("StopFSM"), [this] { StopFSM(); }, this);
    }
}

void mdlRunner::onDisabled() {
    if (auto* channel = platform::NavigationChannel::current(); channel != nullptr && listensToNavigation_) {
        channel->stopListening(startListening_);
        channel->stopListening(stopListening_);
    }
}

// A graph handed to the runner while it was still marked running (left over from an earlier visit) is
// stopped when the component starts; a start made since the component was created is kept.
void mdlRunner::onCreated() {
    handedOverRunning_ = IsRunning();
}

void mdlRunner::onStarted() {
    if (handedOverRunning_ && graph_ != nullptr && graph_->IsRunning) {
        graph_->OnStopSimulation();
    }
    handedOverRunning_ = false;
}

void mdlRunner::onDestroyed() {
    if (graph_ != nullptr) {
        graph_->OnStopSimulation();
    }
}

void mdlRunner::ensureTicking() {
    if (!ticking_.isRunning() && platform::FrameLoop::current() != nullptr) {
        ticking_ = startRoutine(endOfFrames());
    }
}

platform::Routine mdlRunner::endOfFrames() {
    while (true) {
        co_await platform::endOfFrame();
        if (graph_ != nullptr) {
            graph_->Advance(frameDuration());
        }
    }
}

double mdlRunner::frameDuration() const {
    if (frameDuration_) {
        return frameDuration_();
    }
    const auto* loop = platform::FrameLoop::current();
    return loop == nullptr ? 0.0 : loop->frameSeconds();
}

} // namespace pneumora
