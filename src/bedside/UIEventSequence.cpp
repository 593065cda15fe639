/*
 * Publishes a list of event numbers on the injected event bus, in list order; before injection a
 * call does nothing.
 */
#include "UIEventSequence.h"

#include "Injector.h"

namespace pneumora {

void UIEventSequence::inject(platform::Injector& injector) {
    _uiEvents = &injector.get<EventManager<UIEventType>>();
}

void UIEventSequence::Invoke() {
    if (_uiEvents == nullptr) {
        return;
    }
    for (const int event : std::as_const(events)) {
        _uiEvents->Publish(static_cast<UIEventType>(event));
    }
}

} // namespace pneumora
