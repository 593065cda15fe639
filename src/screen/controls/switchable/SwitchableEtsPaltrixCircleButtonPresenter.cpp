/*
 * Ties the general trigger chooser to ETS and Paltrix. The order of the list given to the base
 * class sets the meaning of each index, so `SwitchViewTo` and the press methods must keep to it:
 * ETS is index 0, Paltrix is index 1.
 */
#include "SwitchableEtsPaltrixCircleButtonPresenter.h"

namespace pneumora {

SwitchableEtsPaltrixCircleButtonPresenter::SwitchableEtsPaltrixCircleButtonPresenter(
    CircleButtonManualPresenter& ets, CircleButtonManualPresenter& paltrix, MainStore& store)
    : TriggerChooserPresenter(mdlVentilatorParameterType::Exp_Trigger_type, {{ets, 0.0F}, {paltrix, 1.0F}},
                              store) {}

void SwitchableEtsPaltrixCircleButtonPresenter::SwitchViewTo(std::size_t index) {
    // Without a view only the buttons are left alone; `Choose` still writes the value.
    if (View == nullptr) {
        return;
    }
    if (index == 0) {
        View->SwitchToEtsStateButtons();
    } else {
        View->SwitchToPaltrixStateButtons();
    }
}

} // namespace pneumora
