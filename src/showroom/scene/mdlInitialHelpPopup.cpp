/*
 * Holds main view navigation back for a delay after the start and, if tips are due, opens a popup
 * after the same delay. Which popup depends on the consent already given. When it is the consent
 * popup, the component listens for its outcome until the first answer, a close, or its own
 * disabling; m_Waiting is true just while those subscriptions stand.
 */
#include "mdlInitialHelpPopup.h"

#include "AnalyticsInfo.h"
#include "DIManager.h"
#include "Injector.h"
#include "PopupEventMessage.h"
#include "Routine.h"

namespace pneumora {

void mdlInitialHelpPopup::inject(platform::Injector& injector) {
    _UIEventManager = &injector.get<EventManager<UIEventType>>();
    _navigationEventManager = &injector.get<EventManager<ShowroomNavigationEventType>>();
    _diManager = &injector.get<DIManager>();
    _analyticsInfo = &injector.get<AnalyticsInfo>();
}

void mdlInitialHelpPopup::onStarted() {
    _navigationEventManager->Publish(ShowroomNavigationEventType::DISABLE_MAIN_VIEW_NAVIGATION);
    if (_diManager->ShowShowroomTips()) {
        startRoutine(HelpRoutine());
        // Cleared at once rather than when the popup opens, so a later start does not ask for the
        // tips again.
        _diManager->SetShowShowroomTips(false);
    }
    // Started with or without tips, because navigation was disabled in both cases and this routine
    // enables it again.
    startRoutine(NavigationRoutine());
}

void mdlInitialHelpPopup::onDisabled() {
    StopWaiting();
}

platform::Routine mdlInitialHelpPopup::NavigationRoutine() {
    co_await platform::waitSeconds(ShowHelpDialogDelayTime);
    _navigationEventManager->Publish(ShowroomNavigationEventType::ENABLE_MAIN_VIEW_NAVIGATION);
}

platform::Routine mdlInitialHelpPopup::HelpRoutine() {
    co_await platform::waitSeconds(ShowHelpDialogDelayTime);
    if (_analyticsInfo->UserGaveConsent()) {
        _UIEventManager->Publish(UIEventType::OPEN_POPUP_PANEL,
                                 PopupEventMessage::GetPooled(PopupType::MAIN_VIEW_HELP));
        co_return;
    }
    _UIEventManager->Publish(UIEventType::OPEN_POPUP_PANEL,
                             PopupEventMessage::GetPooled(PopupType::DATA_USAGE_CONSENT));
    // Subscribed after the request: a popup it replaces closes before this one waits.
    _UIEventManager->Subscribe(UIEventType::CLICK_POPUP_OK_BUTTON, this,
                               &mdlInitialHelpPopup::OnConfirmDataUsageConsentPopup);
    _UIEventManager->Subscribe(UIEventType::CLOSE_POPUP_PANEL, this,
                               &mdlInitialHelpPopup::OnConsentPopupEnded);
    _UIEventManager->Subscribe(UIEventType::CLICK_POPUP_CANCEL_BUTTON, this,
                               &mdlInitialHelpPopup::OnConsentPopupEnded);
    m_Waiting = true;
    Q_EMIT waitingChanged();
}

void mdlInitialHelpPopup::StopWaiting() {
    // Lets the handlers and onDisabled call this freely: with no subscriptions in place nothing is
    // undone or signalled.
    if (!m_Waiting) {
        return;
    }
    _UIEventManager->Unsubscribe(UIEventType::CLICK_POPUP_OK_BUTTON, this,
                                 &mdlInitialHelpPopup::OnConfirmDataUsageConsentPopup);
    _UIEventManager->Unsubscribe(UIEventType::CLOSE_POPUP_PANEL, this,
                                 &mdlInitialHelpPopup::OnConsentPopupEnded);
    _UIEventManager->Unsubscribe(UIEventType::CLICK_POPUP_CANCEL_BUTTON, this,
                                 &mdlInitialHelpPopup::OnConsentPopupEnded);
    m_Waiting = false;
    Q_EMIT waitingChanged();
}

void mdlInitialHelpPopup::OnConfirmDataUsageConsentPopup() {
    // The handler is not told which popup was confirmed, so it stops listening at the first OK; a
    // later popup's OK must not count as consent.
    StopWaiting();
    _analyticsInfo->SetUserGaveConsent(true);
}

// Closing or cancelling leaves the stored consent as it was.
void mdlInitialHelpPopup::OnConsentPopupEnded() {
    StopWaiting();
}

} // namespace pneumora
