#pragma once

namespace pneumora {

// The closed-loop main screen as the line-renderer middleware sees it: its graph lines are hidden while an
// overlay panel covers them.
class ILineRenderersHost {
public:
    virtual ~ILineRenderersHost() = default;
    virtual void HideLineRenderers() = 0;
    virtual void ShowLineRenderers() = 0;
};

} // namespace pneumora
