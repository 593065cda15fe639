/*
 * Ties two panel managers to the UI bus so that events open and close their panels. Enabling
 * subscribes an open and a close handler, and disabling removes the same pair. Each override runs
 * its base class version before it touches the bus.
 */
#include "SimplePanels.h"

namespace pneumora {

void HideEnvironmentPanelManager::onEnabled() {
    SafeAreaPanelManager<HideEnvironmentPanel>::onEnabled();
    // Up before the first frame is drawn.
    ShowPanel(true);
    UIEvents()->Subscribe(UIEventType::OPEN_HIDE_ENVIRONMENT_PANEL, this,
                          &HideEnvironmentPanelManager::OnOpen);
    UIEvents()->Subscribe(UIEventType::CLOSE_HIDE_ENVIRONMENT_PANEL, this,
                          &HideEnvironmentPanelManager::OnClose);
}

void HideEnvironmentPanelManager::onDisabled() {
    SafeAreaPanelManager<HideEnvironmentPanel>::onDisabled();
    // Names the same event, object and method as the subscription in onEnabled. A handler added
    // there needs its counterpart here, or events would still reach a disabled manager.
    UIEvents()->Unsubscribe(UIEventType::OPEN_HIDE_ENVIRONMENT_PANEL, this,
                            &HideEnvironmentPanelManager::OnOpen);
    UIEvents()->Unsubscribe(UIEventType::CLOSE_HIDE_ENVIRONMENT_PANEL, this,
                            &HideEnvironmentPanelManager::OnClose);
}

void InfoPanelManager::onEnabled() {
    SafeAreaPanelManager<InfoPanel>::onEnabled();
    UIEvents()->Subscribe(UIEventType::OPEN_INFO_PANEL, this, &InfoPanelManager::OnOpen);
    UIEvents()->Subscribe(UIEventType::CLOSE_INFO_PANEL, this, &InfoPanelManager::OnClose);
}

void InfoPanelManager::onDisabled() {
    SafeAreaPanelManager<InfoPanel>::onDisabled();
    UIEvents()->Unsubscribe(UIEventType::OPEN_INFO_PANEL, this, &InfoPanelManager::OnOpen);
    UIEvents()->Unsubscribe(UIEventType::CLOSE_INFO_PANEL, this, &InfoPanelManager::OnClose);
}

} // namespace pneumora
