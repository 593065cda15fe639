/*
 * Checks which screen changes are accepted when navigation actions run through the store. The
 * routing middleware judges a dispatched action by the router's current route and the proxy state,
 * and an accepted one reaches the recording listener through the router. A refusal shows as a
 * missing record and an unchanged route. The mode in the state and the apnea backup callback
 * decide which form of a screen is opened.
 */
#include "MainStore.h"
#include "RoutingMiddleware.h"
#include "VentilatorRouter.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace pneumora;

namespace {

struct RecordingListener : IRouteListener {
    void OnRouteChanged(const IRoute*, const IRoute& newRoute) override {
        types.push_back(newRoute.Type());
        // The type is compared before the static_cast, which does no check of its own. Only alarms
        // routes carry these three values.
        if (newRoute.Type() == VentilatorRouteType::Alarms) {
            const auto& alarms = static_cast<const AlarmsRoute&>(newRoute);
            lastAlarms = std::tuple{alarms.IsAutovia, alarms.IsWizard, alarms.TabIndex};
        }
    }
    std::vector<VentilatorRouteType> types;
    // Empty until an alarms route has been reported; StartAt does not reset it.
    std::optional<std::tuple<bool, bool, int>> lastAlarms;
};

class RoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.InitializeForSimulatorScene({mdlVentilatorParameterType::PEEP});
        // The callback reads apneaBackupMode each time it is called, so a test can change the
        // answer between two dispatches.
        middleware = std::make_shared<RoutingMiddleware>(
            router, store, [this](VentModeID mode) { return mode == apneaBackupMode; });
        store.AddMiddleware(middleware);
        router.Listener = &listener;
        // Routes are refused outside the proxy state, so it is switched on for every test and the
        // one about refusals switches it off again.
        SetProxy(true);
    }
    void SetProxy(bool proxy) { store.Dispatch(StateActionType::UpdateUIProxyState, proxy); }
    // Takes a route directly, whatever the checks say.
    void StartAt(VentilatorRouter::RoutePointer route) {
        router.NavigateTo(std::move(route));
        // The listener has been told of the starting route too. If it stayed in the list, the
        // check for exactly one reported route would fail.
        listener.types.clear();
    }

    MainStore store;
    VentilatorRouter router;
    RecordingListener listener;
    std::shared_ptr<RoutingMiddleware> middleware;
    // VOID is none of the modes the tests select, so by default no selection counts as the running
    // backup.
    VentModeID apneaBackupMode = VentModeID::VOID;
};

struct RouteCase {
    const char* name;
    VentilatorRouteType current;
    StateActionType action;
    std::optional<VentilatorRouteType> expected; // none: refused
};

// Builds a route with its flags off and tab 0, enough where only the type matters. There is no
// default branch, which lets compilers that check enum switches point out a type added later.
VentilatorRouter::RoutePointer routeOfType(VentilatorRouteType type) {
    switch (type) {
    case VentilatorRouteType::MainScreen:
        return std::make_shared<MainScreenRoute>();
    case VentilatorRouteType::ModeSelector:
        return std::make_shared<ModeSelectorRoute>();
    case VentilatorRouteType::Controls:
        return std::make_shared<ControlsRoute>();
    case VentilatorRouteType::ModeControls:
        return std::make_shared<ModeControlsRoute>();
    case VentilatorRouteType::AutoviaControls:
        return std::make_shared<AutoviaControlsRoute>(false);
    case VentilatorRouteType::Alarms:
        return std::make_shared<AlarmsRoute>(false, false, 0);
    case VentilatorRouteType::AutoviaWizard:
        return std::make_shared<AutoviaWizardRoute>(false);
    }
    return nullptr;
}

} // namespace

TEST_F(RoutingTest, AcceptsOnlyTheListedTransitions) {
    using R = VentilatorRouteType;
    using A = StateActionType;
    // Each row is one start route, one action and the route that must follow. Going to the main
    // screen while already on it is accepted and reported again rather than swallowed.
    const RouteCase cases[] = {
        {"toolbar modes from main", R::MainScreen, A::NavigateToModeSelector, R::ModeSelector},
        {"toolbar controls from main", R::MainScreen, A::NavigateToControls, R::Controls},
        {"main again from main", R::MainScreen, A::NavigateToMainScreen, R::MainScreen},
        {"controls from mode selector", R::ModeSelector, A::NavigateToControls, std::nullopt},
        {"cancel on mode selector", R::ModeSelector, A::NavigateToMainScreen, R::MainScreen},
        {"alarms from controls", R::Controls, A::NavigateToAlarms, std::nullopt},
        {"confirm on new-mode controls", R::ModeControls, A::VirtualViewConfirmButtonPressed, R::MainScreen},
        {"modes from new-mode controls", R::ModeControls, A::NavigateToModeSelector, std::nullopt},
        {"closed-loop controls confirm", R::AutoviaControls, A::AutoviaControlsConfirmButtonPressed,
         R::Alarms},
        {"plain alarms from closed-loop controls", R::AutoviaControls, A::NavigateToAlarms, std::nullopt},
        {"wizard continues to its controls", R::AutoviaWizard, A::NavigateToWizardControls,
         R::AutoviaControls},
        {"alarms closes only to main", R::Alarms, A::NavigateToControls, std::nullopt},
    };
    for (const RouteCase& routeCase : cases) {
        SCOPED_TRACE(routeCase.name);
        // The rows share one router, so each has to be put on its own start route, whatever the
        // row before left behind.
        StartAt(routeOfType(routeCase.current));
        // The alarms action carries the tab index as its payload; the others in the table carry
        // none.
        const StatePayload payload =
            routeCase.action == A::NavigateToAlarms ? StatePayload{0} : StatePayload{};
        store.Dispatch(routeCase.action, payload);
        if (routeCase.expected) {
            // Exactly one report is expected. The ASSERT also protects front() from an empty list.
            ASSERT_EQ(listener.types.size(), 1U);
            EXPECT_EQ(listener.types.front(), *routeCase.expected);
        } else {
            EXPECT_TRUE(listener.types.empty());
            EXPECT_EQ(router.CurrentRouteType(), routeCase.current);
        }
    }
}

TEST_F(RoutingTest, RefusesEveryRouteOutsideTheProxyStateButStillReduces) {
    SetProxy(false);
    // Not a navigation action: it passes through the same chain and must still change the state,
    // as the last check shows.
    store.Dispatch(StateActionType::UpdateActiveVentMode, VentModeID::PCMV);
    store.Dispatch(StateActionType::NavigateToModeSelector);
    store.Dispatch(StateActionType::NavigateToMainScreen);
    EXPECT_TRUE(listener.types.empty());
    // No start route was taken in this test, so the router still has none after two refusals.
    EXPECT_EQ(router.CurrentRoute(), nullptr);
    EXPECT_EQ(store.State()->ActiveVentMode, VentModeID::PCMV);
}

TEST_F(RoutingTest, AlarmsTakeTheClosedLoopFormAndTabFromTheState) {
    store.Dispatch(StateActionType::UpdateActiveVentMode, VentModeID::AKRL);
    // The first route of this test: with no current route, the alarms screen is accepted. The 2 is
    // the tab.
    store.Dispatch(StateActionType::NavigateToAlarms, 2);
    ASSERT_TRUE(listener.lastAlarms);
    // Closed-loop form because the active mode is AKRL, not opened from the wizard, and tab 2 from
    // the payload.
    EXPECT_EQ(*listener.lastAlarms, std::tuple(true, false, 2));
    // The alarms screen closes only to the main screen, so the controls cannot be requested
    // directly from it.
    store.Dispatch(StateActionType::NavigateToMainScreen);
    store.Dispatch(StateActionType::NavigateToControls);
    // The action that opens the plain controls in other modes leads to the closed-loop controls
    // while AKRL is active.
    EXPECT_EQ(listener.types.back(), VentilatorRouteType::AutoviaControls);
}

TEST_F(RoutingTest, ConfirmedSelectionOpensNewModeControlsOrGoesStraightBack) {
    StartAt(routeOfType(VentilatorRouteType::ModeSelector));
    // A selection consists of two actions, first the mode itself and then the follow-up that
    // triggers the route. Both are needed in this order.
    store.Dispatch(StateActionType::UpdateSelectedVentMode, VentModeID::PCMV);
    store.Dispatch(StateActionType::UpdateSelectedVentModePostModeSelection, VentModeID::PCMV);
    EXPECT_EQ(listener.types.back(), VentilatorRouteType::ModeControls);

    // The mode of a running apnea backup: the flag is read as the selection passes; taking the mode over
    // clears it before the post-selection action arrives.
    StartAt(routeOfType(VentilatorRouteType::ModeSelector));
    apneaBackupMode = VentModeID::SPONT;
    store.Dispatch(StateActionType::UpdateSelectedVentMode, VentModeID::SPONT);
    apneaBackupMode = VentModeID::VOID;
    store.Dispatch(StateActionType::UpdateSelectedVentModePostModeSelection, VentModeID::SPONT);
    // The mode is already running, so there are no new-mode controls to confirm. Reading the flag
    // only at the second action would find VOID and open them.
    EXPECT_EQ(listener.types.back(), VentilatorRouteType::MainScreen);
}

TEST_F(RoutingTest, SelectingTheClosedLoopModeStartsItsSetUp) {
    StartAt(routeOfType(VentilatorRouteType::ModeSelector));
    store.Dispatch(StateActionType::UpdateSelectedVentMode, VentModeID::AKRL);
    store.Dispatch(StateActionType::UpdateSelectedVentModePostModeSelection, VentModeID::AKRL);
    // AKRL goes to the wizard where PCMV went to the new-mode controls, after the same two
    // actions.
    EXPECT_EQ(listener.types.back(), VentilatorRouteType::AutoviaWizard);
}
