/*
 * Fetches the user manager's collaborators from the injector, reads the scene's rights asset and
 * answers the mode and feature questions from it. The asset is read during injection, so its
 * address must be set before then; a later change emits the signal but loads nothing.
 */
#include "mdlUserManager.h"

#include "AnalyticsInfo.h"
#include "ContentLoader.h"
#include "CredentialStore.h"
#include "Injector.h"
#include "MainStore.h"
#include "PopupRequest.h"
#include "Scene.h" // SceneManager.h needs Scene complete
#include "SceneManager.h"
#include "WebServices.h"
#include "WebServicesSettings.h"

#include <algorithm>

namespace pneumora {

void mdlUserManager::setVentilatorUserRightsAddress(const QString& address) {
    if (m_RightsAddress == address) {
        return;
    }
    m_RightsAddress = address;
    Q_EMIT ventilatorUserRightsChanged();
}

void mdlUserManager::inject(platform::Injector& injector) {
    m_UIEvents = &injector.get<EventManager<UIEventType>>();
    // Built together with m_UIEvents, so a non-null bus also means that m_Popup exists, which
    // OnLoginFailed relies on.
    m_Popup = std::make_unique<PopupRequest>(*m_UIEvents);
    m_Store = injector.find<MainStore>();
    m_Analytics = tryGet<AnalyticsInfo>(injector);
    m_WebSettings = tryGet<WebServicesSettings>(injector);
    m_Password = tryGet<RememberedPassword>(injector);
    m_Scenes = injector.find<platform::SceneManager>();
    auto* content = injector.find<platform::ContentLoader>();
    if (m_RightsAddress.isEmpty() || content == nullptr) {
        return;
    }
    // The rights are asked for from the first frame on, so the small asset is read at once.
    if (const auto json = content->readJsonNow(m_RightsAddress)) {
        // Without a readable asset this is skipped and m_Rights keeps the value it had.
        m_Rights = mdlVentilatorUserRights::FromJson(*json, m_RightsAddress);
    }
}

bool mdlUserManager::IsModeEnabled(VentModeID ventModeId) const {
    const auto& modes = m_Rights.VentilationModeInfoList;
    // With a mode listed twice, first disabled and then enabled, this gives true, while
    // IsModeActive answers from the first, disabled entry.
    return std::any_of(modes.begin(), modes.end(), [ventModeId](const mdlVentModeInfo& info) {
        return info.VentMode == ventModeId && info.Enabled;
    });
}

bool mdlUserManager::IsModeActive(VentModeID ventModeId, bool patientActive) const {
    const auto& modes = m_Rights.VentilationModeInfoList;
    const auto found = std::find_if(modes.begin(), modes.end(), [ventModeId](const mdlVentModeInfo& info) {
        return info.VentMode == ventModeId;
    });
    if (found == modes.end()) {
        return false;
    }
    return patientActive ? found->PatientActive : found->PatientPassive;
}

bool mdlUserManager::IsFeatureEnabled(mdlFeature feature) const {
    switch (feature) {
    case mdlFeature::Spirex:
        return m_Rights.spirex;
    case mdlFeature::Maneuver:
        return m_Rights.maneuver;
    }
    // A feature without a case above counts as not enabled.
    return false;
}

} // namespace pneumora
