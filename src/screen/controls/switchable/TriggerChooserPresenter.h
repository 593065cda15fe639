#pragma once

#include "VentilatorParameterType.h"

#include <cstddef>
#include <vector>

namespace pneumora {

class CircleButtonManualPresenter;
class MainStore;

// A choice among trigger kinds that the store keeps as one setting: each kind has its state presenter and
// the setting's value for it. Choosing a kind hides the other kinds' state views, shows its own, switches
// the chooser's buttons and writes the value. The inspiratory and expiratory choosers differ only in
// their kinds, so they share this.
class TriggerChooserPresenter {
public:
    struct Choice {
        CircleButtonManualPresenter& state;
        float value;
    };

    virtual ~TriggerChooserPresenter() = default;
    // Chooses the kind the store holds, the first one for a value no kind has; the value is written
    // back either way.
    void OnEnable();

protected:
    TriggerChooserPresenter(mdlVentilatorParameterType setting, std::vector<Choice> choices,
                            MainStore& store);
    void Choose(std::size_t index);
    virtual void SwitchViewTo(std::size_t index) = 0;

private:
    mdlVentilatorParameterType setting_;
    std::vector<Choice> choices_;
    MainStore& store_;
};

} // namespace pneumora
