#pragma once

#include "VentilatorRoute.h"

#include <memory>

namespace pneumora {

// Told of every route the router takes, inside the dispatch of the action that caused it.
class IRouteListener {
public:
    virtual ~IRouteListener() = default;
    // `oldRoute` is null before the first route.
    virtual void OnRouteChanged(const IRoute* oldRoute, const IRoute& newRoute) = 0;
};

// The route of the overlay panels: remembers the one route taken last and tells its one listener. It
// checks nothing; the routing middleware decides which routes are taken.
class VentilatorRouter {
public:
    using RoutePointer = std::shared_ptr<const IRoute>;

    // Taking the route already current tells the listener again.
    void NavigateTo(RoutePointer route);

    const IRoute* CurrentRoute() const { return _currentRoute.get(); }
    // MainScreen while no route was taken yet.
    VentilatorRouteType CurrentRouteType() const;

    IRouteListener* Listener = nullptr;

private:
    RoutePointer _currentRoute;
};

} // namespace pneumora
