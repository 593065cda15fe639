#pragma once

#include "StateAction.h"

#include <functional>

namespace pneumora {

class MainStore;

// A link of the store's chain. Work before `next()` runs before the later middlewares, the reducer and the
// listeners, work after it runs after all of them; not calling `next` stops the action. `next` is valid only
// during `Process`.
class IMiddleware {
public:
    virtual ~IMiddleware() = default;
    virtual void Process(MainStore& store, const StateAction& action, const std::function<void()>& next) = 0;
    virtual void Dispose() = 0;
};

} // namespace pneumora
