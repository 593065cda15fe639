#pragma once

#include "EventManager.h"
#include "LoadingPanel.h"
#include "LoadingProgressEventType.h"
#include "PanelManagerBase.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

class LoadingProgressImageEventMessage;
class LoadingProgressPercentageEventMessage;
class LoadingProgressStatusEventMessage;
class LoadingProgressTitleEventMessage;

// Drives the loading screen from events alone: the UI bus opens it (at once, so the screen is covered
// before anything moves) and closes it (animated); the loading-progress bus sets its title, status,
// picture and progress. Title and status are translation keys, applied also while the panel is hidden.
class LoadingPanelManager : public SafeAreaPanelManager<LoadingPanel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(LoadingPanelManager)

public:
    using SafeAreaPanelManager<LoadingPanel>::SafeAreaPanelManager;

    Q_INVOKABLE void ShowPanel() override { PanelManager::ShowPanel(true); }

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void OpenPanel();
    void ClosePanel();
    void UpdateTitle(LoadingProgressTitleEventMessage& message);
    void UpdateStatus(LoadingProgressStatusEventMessage& message);
    void UpdateImage(LoadingProgressImageEventMessage& message);
    void UpdateProgress(LoadingProgressPercentageEventMessage& message);

    EventManager<LoadingProgressEventType>* _loadingProgressEventManager = nullptr;
};

} // namespace pneumora
