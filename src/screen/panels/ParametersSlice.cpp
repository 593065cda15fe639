/*
 * Reduces the store's parameter records to plain type-to-value maps and subscribes callbacks to
 * them. A selector picks which map of the state is read, and the shared subscribe helper hands it
 * to the store with a tolerant comparison, so that rounding noise does not count as a change.
 */
#include "ParametersSlice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pneumora {

ParametersSlice::ValueMap ParametersSlice::ExtractValues(const VentilatorParameterMap& records) {
    ValueMap values;
    for (const auto& [type, record] : records) {
        values.emplace(type, record.Value);
    }
    return values;
}

const std::function<ParametersSlice::ValueMap(const MainState&)>&
ParametersSlice::SelectorForVentilatorParameters() {
    // Built once and returned by reference, so the reference stays valid for the program's run.
    static const std::function<ValueMap(const MainState&)> selector = [](const MainState& state) {
        return ExtractValues(state.VentilatorParameters);
    };
    return selector;
}

const std::function<ParametersSlice::ValueMap(const MainState&)>& ParametersSlice::SelectorForPanelValues() {
    static const std::function<ValueMap(const MainState&)> selector = [](const MainState& state) {
        return ExtractValues(state.PanelValues);
    };
    return selector;
}

const std::function<ParametersSlice::ValueMap(const MainState&)>& ParametersSlice::SelectorForParameters() {
    static const std::function<ValueMap(const MainState&)> selector = [](const MainState& state) {
        // Every mode other than VentilatorParameter reads the panel values. A switch of
        // ButtonEventMode alone can therefore change the extracted values, with no setting edited.
        return ExtractValues(state.ButtonEventMode != CircleButtonEventMode::VentilatorParameter
                                 ? state.PanelValues
                                 : state.VentilatorParameters);
    };
    return selector;
}

// The tolerance is a millionth of the larger magnitude: around 500 it is 0.0005, so 500 and
// 500.0003 are equal, while 0 and 0.1 differ. The tiny floor matters for two zeros, whose
// difference of 0 would not be less than a tolerance of 0. NaN equals nothing, itself included.
bool ParametersSlice::ApproximatelyEqual(float a, float b) {
    const float tolerance = std::max(0.000001F * std::max(std::abs(a), std::abs(b)),
                                     8.0F * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

namespace {

// The callback moves into the closure given to the store, so whatever it captures must live as
// long as the subscription.
MainStore::Unsubscribe subscribe(MainStore& store,
                                 const std::function<ParametersSlice::ValueMap(const MainState&)>& selector,
                                 ParametersSlice::Callback callback) {
    return store.Subscribe(
        selector,
        [callback = std::move(callback)](mdlVentilatorParameterType type, float value) {
            callback(type, value);
        },
        [](float a, float b) { return ParametersSlice::ApproximatelyEqual(a, b); });
}

} // namespace

MainStore::Unsubscribe ParametersSlice::SubscribeToVentilatorParameters(MainStore& store, Callback callback) {
    return subscribe(store, SelectorForVentilatorParameters(), std::move(callback));
}

MainStore::Unsubscribe ParametersSlice::SubscribeToPanelValues(MainStore& store, Callback callback) {
    return subscribe(store, SelectorForPanelValues(), std::move(callback));
}

MainStore::Unsubscribe ParametersSlice::SubscribeToParameters(MainStore& store, Callback callback) {
    return subscribe(store, SelectorForParameters(), std::move(callback));
}

} // namespace pneumora
