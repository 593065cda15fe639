#pragma once

#include "MainStore.h"

#include <functional>
#include <map>

namespace pneumora {

// The store's settings as plain value maps, and subscriptions to them.
class ParametersSlice {
public:
    using ValueMap = std::map<mdlVentilatorParameterType, float>;
    using Callback = std::function<void(mdlVentilatorParameterType, float)>;

    static ValueMap ExtractValues(const VentilatorParameterMap& records);

    // Each selector builds a new map on every call.
    static const std::function<ValueMap(const MainState&)>& SelectorForVentilatorParameters();
    static const std::function<ValueMap(const MainState&)>& SelectorForPanelValues();
    // The staged values while the store's edits are staged, else the live ones.
    static const std::function<ValueMap(const MainState&)>& SelectorForParameters();

    // Map subscriptions with the approximate comparer: each new or changed value, from the next dispatch on.
    static MainStore::Unsubscribe SubscribeToVentilatorParameters(MainStore& store, Callback callback);
    static MainStore::Unsubscribe SubscribeToPanelValues(MainStore& store, Callback callback);
    static MainStore::Unsubscribe SubscribeToParameters(MainStore& store, Callback callback);

    // Equal within a millionth of the larger magnitude, or within a few of the smallest positive floats.
    static bool ApproximatelyEqual(float a, float b);
};

} // namespace pneumora
