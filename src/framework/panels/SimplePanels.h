#pragma once

#include "PanelManagerBase.h"
#include "SafeAreaPanel.h"

namespace pneumora {

// The cover over the 3D scene, up from its manager's enable until the camera has settled.
class HideEnvironmentPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using SafeAreaPanel::SafeAreaPanel;
};

// The info panel, opened and closed by UI events.
class InfoPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using SafeAreaPanel::SafeAreaPanel;
};

// Shows its cover at once when enabled, then follows OPEN_ and CLOSE_HIDE_ENVIRONMENT_PANEL.
class HideEnvironmentPanelManager : public SafeAreaPanelManager<HideEnvironmentPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    using SafeAreaPanelManager<HideEnvironmentPanel>::SafeAreaPanelManager;

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    void OnOpen() { ShowPanel(); }
    void OnClose() { HidePanel(); }
};

// Starts hidden, then follows OPEN_INFO_PANEL and CLOSE_INFO_PANEL.
class InfoPanelManager : public SafeAreaPanelManager<InfoPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    using SafeAreaPanelManager<InfoPanel>::SafeAreaPanelManager;

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    void OnOpen() { ShowPanel(); }
    void OnClose() { HidePanel(); }
};

} // namespace pneumora
