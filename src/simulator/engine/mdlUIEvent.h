#pragma once

#include "EventManager.h"
#include "UIEventType.h"

namespace pneumora {

// A data asset of the graph editor that publishes a UI event when invoked. Nothing in the application
// invokes it.
class mdlUIEvent {
public:
    UIEventType uiEventType{};
    bool Deactivate = false; // not read
    EventManager<UIEventType>* bus = nullptr;

    bool Invoke() {
        if (bus != nullptr) {
            bus->Publish(uiEventType);
        }
        LogCriteria();
        return true;
    }
    void LogCriteria() {}
};

} // namespace pneumora
