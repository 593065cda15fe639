/*
 * Turns a press on a flow, pressure or Paltrix button into a choice in TriggerChooserPresenter.
 * The base class updates the state views and the store, and calls back `SwitchViewTo` for the
 * buttons.
 */
#pragma once

#include "TriggerChooserPresenter.h"

namespace pneumora {

class ISwitchableFlowPressureCircleButtonView {
public:
    virtual ~ISwitchableFlowPressureCircleButtonView() = default;
    virtual void SwitchToFlowStateButtons() = 0;
    virtual void SwitchToPressureStateButtons() = 0;
    virtual void SwitchToPaltrixStateButtons() = 0;
};

// The inspiratory trigger: flow (0), pressure (1) or Paltrix (2), written to the store as
// `Insp_Trigger_type`.
class SwitchableFlowPressureCircleButtonPresenter : public TriggerChooserPresenter {
public:
    SwitchableFlowPressureCircleButtonPresenter(CircleButtonManualPresenter& flow,
                                                CircleButtonManualPresenter& pressure,
                                                CircleButtonManualPresenter& paltrix, MainStore& store);
    // Not owned; while it is null the buttons are not switched, but choices still reach the store.
    ISwitchableFlowPressureCircleButtonView* View = nullptr;
    // These arguments are positions in the constructor's list; they equal the stored values only
    // because the list runs 0, 1, 2.
    void FlowButtonPressed() { Choose(0); }
    void PressureButtonPressed() { Choose(1); }
    void PaltrixButtonPressed() { Choose(2); }

protected:
    void SwitchViewTo(std::size_t index) override;
};

} // namespace pneumora
