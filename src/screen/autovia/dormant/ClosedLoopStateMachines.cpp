/*
 * Supplies the transition table of the switch group and builds ready-to-use machines. Each resolve
 * call makes a new machine that the caller owns, while the table is passed in as a shared pointer
 * to const data.
 */
#include "ClosedLoopStateMachines.h"

namespace pneumora {

const std::shared_ptr<const AutoButtonGroupStateMachineDefinitions::Machine::Table>&
AutoButtonGroupStateMachineDefinitions::TransitionDefinitions() {
    using S = AutoButtonGroupState;
    using T = AutoButtonGroupStateTransition;
    // Built once, on the first call, then shared. Disable needs two rows, one for each state it
    // can leave. Enable leads only to Manual, so Auto, Disable, Enable ends in Manual: the earlier
    // Auto is not remembered.
    static const auto table = std::make_shared<const Machine::Table>(Machine::Table{
        WithTransition(T::SwitchToAuto, To(S::Manual, S::Auto)),
        WithTransition(T::SwitchToManual, To(S::Auto, S::Manual)),
        WithTransition(T::Disable, To(S::Manual, S::Disabled)),
        WithTransition(T::Enable, To(S::Disabled, S::Manual)),
        WithTransition(T::Disable, To(S::Auto, S::Disabled)),
    });
    return table;
}

std::unique_ptr<AutoButtonGroupStateMachineDefinitions::Machine> ResolveAutoButtonGroupStateMachine() {
    return std::make_unique<AutoButtonGroupStateMachineDefinitions::Machine>(
        AutoButtonGroupStateMachineDefinitions::TransitionDefinitions(), AutoButtonGroupState::Manual);
}

std::unique_ptr<ModeSelectorStateMachineDefinitions::Machine> ResolveModeSelectorStateMachine() {
    return std::make_unique<ModeSelectorStateMachineDefinitions::Machine>(
        ModeSelectorStateMachineDefinitions::TransitionDefinitions(), ModeSelectorState::None);
}

} // namespace pneumora
