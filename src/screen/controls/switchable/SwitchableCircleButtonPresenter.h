#pragma once

#include "MainStore.h"
#include "VentilatorParameterType.h"

#include <vector>

namespace pneumora {

class CircleButtonAdapterPresenter;
class CircleButtonAutoPresenter;
class CircleButtonManualPresenter;

// Shows the automatic or the manual view of a setting by the store's switch parameter: 0 is manual.
class SwitchableCircleButtonPresenter {
public:
    SwitchableCircleButtonPresenter(CircleButtonAutoPresenter& automatic, CircleButtonManualPresenter& manual,
                                    std::vector<CircleButtonAdapterPresenter*> adapters,
                                    mdlVentilatorParameterType switchParameter, MainStore& store);
    ~SwitchableCircleButtonPresenter();
    void OnEnable();
    void OnDisable();

private:
    CircleButtonAutoPresenter& automatic_;
    CircleButtonManualPresenter& manual_;
    std::vector<CircleButtonAdapterPresenter*>
        adapters_; // held, not used: the adapters work through their views
    mdlVentilatorParameterType switchParameter_;
    MainStore& store_;
    MainStore::Unsubscribe unsubscribe_;
};

} // namespace pneumora
