#include "VentilatorRouter.h"

#include <utility>

namespace pneumora {

void VentilatorRouter::NavigateTo(RoutePointer route) {
    if (!route) {
        return;
    }
    const RoutePointer previous = std::exchange(_currentRoute, std::move(route));
    if (Listener != nullptr) {
        // The previous route stays alive for the call, whatever the listener navigates to meanwhile.
        const RoutePointer current = _currentRoute;
        Listener->OnRouteChanged(previous.get(), *current);
    }
}

VentilatorRouteType VentilatorRouter::CurrentRouteType() const {
    return _currentRoute ? _currentRoute->Type() : VentilatorRouteType::MainScreen;
}

} // namespace pneumora
