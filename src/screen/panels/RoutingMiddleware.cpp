/*
 * Process works in two halves around the rest of the chain. Before it, a newly selected mode is
 * paired with the apnea backup answer of that moment; after it, the new state is read and RouteFor
 * picks a target. NavigateTo then has IsValidRouteForAction compare the target with the router's
 * current route, and passes on only an accepted one. The stored pair links two separate actions:
 * UpdateSelectedVentMode writes it, and UpdateSelectedVentModePostModeSelection uses it.
 */
#include "RoutingMiddleware.h"

#include "MainStore.h"
#include "mdlSimulatorConnector.h"

namespace pneumora {

namespace {

// Without a connector instance the answer is false, so a selected mode is then treated as an
// ordinary one.
bool connectorSaysApneaBackup(VentModeID mode) {
    mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
    return connector != nullptr && connector->IsModeCurrentApneaBackup(mode);
}

template <typename Route, typename... Args> VentilatorRouter::RoutePointer route(Args... args) {
    return std::make_shared<const Route>(args...);
}

} // namespace

// An empty query is replaced by the connector's, so _isApneaBackup can be called without a check.
RoutingMiddleware::RoutingMiddleware(VentilatorRouter& ventilatorRouter, MainStore& store,
                                     ApneaBackupQuery isApneaBackup)
    : _ventilatorRouter(ventilatorRouter)
    , _store(store)
    , _isApneaBackup(isApneaBackup ? std::move(isApneaBackup) : ApneaBackupQuery(&connectorSaysApneaBackup)) {
}

void RoutingMiddleware::Process(MainStore& store, const StateAction& action,
                                const std::function<void()>& next) {
    if (action.Type == StateActionType::UpdateSelectedVentMode) {
        const auto mode = action.payloadAs<VentModeID>();
        _selectedModeApneaBackup = std::pair{mode, _isApneaBackup(mode)};
    }
    // Must come before the state is read, since RouteFor decides by the modes as this action left
    // them.
    next();
    const MainStore::StatePointer state = store.State();
    if (VentilatorRouter::RoutePointer target = RouteFor(action, *state)) {
        NavigateTo(std::move(target));
    }
}

VentilatorRouter::RoutePointer RoutingMiddleware::RouteFor(const StateAction& action,
                                                           const MainState& state) const {
    // Goes by the active mode, not the selected one: picking AKRL alone does not change where
    // Controls and Alarms lead.
    const bool closedLoopActive = state.ActiveVentMode == VentModeID::AKRL;
    switch (action.Type) {
    case StateActionType::AutoviaControlsConfirmButtonPressed:
        return route<AlarmsRoute>(true, true, 0);
    case StateActionType::UpdateSelectedVentModePostModeSelection:
        if (state.SelectedVentMode == VentModeID::AKRL) {
            return route<AutoviaWizardRoute>(true);
        }
        // An ordinary mode still needs its controls panel; one that was the running apnea backup
        // when selected goes straight to the main screen.
        if (!WasApneaBackupWhenSelected(state.SelectedVentMode)) {
            return route<ModeControlsRoute>();
        }
        return route<MainScreenRoute>();
    case StateActionType::VirtualViewConfirmButtonPressed:
    case StateActionType::VirtualViewCancelButtonPressed:
    case StateActionType::NavigateToMainScreen:
        return route<MainScreenRoute>();
    case StateActionType::NavigateToControls:
        if (closedLoopActive) {
            return route<AutoviaControlsRoute>(false);
        }
        return route<ControlsRoute>();
    case StateActionType::NavigateToModeSelector:
        return route<ModeSelectorRoute>();
    case StateActionType::NavigateToTarget:
        return route<AutoviaWizardRoute>(false);
    case StateActionType::NavigateToAlarms:
        // The payload must be an int, the tab index. With AKRL active and payload 2 the route is
        // AlarmsRoute(true, false, 2).
        return route<AlarmsRoute>(closedLoopActive, false, action.payloadAs<int>());
    case StateActionType::NavigateToWizardControls:
        return route<AutoviaControlsRoute>(true);
    default:
        return nullptr;
    }
}

// The stored answer counts only for the mode it was taken for; for another mode, or before a
// selection, the query is asked now.
bool RoutingMiddleware::WasApneaBackupWhenSelected(VentModeID mode) const {
    if (_selectedModeApneaBackup && _selectedModeApneaBackup->first == mode) {
        return _selectedModeApneaBackup->second;
    }
    return _isApneaBackup(mode);
}

void RoutingMiddleware::NavigateTo(VentilatorRouter::RoutePointer route) {
    // The null test comes first because the check dereferences the route.
    if (route && IsValidRouteForAction(*route, _ventilatorRouter.CurrentRouteType())) {
        _ventilatorRouter.NavigateTo(std::move(route));
    }
}

bool RoutingMiddleware::IsValidRouteForAction(const IRoute& targetRoute,
                                              VentilatorRouteType currentRouteType) const {
    // Outside the proxy state even a return to the main screen is refused.
    if (!_store.State()->IsUIInProxyState) {
        return false;
    }
    const VentilatorRouteType target = targetRoute.Type();
    switch (currentRouteType) {
    case VentilatorRouteType::MainScreen:
        return true;
    case VentilatorRouteType::ModeSelector:
        return target == VentilatorRouteType::MainScreen || target == VentilatorRouteType::ModeControls ||
               target == VentilatorRouteType::AutoviaWizard;
    case VentilatorRouteType::AutoviaControls:
        if (target == VentilatorRouteType::Alarms) {
            // The type test above makes this cast valid. The confirm button's AlarmsRoute(true,
            // true, 0) passes, while a route from NavigateToAlarms has its wizard flag false and
            // is refused.
            const auto& alarms = static_cast<const AlarmsRoute&>(targetRoute);
            return alarms.IsAutovia && alarms.IsWizard;
        }
        return target == VentilatorRouteType::MainScreen;
    case VentilatorRouteType::AutoviaWizard:
        return target == VentilatorRouteType::MainScreen || target == VentilatorRouteType::AutoviaControls;
    // These panels lead only back to the main screen: a request for Alarms while Controls is
    // current is refused.
    case VentilatorRouteType::Controls:
    case VentilatorRouteType::ModeControls:
    case VentilatorRouteType::Alarms:
        return target == VentilatorRouteType::MainScreen;
    }
    return false;
}

} // namespace pneumora
