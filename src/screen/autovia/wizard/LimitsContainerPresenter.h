#pragma once

#include "MainStore.h"
#include "VentilatorParameterType.h"

#include <vector>

namespace pneumora {

// What a limits container shows.
class ILimitsContainerView {
public:
    virtual ~ILimitsContainerView() = default;
    virtual void UpdateTopButtonMinValue(float minLimit) = 0;
    virtual void UpdateBottomButtonMaxValue(float maxLimit) = 0;
    virtual void UpdateLimitBarView(float topLimit, float bottomLimit, float topValue, float bottomValue) = 0;
};

// An upper and a lower limit kept two resolution steps apart while either is edited, and the bar that
// shows them within their range. Either limit may be missing (Invalid); the values are the store's, so
// staged ones while the closed loop is being set up.
class LimitsContainerPresenter final {
public:
    LimitsContainerPresenter(mdlVentilatorParameterType top, mdlVentilatorParameterType bottom,
                             MainStore& store);
    ~LimitsContainerPresenter();
    LimitsContainerPresenter(const LimitsContainerPresenter&) = delete;
    LimitsContainerPresenter& operator=(const LimitsContainerPresenter&) = delete;

    void Enable();
    void Disable();
    void OnTopButtonSetDefaultValues();
    void OnBottomButtonSetDefaultValues();
    void OnButtonValueChanged(float value);

    ILimitsContainerView* View = nullptr;

private:
    bool HasTop() const { return _top != mdlVentilatorParameterType::Invalid; }
    bool HasBottom() const { return _bottom != mdlVentilatorParameterType::Invalid; }

    mdlVentilatorParameterType _top;
    mdlVentilatorParameterType _bottom;
    MainStore& _store;
    std::vector<MainStore::Unsubscribe> _unsubscribes;
};

} // namespace pneumora
