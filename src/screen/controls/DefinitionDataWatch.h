#pragma once

#include "EventManager.h"
#include "VentilatorEventType.h"

namespace platform {
class Injector;
}

namespace pneumora {

// Tells a control that the ventilator's definition data has arrived, so that values it read before
// (the scene is built while the data still loads) are read again. The settings model takes the data in
// the same dispatch, so the control reads at its next frame.
class DefinitionDataWatch {
public:
    DefinitionDataWatch() = default;
    // A control destroyed while still listening must not leave its registration behind: another
    // watch made later at the same address would then be refused as registered twice.
    ~DefinitionDataWatch() { Stop(); }
    DefinitionDataWatch(const DefinitionDataWatch&) = delete;
    DefinitionDataWatch& operator=(const DefinitionDataWatch&) = delete;

    void Inject(platform::Injector& injector);
    void Start();
    void Stop();
    // True once after the data arrived.
    bool TakeArrival();

private:
    void OnVentilatorDataLoaded();

    EventManager<VentilatorEventType>* _ventilatorEvents = nullptr;
    bool _subscribed = false;
    bool _arrived = false;
};

} // namespace pneumora
