/*
 * Ties the general trigger chooser to flow, pressure and Paltrix. The list order fixes the
 * indices: a press on pressure is index 1, stores 1 and lands in `case 1` below. A changed order
 * must be carried over to `SwitchViewTo` and to the press methods.
 */
#include "SwitchableFlowPressureCircleButtonPresenter.h"

namespace pneumora {

SwitchableFlowPressureCircleButtonPresenter::SwitchableFlowPressureCircleButtonPresenter(
    CircleButtonManualPresenter& flow, CircleButtonManualPresenter& pressure,
    CircleButtonManualPresenter& paltrix, MainStore& store)
    : TriggerChooserPresenter(mdlVentilatorParameterType::Insp_Trigger_type,
                              {{flow, 0.0F}, {pressure, 1.0F}, {paltrix, 2.0F}}, store) {}

void SwitchableFlowPressureCircleButtonPresenter::SwitchViewTo(std::size_t index) {
    if (View == nullptr) {
        return;
    }
    switch (index) {
    case 0:
        View->SwitchToFlowStateButtons();
        break;
    case 1:
        View->SwitchToPressureStateButtons();
        break;
    // Reached with index 2, the one position left in the list of three.
    default:
        View->SwitchToPaltrixStateButtons();
        break;
    }
}

} // namespace pneumora
