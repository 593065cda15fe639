/*
 * Keeps an upper and a lower limit apart and feeds the bar that draws them. Between Enable and
 * Disable, a store change to either limit leads to OnButtonValueChanged, which rereads the state
 * and hands the view four numbers. The two SetDefaultValues methods run on request and narrow one
 * button's range from the other limit's current value. They need both limits, while the bar also
 * works with one.
 */
#include "LimitsContainerPresenter.h"

#include "Selectors.h"

#include <algorithm>

namespace pneumora {

namespace {

// Two resolution steps keep the limits apart.
constexpr float kSteps = 2.0F;

} // namespace

LimitsContainerPresenter::LimitsContainerPresenter(mdlVentilatorParameterType top,
                                                   mdlVentilatorParameterType bottom, MainStore& store)
    : _top(top)
    , _bottom(bottom)
    , _store(store) {}

LimitsContainerPresenter::~LimitsContainerPresenter() {
    // The store's callbacks capture this object, so they must be dropped before it goes.
    Disable();
}

void LimitsContainerPresenter::Enable() {
    for (mdlVentilatorParameterType type : {_top, _bottom}) {
        if (type != mdlVentilatorParameterType::Invalid) {
            _unsubscribes.push_back(_store.Subscribe(Selectors::GetParameterValueSelector(type),
                                                     [this](float value) { OnButtonValueChanged(value); }));
        }
    }
}

void LimitsContainerPresenter::Disable() {
    // The list is emptied before the first call, so a repeated Disable finds nothing left to undo.
    std::vector<MainStore::Unsubscribe> unsubscribes = std::move(_unsubscribes);
    _unsubscribes.clear();
    for (const MainStore::Unsubscribe& unsubscribe : unsubscribes) {
        unsubscribe();
    }
}

void LimitsContainerPresenter::OnTopButtonSetDefaultValues() {
    if (!HasTop() || !HasBottom() || View == nullptr) {
        return;
    }
    const MainState& state = *_store.State();
    // With a parameter minimum of 30, a bottom value of 40 and a resolution of 1, the top button
    // may go no lower than max(30, 40 + 2) = 42.
    View->UpdateTopButtonMinValue(std::max(Selectors::GetParameterMinValue(state, _top),
                                           Selectors::GetParameterValue(state, _bottom) +
                                               kSteps * Selectors::GetParameterResolution(state, _top)));
}

void LimitsContainerPresenter::OnBottomButtonSetDefaultValues() {
    if (!HasTop() || !HasBottom() || View == nullptr) {
        return;
    }
    const MainState& state = *_store.State();
    // The mirror case: a maximum of 60, a top value of 50 and a resolution of 1 give min(60, 50 -
    // 2) = 48.
    View->UpdateBottomButtonMaxValue(
        std::min(Selectors::GetParameterMaxValue(state, _bottom),
                 Selectors::GetParameterValue(state, _top) -
                     kSteps * Selectors::GetParameterResolution(state, _bottom)));
}

void LimitsContainerPresenter::OnButtonValueChanged(float) {
    if (View == nullptr) {
        return;
    }
    const MainState& state = *_store.State();
    const auto value = [&state](mdlVentilatorParameterType type) {
        return Selectors::GetParameterValue(state, type);
    };
    const auto minimum = [&state](mdlVentilatorParameterType type) {
        return Selectors::GetParameterMinValue(state, type);
    };
    const auto maximum = [&state](mdlVentilatorParameterType type) {
        return Selectors::GetParameterMaxValue(state, type);
    };
    if (HasTop() && HasBottom()) {
        View->UpdateLimitBarView(maximum(_top), minimum(_bottom), value(_top), value(_bottom));
    } else if (HasTop()) {
        // The missing lower limit is placed at the range's minimum, which leaves the bottom grey
        // part without height; the next branch does the same at the maximum for a missing upper
        // limit.
        View->UpdateLimitBarView(maximum(_top), minimum(_top), value(_top), minimum(_top));
    } else if (HasBottom()) {
        View->UpdateLimitBarView(maximum(_bottom), minimum(_bottom), maximum(_bottom), value(_bottom));
    }
}

} // namespace pneumora
