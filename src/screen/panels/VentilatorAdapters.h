#pragma once

#include "NavigationChannel.h"
#include "SimulatorStatus.h"
#include "VentModeID.h"

#include <functional>
#include <optional>

namespace pneumora {

// The connector's active mode, for one handler.
class ActiveVentModeConnectorAdapter {
public:
    using Handler = std::function<void(VentModeID)>;

    // Makes sure the scene's connector exists and has its events.
    ActiveVentModeConnectorAdapter();
    ~ActiveVentModeConnectorAdapter();
    ActiveVentModeConnectorAdapter(const ActiveVentModeConnectorAdapter&) = delete;
    ActiveVentModeConnectorAdapter& operator=(const ActiveVentModeConnectorAdapter&) = delete;

    void AddListener(Handler handler);
    // AddListener, then the handler once with the connector's active mode.
    void AddListenerAndTrigger(Handler handler);
    void RemoveListener();

private:
    void Forward(VentModeID mode);

    Handler _handler;
    bool _subscribed = false;
};

// Start and stop of ventilation, from the named messages "StartFSM" and "StopFSM", for one handler.
class VentilationStateAdapter {
public:
    using Handler = std::function<void(VentStatus)>;

    VentilationStateAdapter() = default;
    ~VentilationStateAdapter();
    VentilationStateAdapter(const VentilationStateAdapter&) = delete;
    VentilationStateAdapter& operator=(const VentilationStateAdapter&) = delete;

    void AddListener(Handler handler);
    void AddListenerAndTrigger(Handler handler);
    void RemoveListener();
    VentStatus GetVentilationState() const { return currentState; }

private:
    // Every message reaches the handler, also when the state stays the same.
    void OnMessage(VentStatus state);
    void StopListening();

    Handler _handler;
    VentStatus currentState = VentStatus::Standby;
    std::optional<platform::NavigationChannel::ListenerId> _startListener;
    std::optional<platform::NavigationChannel::ListenerId> _stopListener;
};

} // namespace pneumora
