#include "ButtonsActionRegister.h"

#include "ClickRelay.h"

namespace pneumora {

void ButtonsActionRegister::AddActionFor(QObject* button, std::function<void()> action) {
    _actionsMap[button] = ClickRelay::connectTo(button, std::move(action));
}

void ButtonsActionRegister::RemoveActionFor(QObject* button) {
    const auto found = _actionsMap.find(button);
    if (found == _actionsMap.end()) {
        return;
    }
    // Cut at once, deleted later: the click being handled may be this very relay's. The entry stays, and
    // removing again finds no relay and does nothing.
    if (QObject* relay = found->second.data()) {
        QObject::disconnect(button, nullptr, relay, nullptr);
        relay->deleteLater();
    }
    found->second = nullptr;
}

} // namespace pneumora
