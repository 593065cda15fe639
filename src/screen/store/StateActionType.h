#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The store's actions. 30 to 40 are application events that analytics reports.
// clang-format off
#define PNEUMORA_STATE_ACTION_TYPES(X)                                                                       \
    X(VentilatorSimulatorStarted, 0)                                                                         \
    X(VentilatorParametersSyncInitialized, 1)                                                                \
    X(UpdatePanelValue, 2)                                                                                   \
    X(UpdatePanelMinValue, 3)                                                                                \
    X(UpdatePanelMaxValue, 4)                                                                                \
    X(ApplyPanelValues, 5)                                                                                   \
    X(ApplyPanelValue, 6)                                                                                    \
    X(UpdateButtonEventMode, 7)                                                                              \
    X(UpdateUIProxyState, 8)                                                                                 \
    X(SetVentilatorParameters, 9)                                                                            \
    X(SetVentilatorParameter, 10)                                                                            \
    X(SetVentilatorParameterValue, 11)                                                                       \
    X(ParameterUpdated, 12)                                                                                  \
    X(ConfirmAutoviaMode, 13)                                                                                \
    X(ModesViewConfirmButtonPressed, 14)                                                                     \
    X(VirtualViewConfirmButtonPressed, 15)                                                                   \
    X(VirtualViewCancelButtonPressed, 16)                                                                    \
    X(AutoviaControlsConfirmButtonPressed, 17)                                                               \
    X(ShowNotAvailableMessage, 18)                                                                           \
    X(UpdateSelectedVentMode, 19)                                                                            \
    X(UpdateSelectedVentModePostModeSelection, 20)                                                           \
    X(UpdateActiveVentMode, 21)                                                                              \
    X(UpdateVentilationState, 22)                                                                            \
    X(UserTriggeredCircleButtonOnApply, 23)                                                                  \
    X(NavigateToControls, 24)                                                                                \
    X(NavigateToModeSelector, 25)                                                                            \
    X(NavigateToTarget, 26)                                                                                  \
    X(NavigateToAlarms, 27)                                                                                  \
    X(NavigateToWizardControls, 28)                                                                          \
    X(NavigateToMainScreen, 29)                                                                              \
    X(ShowroomEntered, 30)                                                                                   \
    X(ShowroomExplorerEntered, 31)                                                                           \
    X(ShowroomExplorerTooltipTriggered, 32)                                                                  \
    X(UserOptedOut, 33)                                                                                      \
    X(UserOptedIn, 34)                                                                                       \
    X(ExternalWeblinkTriggered, 35)                                                                          \
    X(PreferencesApplicationInitialized, 36)                                                                 \
    X(PreferencesVentilatorInitialized, 37)                                                                  \
    X(PreferencesApplicationChanged, 38)                                                                     \
    X(PreferencesVentilatorChanged, 39)                                                                      \
    X(PatientConditionChanged, 40)                                                                           \
    X(PatientParameterChanged, 41)
// clang-format on
PNEUMORA_DECLARE_ENUM(StateActionType, std::int32_t, PNEUMORA_STATE_ACTION_TYPES);

} // namespace pneumora
