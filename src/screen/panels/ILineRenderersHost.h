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

// The scene component that carries the closed-loop main screen. The composition root finds it to know
// that the screen is there; its presenter is asked for each time, as the view makes it.
class ILineRenderersSource {
public:
    virtual ~ILineRenderersSource() = default;
    virtual ILineRenderersHost* LineRenderersHost() = 0;
};

} // namespace pneumora
