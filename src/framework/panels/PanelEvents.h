#pragma once

#include "Event.h"

namespace pneumora {

// The four steps of a panel that its manager reports: enabled, disabled, about to appear, has
// disappeared.
class IPanelEvents {
public:
    virtual ~IPanelEvents() = default;
    virtual void OnPanelEnabled() = 0;
    virtual void OnPanelDisabled() = 0;
    virtual void OnPanelWillAppear() = 0;
    virtual void OnPanelDidDisappear() = 0;
};

// The four steps as events: raising one calls its callbacks in subscription order.
class PanelEvents final : public IPanelEvents {
public:
    platform::Event<> PanelEnabled;
    platform::Event<> PanelDisabled;
    platform::Event<> PanelWillAppear;
    platform::Event<> PanelDidDisappear;

    void OnPanelEnabled() override { PanelEnabled.raise(); }
    void OnPanelDisabled() override { PanelDisabled.raise(); }
    void OnPanelWillAppear() override { PanelWillAppear.raise(); }
    void OnPanelDidDisappear() override { PanelDidDisappear.raise(); }
};

} // namespace pneumora
