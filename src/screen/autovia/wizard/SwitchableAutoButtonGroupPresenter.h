#pragma once

#include "AutoviaWizardPresenter.h"
#include "MainStore.h"
#include "VentilatorParameterType.h"

#include <cstdint>

namespace pneumora {

// The state of an Auto/Manual pair. The mode setting's own value is the reverse: 1 means automatic.
enum class ButtonGroupState : std::int32_t { Auto = 0, Manual = 1, Disabled = 2 };

// What a switch group shows of its state.
class ISwitchableAutoButtonGroupView {
public:
    virtual ~ISwitchableAutoButtonGroupView() = default;
    virtual void SwitchToManualMode() = 0;
    virtual void SwitchToAutoMode() = 0;
    virtual void SwitchToDisabledMode() = 0;
};

// One Auto/Manual pair over a closed-loop mode setting (PercentMinVol_Mode, PEEP_Mode, Oxygen_Mode,
// Lobrel). It lives with the simulator scene, so its state survives its views; the set-up panel disables
// it where the patient's condition forbids automatic control, which makes the setting manual.
class SwitchableAutoButtonGroupPresenter final : public IAutoButtonGroup {
public:
    SwitchableAutoButtonGroupPresenter(mdlVentilatorParameterType parameter, MainStore& store);
    ~SwitchableAutoButtonGroupPresenter() override;
    SwitchableAutoButtonGroupPresenter(const SwitchableAutoButtonGroupPresenter&) = delete;
    SwitchableAutoButtonGroupPresenter& operator=(const SwitchableAutoButtonGroupPresenter&) = delete;

    void AutomaticButtonPressed();
    void ManualButtonPressed();
    void EnableButtonGroup() override;
    void DisableButtonGroup() override;

    // Steps of the view that shows the group.
    void Enable();
    void Disable();

    mdlVentilatorParameterType Parameter() const { return _parameter; }
    ButtonGroupState State() const { return _state; }
    // The last view that bound itself; several views of one setting share the group.
    ISwitchableAutoButtonGroupView* View = nullptr;

private:
    void TransitionToState(ButtonGroupState state);
    void UpdateView(ButtonGroupState state);
    void UpdateParameterValue(ButtonGroupState state);
    void OnParameterValueChanged(float value);

    mdlVentilatorParameterType _parameter;
    MainStore& _store;
    ButtonGroupState _state = ButtonGroupState::Manual;
    MainStore::Unsubscribe _unsubscribe;
};

} // namespace pneumora
