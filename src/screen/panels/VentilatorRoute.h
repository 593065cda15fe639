#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// clang-format off
#define PNEUMORA_VENTILATOR_ROUTE_TYPES(X)                                                                   \
    X(MainScreen, 0)                                                                                         \
    X(ModeSelector, 1)                                                                                       \
    X(Controls, 2)                                                                                           \
    X(ModeControls, 3)                                                                                       \
    X(AutoviaControls, 4)                                                                                    \
    X(Alarms, 5)                                                                                             \
    X(AutoviaWizard, 6)
// clang-format on
PNEUMORA_DECLARE_ENUM(VentilatorRouteType, std::int32_t, PNEUMORA_VENTILATOR_ROUTE_TYPES);

// Where the screen's overlay panels stand: one route, with the options of the panel it opens.
class IRoute {
public:
    virtual ~IRoute() = default;
    virtual VentilatorRouteType Type() const = 0;
};

// No overlay panel.
struct MainScreenRoute final : IRoute {
    VentilatorRouteType Type() const override { return VentilatorRouteType::MainScreen; }
};

// The mode selector.
struct ModeSelectorRoute final : IRoute {
    VentilatorRouteType Type() const override { return VentilatorRouteType::ModeSelector; }
};

// The controls of the active mode.
struct ControlsRoute final : IRoute {
    VentilatorRouteType Type() const override { return VentilatorRouteType::Controls; }
};

// The controls of a newly selected mode before it is confirmed.
struct ModeControlsRoute final : IRoute {
    VentilatorRouteType Type() const override { return VentilatorRouteType::ModeControls; }
};

// The closed-loop controls, alone or as the second step of the closed-loop set-up.
struct AutoviaControlsRoute final : IRoute {
    explicit AutoviaControlsRoute(bool isWizard)
        : IsWizard(isWizard) {}
    VentilatorRouteType Type() const override { return VentilatorRouteType::AutoviaControls; }
    bool IsWizard = false;
};

// The alarm limits in the ordinary or closed-loop form, as the last set-up step or alone, on one tab.
// The fields are (IsWizard, IsAutovia); the constructor takes IsAutovia first.
struct AlarmsRoute final : IRoute {
    AlarmsRoute(bool isAutovia, bool isWizard, std::int32_t tabIndex)
        : IsWizard(isWizard)
        , IsAutovia(isAutovia)
        , TabIndex(tabIndex) {}
    VentilatorRouteType Type() const override { return VentilatorRouteType::Alarms; }
    bool IsWizard = false;
    bool IsAutovia = false;
    std::int32_t TabIndex = 0;
};

// The closed-loop set-up (targets), as the first step of the set-up or alone.
struct AutoviaWizardRoute final : IRoute {
    explicit AutoviaWizardRoute(bool isWizard)
        : IsWizard(isWizard) {}
    VentilatorRouteType Type() const override { return VentilatorRouteType::AutoviaWizard; }
    bool IsWizard = false;
};

} // namespace pneumora
