/*
 * Turns a press on an ETS or Paltrix button into a choice in TriggerChooserPresenter. The base
 * class does the common work and calls back `SwitchViewTo`, which has the view bring up the
 * matching group of buttons.
 */
#pragma once

#include "TriggerChooserPresenter.h"

namespace pneumora {

class ISwitchableEtsPaltrixCircleButtonView {
public:
    virtual ~ISwitchableEtsPaltrixCircleButtonView() = default;
    virtual void SwitchToEtsStateButtons() = 0;
    virtual void SwitchToPaltrixStateButtons() = 0;
};

// The expiratory trigger: ETS (0) or Paltrix (1), written to the store as `Exp_Trigger_type`.
class SwitchableEtsPaltrixCircleButtonPresenter : public TriggerChooserPresenter {
public:
    SwitchableEtsPaltrixCircleButtonPresenter(CircleButtonManualPresenter& ets,
                                              CircleButtonManualPresenter& paltrix, MainStore& store);
    // Not owned; the view sets itself here at the end of its `Compose`.
    ISwitchableEtsPaltrixCircleButtonView* View = nullptr;
    // The argument is a position in the constructor's list of choices, not the value stored.
    void EtsButtonPressed() { Choose(0); }
    void PaltrixButtonPressed() { Choose(1); }

protected:
    void SwitchViewTo(std::size_t index) override;
};

} // namespace pneumora
