#pragma once

#include "ILineRenderersHost.h"
#include "IMiddleware.h"

namespace pneumora {

// Just before the routing middleware: hides the closed-loop main screen's graph lines before a panel
// opens over them and shows them again once the main-screen route was taken, whether or not the route
// itself is accepted. Only in a scene that has the closed-loop main screen.
class AutoviaLineRenderersHackMiddleware final : public IMiddleware {
public:
    explicit AutoviaLineRenderersHackMiddleware(ILineRenderersHost& autoviaPresenter)
        : _autoviaPresenter(autoviaPresenter) {}

    void Process(MainStore& store, const StateAction& action, const std::function<void()>& next) override;
    void Dispose() override {}

private:
    ILineRenderersHost& _autoviaPresenter;
};

// Logs every action before passing it on; no chain holds it, it is there for debugging by hand.
class DebugMiddleware final : public IMiddleware {
public:
    void Process(MainStore& store, const StateAction& action, const std::function<void()>& next) override;
    void Dispose() override {}
};

} // namespace pneumora
