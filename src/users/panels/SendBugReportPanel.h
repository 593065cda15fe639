#pragma once

#include "EventManager.h"
#include "PanelManagerBase.h"
#include "SafeAreaPanel.h"
#include "UIEventType.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The busy panel while a bug report is sent.
class SendBugReportPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(SendBugReportPanelElement)

public:
    using SafeAreaPanel::SafeAreaPanel;
};

// Shows it on OPEN_SEND_BUG_REPORT_PANEL and hides it on CLOSE_SEND_BUG_REPORT_PANEL.
class SendBugReportPanelManager : public SafeAreaPanelManager<SendBugReportPanel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SendBugReportPanelManager)

public:
    using SafeAreaPanelManager<SendBugReportPanel>::SafeAreaPanelManager;

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void OnOpen() { ShowPanel(); }
    void OnClose() { HidePanel(); }

    EventManager<UIEventType>* _uiEvents = nullptr;
};

} // namespace pneumora
