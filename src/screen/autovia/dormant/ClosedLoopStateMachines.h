#pragma once

#include "ModeSelectorPresenter.h"
#include "StateMachine.h"

#include <memory>

namespace pneumora {

// A switch group's states as a table for the state machine. The switch groups keep their own state, so
// nothing builds a machine from it.
enum class AutoButtonGroupState { Manual = 0, Auto = 1, Disabled = 2 };
enum class AutoButtonGroupStateTransition { SwitchToAuto = 0, SwitchToManual = 1, Enable = 2, Disable = 3 };

struct AutoButtonGroupStateMachineDefinitions {
    using Machine = StateMachine<AutoButtonGroupState, AutoButtonGroupStateTransition>;
    static const std::shared_ptr<const Machine::Table>& TransitionDefinitions();
};

// The two machines the simulator scene's composition could hand out; nothing asks for them.
std::unique_ptr<AutoButtonGroupStateMachineDefinitions::Machine> ResolveAutoButtonGroupStateMachine();
std::unique_ptr<ModeSelectorStateMachineDefinitions::Machine> ResolveModeSelectorStateMachine();

} // namespace pneumora
