#pragma once

#include "MainStore.h"

#include <vector>

namespace pneumora {

// Records the type of every action that passes the store's chain.
struct RecordingMiddleware : IMiddleware {
    void Process(MainStore&, const StateAction& action, const std::function<void()>& next) override {
        actions.push_back(action.Type);
        next();
    }
    void Dispose() override {}
    std::vector<StateActionType> actions;
};

} // namespace pneumora
