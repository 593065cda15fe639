/*
 * Both adapters store the handler and then subscribe to their source at most once, so adding a
 * listener again replaces the handler and keeps the subscription. The mode adapter forwards the
 * connector's event; the state adapter turns two channel messages into a status and remembers the
 * last one. Removing the listener or destroying the adapter ends the subscription, because the
 * sources call back into the adapter object.
 */
#include "VentilatorAdapters.h"

#include "EventDefinition.h"
#include "mdlSimulatorConnector.h"

namespace pneumora {

ActiveVentModeConnectorAdapter::ActiveVentModeConnectorAdapter() {
    if (mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance()) {
        connector->Init();
    }
}

ActiveVentModeConnectorAdapter::~ActiveVentModeConnectorAdapter() {
    RemoveListener();
}

void ActiveVentModeConnectorAdapter::AddListener(Handler handler) {
    _handler = std::move(handler);
    mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
    // With no connector or event only the handler is kept, and the next AddListener tries to
    // subscribe again.
    if (connector != nullptr && connector->OnVentilatorModeChangeEvent && !_subscribed) {
        connector->OnVentilatorModeChangeEvent->subscribe(this, &ActiveVentModeConnectorAdapter::Forward);
        _subscribed = true;
    }
}

void ActiveVentModeConnectorAdapter::AddListenerAndTrigger(Handler handler) {
    AddListener(std::move(handler));
    if (mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
        connector != nullptr && _handler) {
        // The empty handler is ruled out above, as calling an empty std::function throws.
        _handler(connector->ActiveVentMode);
    }
}

void ActiveVentModeConnectorAdapter::RemoveListener() {
    _handler = {};
    if (!_subscribed) {
        return;
    }
    // Cleared whether or not the connector still exists, so a later AddListener can subscribe
    // anew.
    _subscribed = false;
    mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
    if (connector != nullptr && connector->OnVentilatorModeChangeEvent) {
        connector->OnVentilatorModeChangeEvent->unsubscribe(this, &ActiveVentModeConnectorAdapter::Forward);
    }
}

void ActiveVentModeConnectorAdapter::Forward(VentModeID mode) {
    if (_handler) {
        _handler(mode);
    }
}

VentilationStateAdapter::~VentilationStateAdapter() {
    StopListening();
}

void VentilationStateAdapter::AddListener(Handler handler) {
    _handler = std::move(handler);
    platform::NavigationChannel* channel = platform::NavigationChannel::current();
    // Both listeners are set together, so testing one is enough.
    if (channel == nullptr || _startListener) {
        return;
    }
    _startListener =
        channel->listen(mdlEventDefinition::StartFSM(), [this] { OnMessage(VentStatus::Running); });
    _stopListener =
        channel->listen(mdlEventDefinition::StopFSM(), [this] { OnMessage(VentStatus::Standby); });
}

void VentilationStateAdapter::AddListenerAndTrigger(Handler handler) {
    AddListener(std::move(handler));
    if (_handler) {
        // Standby until a first message arrives; a handler added after StartFSM was heard gets
        // Running at once.
        _handler(currentState);
    }
}

void VentilationStateAdapter::RemoveListener() {
    _handler = {};
    StopListening();
}

void VentilationStateAdapter::StopListening() {
    platform::NavigationChannel* channel = platform::NavigationChannel::current();
    for (auto* listener : {&_startListener, &_stopListener}) {
        if (*listener && channel != nullptr) {
            channel->stopListening(**listener);
        }
        // The id is dropped even without a channel, otherwise AddListener would take the adapter
        // for subscribed.
        listener->reset();
    }
}

void VentilationStateAdapter::OnMessage(VentStatus state) {
    // Stored before the handler runs, so GetVentilationState already gives the new state inside
    // it.
    currentState = state;
    if (_handler) {
        _handler(state);
    }
}

} // namespace pneumora
