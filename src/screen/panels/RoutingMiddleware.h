#pragma once

#include "IMiddleware.h"
#include "MainState.h"
#include "VentModeID.h"
#include "VentilatorRouter.h"

#include <functional>
#include <optional>

namespace pneumora {

// The last link of the store's chain: after an action is reduced it turns navigation and confirm actions
// into routes, checks each against the current route and the screen's navigation state, and hands the
// accepted ones to the router. Refused routes change nothing and log nothing.
class RoutingMiddleware final : public IMiddleware {
public:
    // Whether a mode is the one a running apnea backup ventilation uses; by default the connector's answer.
    using ApneaBackupQuery = std::function<bool(VentModeID)>;

    RoutingMiddleware(VentilatorRouter& ventilatorRouter, MainStore& store,
                      ApneaBackupQuery isApneaBackup = {});

    void Process(MainStore& store, const StateAction& action, const std::function<void()>& next) override;
    void Dispose() override {}

    void NavigateTo(VentilatorRouter::RoutePointer route);
    bool IsValidRouteForAction(const IRoute& targetRoute, VentilatorRouteType currentRouteType) const;

private:
    VentilatorRouter::RoutePointer RouteFor(const StateAction& action, const MainState& state) const;
    bool WasApneaBackupWhenSelected(VentModeID mode) const;

    VentilatorRouter& _ventilatorRouter;
    MainStore& _store;
    ApneaBackupQuery _isApneaBackup;
    // Selecting the mode of a running apnea backup takes it over at once and clears the backup flag, so the
    // flag is read as the selection passes, before the Modes window acts on it.
    std::optional<std::pair<VentModeID, bool>> _selectedModeApneaBackup;
};

} // namespace pneumora
