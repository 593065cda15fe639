/*
 * Runs a three-state machine for one mode setting and keeps view and store in step with it. Button
 * presses, the enable and disable calls and store changes all pass through TransitionToState,
 * which records the state, updates the view and then dispatches 1 for automatic or 0 otherwise.
 * The store subscription exists only between Enable and Disable, but the state persists beyond it.
 * While the group is disabled, presses and store values have no effect.
 */
#include "SwitchableAutoButtonGroupPresenter.h"

#include "ParameterUpdatedPayload.h"
#include "Selectors.h"

#include <utility>

namespace pneumora {

SwitchableAutoButtonGroupPresenter::SwitchableAutoButtonGroupPresenter(mdlVentilatorParameterType parameter,
                                                                       MainStore& store)
    : _parameter(parameter)
    , _store(store) {}

SwitchableAutoButtonGroupPresenter::~SwitchableAutoButtonGroupPresenter() {
    Disable();
}

void SwitchableAutoButtonGroupPresenter::AutomaticButtonPressed() {
    if (_state != ButtonGroupState::Disabled) {
        TransitionToState(ButtonGroupState::Auto);
    }
}

void SwitchableAutoButtonGroupPresenter::ManualButtonPressed() {
    if (_state != ButtonGroupState::Disabled) {
        TransitionToState(ButtonGroupState::Manual);
    }
}

void SwitchableAutoButtonGroupPresenter::EnableButtonGroup() {
    // Leaving Disabled leads to Manual, even if the group was automatic before; a group that is
    // not disabled keeps its state.
    if (_state == ButtonGroupState::Disabled) {
        TransitionToState(ButtonGroupState::Manual);
    }
}

void SwitchableAutoButtonGroupPresenter::DisableButtonGroup() {
    TransitionToState(ButtonGroupState::Disabled);
}

void SwitchableAutoButtonGroupPresenter::Enable() {
    // The state may have changed while no view was listening, so the view is brought up to date
    // first.
    UpdateView(_state);
    if (_unsubscribe) {
        // An earlier subscription is dropped before it is overwritten, so calling Enable twice
        // leaves only one.
        _unsubscribe();
    }
    _unsubscribe = _store.Subscribe(Selectors::GetParameterValueSelector(_parameter),
                                    [this](float value) { OnParameterValueChanged(value); });
}

void SwitchableAutoButtonGroupPresenter::Disable() {
    if (_unsubscribe) {
        // The member is emptied before the call, so a second Disable does nothing.
        std::exchange(_unsubscribe, {})();
    }
}

void SwitchableAutoButtonGroupPresenter::TransitionToState(ButtonGroupState state) {
    if (state == _state) {
        return;
    }
    // The state must be set before the dispatch. After a press on automatic, the store's 1 comes
    // back to OnParameterValueChanged, finds Auto already in place and stops there; with the old
    // state it would start another transition.
    _state = state;
    UpdateView(state);
    UpdateParameterValue(state);
}

void SwitchableAutoButtonGroupPresenter::UpdateView(ButtonGroupState state) {
    if (View == nullptr) {
        return;
    }
    switch (state) {
    case ButtonGroupState::Disabled:
        View->SwitchToDisabledMode();
        break;
    case ButtonGroupState::Manual:
        View->SwitchToManualMode();
        break;
    case ButtonGroupState::Auto:
        View->SwitchToAutoMode();
        break;
    }
}

void SwitchableAutoButtonGroupPresenter::UpdateParameterValue(ButtonGroupState state) {
    // Disabled counts as not automatic, so disabling a group also writes 0 to its setting.
    const bool automatic = state == ButtonGroupState::Auto;
    _store.Dispatch(StateActionType::ParameterUpdated,
                    ParameterUpdatedPayload{_parameter, automatic ? 1.0F : 0.0F,
                                            CircleButtonEventMode::VentilatorParameter});
    // Weaning needs the minute volume left to the controller, as the set-up's rules say; a switch to
    // manual in the running loop ends it with the same tap, not when the target form next opens.
    if (_parameter != mdlVentilatorParameterType::PercentMinVol_Mode || automatic) {
        return;
    }
    // With Lobrel at 1, turning PercentMinVol_Mode manual sends a second update that sets Lobrel
    // to 0; with Lobrel already at 0 nothing more is sent.
    if (Selectors::GetParameterValue(*_store.State(), mdlVentilatorParameterType::Lobrel) > 0.0F) {
        _store.Dispatch(StateActionType::ParameterUpdated,
                        ParameterUpdatedPayload{mdlVentilatorParameterType::Lobrel, 0.0F,
                                                CircleButtonEventMode::VentilatorParameter});
    }
}

void SwitchableAutoButtonGroupPresenter::OnParameterValueChanged(float value) {
    // Any value other than 0 means automatic. This is how a 0 written elsewhere, such as by
    // SensorStatusPresenter when a sensor goes off, moves the group to Manual.
    const ButtonGroupState target = value == 0.0F ? ButtonGroupState::Manual : ButtonGroupState::Auto;
    if (_state != ButtonGroupState::Disabled && _state != target) {
        TransitionToState(target);
    }
}

} // namespace pneumora
