/*
 * Declares the presenter that links the mode selector view to the store, and the states and
 * transitions for a matching state machine. The presenter holds a view pointer and a store
 * reference, owning neither, and its button handlers work without a view. The enums are generated
 * from X-macro lists, which keep each name and number together.
 */
#pragma once

#include "EnumNames.h"
#include "ReactiveInterfaces.h"
#include "StateMachine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pneumora {

class MainStore;

// Has no calls because the presenter never drives the view; it serves as the type for binding. The
// virtual destructor allows deletion through the interface.
class IModeSelectorView {
public:
    virtual ~IModeSelectorView() = default;
};

// The mode selector panel: confirm hands the chosen mode to the store, cancel returns to the main screen.
class ModeSelectorPresenter final : public IReactivePresenter<ModeSelectorPresenter, IModeSelectorView> {
public:
    explicit ModeSelectorPresenter(MainStore& store);

    void SetView(IModeSelectorView* view) override { View = view; }
    // Nothing to compose: the panel has no nested presenters to bind.
    void Compose(DIResolver&, const QString&) override {}
    void Created();
    void ModesViewConfirmButtonPressed();
    void CancelButtonPressed();

    // Null until SetView is called, and not owned.
    IModeSelectorView* View = nullptr;

private:
    // The store must outlive the presenter.
    MainStore& _store;
};

// States and transitions of the mode selector, kept beside it; the routes drive the panels instead.
// clang-format off
#define PNEUMORA_MODE_SELECTOR_STATES(X)                                                                     \
    X(None, 0)                                                                                               \
    X(ModeSelector, 1)                                                                                       \
    X(AutoviaWizard, 2)                                                                                      \
    X(Controls, 3)                                                                                           \
    X(Alarms, 4)                                                                                             \
    X(Target, 5)
// Several states can share one transition, as HidePanel does, so the table is keyed by transition
// and start state together. A new entry here has no effect until TransitionDefinitions lists its
// moves.
#define PNEUMORA_MODE_SELECTOR_STATE_TRANSITIONS(X)                                                          \
    X(HidePanel, 0)                                                                                          \
    X(GoToModeSelector, 1)                                                                                   \
    X(GoToAutoviaWizard, 2)                                                                                  \
    X(GoToControls, 3)                                                                                       \
    X(GoToAlarms, 4)                                                                                         \
    X(GoToTarget, 5)
// clang-format on
PNEUMORA_DECLARE_ENUM(ModeSelectorState, std::int32_t, PNEUMORA_MODE_SELECTOR_STATES);
PNEUMORA_DECLARE_ENUM(ModeSelectorStateTransitions, std::int32_t, PNEUMORA_MODE_SELECTOR_STATE_TRANSITIONS);

// Groups the machine type with its table; it has no data of its own. The returned table is shared
// and read-only.
struct ModeSelectorStateMachineDefinitions {
    using Machine = StateMachine<ModeSelectorState, ModeSelectorStateTransitions>;
    static const std::shared_ptr<const Machine::Table>& TransitionDefinitions();
};

} // namespace pneumora
