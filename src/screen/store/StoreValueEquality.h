#pragma once

#include <cmath>
#include <concepts>
#include <vector>

namespace pneumora {

// The equality by which store subscriptions decide whether a selected value changed: ordinary equality,
// except that a float that is not a number equals itself (a NaN setting would otherwise fire every time).
template <typename Value> bool storeValuesEqual(const Value& left, const Value& right) {
    if constexpr (std::floating_point<Value>) {
        return left == right || (std::isnan(left) && std::isnan(right));
    } else {
        return left == right;
    }
}

template <typename Element>
bool storeValuesEqual(const std::vector<Element>& left, const std::vector<Element>& right) {
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t index = 0; index < left.size(); ++index) {
        if (!storeValuesEqual(left[index], right[index])) {
            return false;
        }
    }
    return true;
}

} // namespace pneumora
