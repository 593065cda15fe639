/*
 * Polls five keys each frame and publishes the event of the first one that went down.
 */
#include "mdlKeyboardEventManager.h"

#include "Injector.h"
#include "Input.h"

#include <array>
#include <utility>

namespace pneumora {

void mdlKeyboardEventManager::inject(platform::Injector& injector) {
    m_Input = &injector.get<platform::Input>();
    _inputEventManager = &injector.get<EventManager<InputEventType>>();
}

void mdlKeyboardEventManager::onUpdate(double /*seconds*/) {
    // Built anew each frame from the key fields, so a changed binding counts from the next update.
    // The order of the entries is the priority.
    const std::array keys{
        std::pair{Forward, InputEventType::KEYBOARD_MOVE_FORWARD},
        std::pair{Left, InputEventType::KEYBOARD_MOVE_LEFT},
        std::pair{Backward, InputEventType::KEYBOARD_MOVE_BACKWARD},
        std::pair{Right, InputEventType::KEYBOARD_MOVE_RIGHT},
        std::pair{Initial, InputEventType::KEYBOARD_MOVE_INITIAL},
    };
    for (const auto& [key, event] : keys) {
        if (m_Input->keyWentDown(key)) {
            _inputEventManager->Publish(event);
            // Other presses of the same frame are dropped, not kept: W and D together give only
            // the forward event.
            return;
        }
    }
}

} // namespace pneumora
