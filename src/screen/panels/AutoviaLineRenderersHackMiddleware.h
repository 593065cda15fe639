#pragma once

#include "ILineRenderersHost.h"
#include "IMiddleware.h"

#include <functional>
#include <utility>

namespace pneumora {

// Just before the routing middleware: hides the closed-loop main screen's graph lines before a panel
// opens over them and shows them again once the main-screen route was taken, whether or not the route
// itself is accepted. Only in a scene that has the closed-loop main screen.
class AutoviaLineRenderersHackMiddleware final : public IMiddleware {
public:
    // The presenter is asked for at each action: none while the screen has not made it, or has gone.
    explicit AutoviaLineRenderersHackMiddleware(std::function<ILineRenderersHost*()> autoviaPresenter)
        : _autoviaPresenter(std::move(autoviaPresenter)) {}

    void Process(MainStore& store, const StateAction& action, const std::function<void()>& next) override;
    void Dispose() override {}

private:
    std::function<ILineRenderersHost*()> _autoviaPresenter;
};

// Logs every action before passing it on; no chain holds it, it is there for debugging by hand.
class DebugMiddleware final : public IMiddleware {
public:
    void Process(MainStore& store, const StateAction& action, const std::function<void()>& next) override;
    void Dispose() override {}
};

} // namespace pneumora
