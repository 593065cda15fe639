#pragma once

#include "Component.h"
#include "NavigationChannel.h"
#include "Routine.h"
#include "mdlVentilatorGraph.h"

#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace pneumora {

struct mdlBreathMachineContext;

// Starts, stops, pauses and resumes the breath state machine, and advances its root graph at the end of
// every frame by the frame's duration. The simulator facade sends "StartFSM" and "StopFSM", which the scene
// binds to the operations of the same name.
class mdlRunner : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(Runner)
    Q_PROPERTY(bool IsRunning READ IsRunning)
    Q_PROPERTY(bool IsPaused READ IsPaused)

public:
    explicit mdlRunner(QObject* parent = nullptr);
    ~mdlRunner() override;

    mdlVentilatorGraph* Graph() const { return graph_.get(); }
    void SetGraph(std::unique_ptr<mdlVentilatorGraph> graph, mdlBreathMachineContext* context);
    bool IsRunning() const { return graph_ != nullptr && graph_->IsRunning; }
    bool IsPaused() const { return graph_ != nullptr && graph_->IsPaused; }

    // The frame duration handed to the graph (s); by default the frame loop's current frame.
    void SetFrameDuration(std::function<double()> frameDuration) {
        frameDuration_ = std::move(frameDuration);
    }

    Q_INVOKABLE void StartFSM();
    Q_INVOKABLE void StopFSM();
    Q_INVOKABLE void PauseFSM();
    Q_INVOKABLE void ResumeFSM();

protected:
    // A plain runner hears "StartFSM" and "StopFSM" on the navigation channel; one that is handed the
    // facade's named events directly does not.
    bool listensToNavigation_ = true;

    void onEnabled() override;
    void onDisabled() override;
    void onCreated() override;
    void onStarted() override;
    void onDestroyed() override;

private:
    platform::Routine endOfFrames();
    void ensureTicking();
    double frameDuration() const;

    std::unique_ptr<mdlVentilatorGraph> graph_;
    mdlBreathMachineContext* context_ = nullptr;
    std::function<double()> frameDuration_;
    platform::RoutineHandle ticking_;
    bool handedOverRunning_ = false;
    platform::NavigationChannel::ListenerId startListening_{};
    platform::NavigationChannel::ListenerId stopListening_{};
};

} // namespace pneumora
