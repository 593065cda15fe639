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
    : _setting(setting)
    , _choices(std::move(choices))
    , _store(store) {}

void TriggerChooserPresenter::OnEnable() {
    const float stored = Selectors::GetParameterValue(*_store.State(), _setting);
    std::size_t chosen = 0;
    for (std::size_t index = 0; index < _choices.size(); ++index) {
        if (_choices[index].value == stored) {
            chosen = index;
        }
    }
    Choose(chosen);
}

void TriggerChooserPresenter::Choose(std::size_t index) {
    for (std::size_t other = 0; other < _choices.size(); ++other) {
        if (other != index) {
            _choices[other].state.Hide();
        }
    }
    _choices[index].state.Show();
    SwitchViewTo(index);
    _store.Dispatch(
        StateActionType::ParameterUpdated,
        ParameterUpdatedPayload{_setting, _choices[index].value, CircleButtonEventMode::VentilatorParameter});
}

} // namespace pneumora
