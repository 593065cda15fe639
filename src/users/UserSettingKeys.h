#pragma once

#include <QString>

namespace pneumora {

// Keys of the settings store that components read and write directly, beside the user settings. They
// share the store with the user settings' keys and must not collide with them.
namespace UserSettingKeys {

// The licence check box's own key: distinct from the EulaAgreement setting, which does not read it.
inline const QString kEulaCheckBox = QStringLiteral("EULAAgreement");
// The privacy check box's key: the same as the PolicyAgreement setting.
inline const QString kPolicyCheckBox = QStringLiteral("PolicyAgreement");
inline const QString kUseAnalytics = QStringLiteral("UseAnalytics");
inline const QString kFullScreenMode = QStringLiteral("mdlFullScreenMode");
inline const QString kRuntimeConfig = QStringLiteral("Global_RuntimeConfig");
inline const QString kRuntimeConfigSecondaryUrl = QStringLiteral("Global_RuntimeConfigSecondaryUrl");
inline const QString kAnalyticsConsent = QStringLiteral("Analytics_UserGaveConsent");
inline const QString kAnalyticsOptedOut = QStringLiteral("Analytics_UserOptedOut");
inline const QString kAnalyticsInstallationId = QStringLiteral("Analytics_InstallationId");

} // namespace UserSettingKeys

} // namespace pneumora
