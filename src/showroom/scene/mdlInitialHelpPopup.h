#pragma once

#include "Component.h"
#include "EventManager.h"
#include "ShowroomNavigationEventType.h"
#include "UIEventType.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

class AnalyticsInfo;
class DIManager;

// Keeps the main view still for a moment when the showroom opens and, on the first visit of a run with
// the showroom tips on, then opens the main view's help, or the data-usage consent while the user has
// not agreed yet. Only an OK given while that consent popup is open records the agreement: closing,
// cancelling or replacing the popup ends the wait as well.
class mdlInitialHelpPopup : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(InitialHelpPopup)
    Q_PROPERTY(float showHelpDialogDelayTime MEMBER ShowHelpDialogDelayTime)
    Q_PROPERTY(bool waitingForConsent READ waitingForConsent NOTIFY waitingChanged)

public:
    using platform::Component::Component;

    float ShowHelpDialogDelayTime = 3.0F;

    bool waitingForConsent() const { return m_Waiting; }
    void OnConfirmDataUsageConsentPopup();
    void OnConsentPopupEnded();

Q_SIGNALS:
    void waitingChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onStarted() override;
    void onDisabled() override;

private:
    platform::Routine HelpRoutine();
    platform::Routine NavigationRoutine();
    void StopWaiting();

    bool m_Waiting = false;
    EventManager<UIEventType>* _UIEventManager = nullptr;
    EventManager<ShowroomNavigationEventType>* _navigationEventManager = nullptr;
    DIManager* _diManager = nullptr;
    AnalyticsInfo* _analyticsInfo = nullptr;
};

} // namespace pneumora
