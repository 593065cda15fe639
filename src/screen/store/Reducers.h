#pragma once

#include "MainState.h"
#include "StateAction.h"

#include <map>

namespace pneumora {

// A reducer changes the state copy of one dispatch; it may throw StoreUsageError, which leaves the store's
// state as it was.
using Reducer = void (*)(MainState& state, const StateAction& action);

// The seventeen reducers by action type; actions without one leave the copy unchanged.
std::map<StateActionType, Reducer> storeReducers();

} // namespace pneumora
