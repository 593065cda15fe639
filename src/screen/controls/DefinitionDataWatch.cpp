/*
 * Turns the data-loaded event into a flag that the owner polls. Inject supplies the bus and must
 * come before Start, which does nothing without one; the handler then sets the flag and
 * TakeArrival reads and clears it.
 */
#include "DefinitionDataWatch.h"

#include "Injector.h"

namespace pneumora {

void DefinitionDataWatch::Inject(platform::Injector& injector) {
    using Bus = EventManager<VentilatorEventType>;
    _ventilatorEvents = injector.canProvide<Bus>() ? &injector.get<Bus>() : nullptr;
}

void DefinitionDataWatch::Start() {
    if (_ventilatorEvents != nullptr && !_subscribed) {
        _ventilatorEvents->Subscribe(VentilatorEventType::VENTILATOR_DATA_LOADED, this,
                                     &DefinitionDataWatch::OnVentilatorDataLoaded);
        _subscribed = true;
    }
}

void DefinitionDataWatch::Stop() {
    if (_ventilatorEvents != nullptr && _subscribed) {
        _ventilatorEvents->Unsubscribe(VentilatorEventType::VENTILATOR_DATA_LOADED, this,
                                       &DefinitionDataWatch::OnVentilatorDataLoaded);
    }
    // An arrival not yet taken survives Stop.
    _subscribed = false;
}

bool DefinitionDataWatch::TakeArrival() {
    const bool arrived = _arrived;
    // Several arrivals between two polls count as one.
    _arrived = false;
    return arrived;
}

void DefinitionDataWatch::OnVentilatorDataLoaded() {
    _arrived = true;
}

} // namespace pneumora
