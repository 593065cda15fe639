/*
 * Turns the mode selector's two buttons into store actions and defines the transition table of its
 * state machine. The presenter keeps no state of its own: confirm and cancel each dispatch one
 * action, and what follows is up to the store.
 */
#include "ModeSelectorPresenter.h"

#include "MainStore.h"

#include <QDebug>

namespace pneumora {

ModeSelectorPresenter::ModeSelectorPresenter(MainStore& store)
    : _store(store) {
    qInfo().noquote() << QStringLiteral("ModeSelectorPresenter Constructor");
}

void ModeSelectorPresenter::Created() {
    qInfo().noquote() << QStringLiteral("ModeSelectorPresenter Awake");
}

void ModeSelectorPresenter::ModesViewConfirmButtonPressed() {
    _store.Dispatch(StateActionType::ModesViewConfirmButtonPressed);
}

void ModeSelectorPresenter::CancelButtonPressed() {
    _store.Dispatch(StateActionType::NavigateToMainScreen);
}

const std::shared_ptr<const ModeSelectorStateMachineDefinitions::Machine::Table>&
ModeSelectorStateMachineDefinitions::TransitionDefinitions() {
    using State = ModeSelectorState;
    using Transition = ModeSelectorStateTransitions;
    // Built once on first use and then shared, so it must stay constant. None is the hub: leaving
    // Controls for Alarms takes HidePanel to None and then GoToAlarms. The wizard is the
    // exception, entered only from ModeSelector, yet HidePanel takes it straight to None.
    // HidePanel has no entry for None itself.
    static const auto table = std::make_shared<const Machine::Table>(Machine::Table{
        WithTransition(Transition::GoToModeSelector, To(State::None, State::ModeSelector)),
        WithTransition(Transition::GoToControls, To(State::None, State::Controls)),
        WithTransition(Transition::GoToAlarms, To(State::None, State::Alarms)),
        WithTransition(Transition::GoToTarget, To(State::None, State::Target)),
        WithTransition(Transition::GoToAutoviaWizard, To(State::ModeSelector, State::AutoviaWizard)),
        WithTransition(Transition::HidePanel, To(State::AutoviaWizard, State::None)),
        WithTransition(Transition::HidePanel, To(State::Target, State::None)),
        WithTransition(Transition::HidePanel, To(State::ModeSelector, State::None)),
        WithTransition(Transition::HidePanel, To(State::Controls, State::None)),
        WithTransition(Transition::HidePanel, To(State::Alarms, State::None)),
    });
    return table;
}

} // namespace pneumora
