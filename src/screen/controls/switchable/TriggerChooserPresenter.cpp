/*
 * Keeps the state views, the chooser's buttons and the stored setting in step. Enabling and button
 * presses both end in `Choose`, so the stored kind is restored by the same steps that a press
 * takes.
 */
#include "TriggerChooserPresenter.h"

#include "CircleButtonManualPresenter.h"
#include "MainStore.h"
#include "ParameterUpdatedPayload.h"
#include "Selectors.h"
#include "StateActionType.h"

#include <utility>

namespace pneumora {

TriggerChooserPresenter::TriggerChooserPresenter(mdlVentilatorParameterType setting,
                                                 std::vector<Choice> choices, MainStore& store)
    : setting_(setting)
    , choices_(std::move(choices))
    , store_(store) {}

void TriggerChooserPresenter::OnEnable() {
    const float stored = Selectors::GetParameterValue(*store_.State(), setting_);
    // With the inspiratory values 0, 1 and 2, a stored 1 gives index 1, while a stored 5 matches
    // nothing and leaves index 0. The list must therefore hold at least one choice.
    std::size_t chosen = 0;
    for (std::size_t index = 0; index < choices_.size(); ++index) {
        if (choices_[index].value == stored) {
            chosen = index;
        }
    }
    Choose(chosen);
}

// `index` must be a position in `choices_`; it is not checked.
void TriggerChooserPresenter::Choose(std::size_t index) {
    for (std::size_t other = 0; other < choices_.size(); ++other) {
        if (other != index) {
            choices_[other].state.Hide();
        }
    }
    choices_[index].state.Show();
    SwitchViewTo(index);
    store_.Dispatch(
        StateActionType::ParameterUpdated,
        ParameterUpdatedPayload{setting_, choices_[index].value, CircleButtonEventMode::VentilatorParameter});
}

} // namespace pneumora
