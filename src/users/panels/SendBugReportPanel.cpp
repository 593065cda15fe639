/*
 * Ties the busy panel's visibility to two events on the UI bus, listening only between onEnabled
 * and onDisabled.
 */
#include "SendBugReportPanel.h"

#include "Injector.h"

namespace pneumora {

void SendBugReportPanelManager::inject(platform::Injector& injector) {
    SafeAreaPanelManager<SendBugReportPanel>::inject(injector);
    _uiEvents = &injector.get<EventManager<UIEventType>>();
}

void SendBugReportPanelManager::onEnabled() {
    SafeAreaPanelManager<SendBugReportPanel>::onEnabled();
    _uiEvents->Subscribe(UIEventType::OPEN_SEND_BUG_REPORT_PANEL, this, &SendBugReportPanelManager::OnOpen);
    _uiEvents->Subscribe(UIEventType::CLOSE_SEND_BUG_REPORT_PANEL, this, &SendBugReportPanelManager::OnClose);
}

void SendBugReportPanelManager::onDisabled() {
    SafeAreaPanelManager<SendBugReportPanel>::onDisabled();
    // Event, object and method match the Subscribe calls in onEnabled; an event added there needs
    // its counterpart here, or the bus would keep calling a disabled panel.
    _uiEvents->Unsubscribe(UIEventType::OPEN_SEND_BUG_REPORT_PANEL, this, &SendBugReportPanelManager::OnOpen);
    _uiEvents->Unsubscribe(UIEventType::CLOSE_SEND_BUG_REPORT_PANEL, this,
                           &SendBugReportPanelManager::OnClose);
}

} // namespace pneumora
