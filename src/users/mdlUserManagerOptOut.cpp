// The analytics opt-out and opt-in of the user manager. The order of store action and flag matters: the
// opt-out action is dispatched while analytics still accepts events, the opt-in action after it does
// again, so both are reported.
#include "AnalyticsInfo.h"
#include "ILoginPanelView.h"
#include "MainStore.h"
#include "PopupRequest.h"
#include "mdlUserManager.h"

namespace pneumora {

void mdlUserManager::OnClickOptInOut() {
    if (m_Analytics == nullptr) {
        return;
    }
    // The switch changes only once the change is done.
    RefreshOptOutSwitch();
    if (m_Analytics->UserOptedOut()) {
        m_Analytics->SetUserOptedOut(false);
        if (m_Store != nullptr) {
            m_Store->Dispatch(StateActionType::UserOptedIn);
        }
        RefreshOptOutSwitch();
        return;
    }
    m_Popup->Open(PopupType::DATA_USAGE_OPTOUT, [this](PopupRequest::Answer answer) {
        if (answer != PopupRequest::Answer::Ok || m_Analytics == nullptr) {
            return;
        }
        if (m_Store != nullptr) {
            m_Store->Dispatch(StateActionType::UserOptedOut);
        }
        m_Analytics->SetUserOptedOut(true);
        RefreshOptOutSwitch();
    });
}

void mdlUserManager::RefreshOptOutSwitch() {
    if (m_PreferencesPanel != nullptr && m_PreferencesPanelObject && m_Analytics != nullptr) {
        m_PreferencesPanel->SetOptOutButtonState(m_Analytics->UserOptedOut());
        m_PreferencesPanel->SetInstallationIDLabelText(m_Analytics->InstallationId());
    }
}

} // namespace pneumora
