#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace UserSettings {
Q_NAMESPACE
QML_NAMED_ELEMENT(UserSetting)

// The persisted user settings. A value's name is its key in the settings store, so names are data:
// renaming one loses what users have stored. 11 is unassigned; Unused and AppSettingsOptOutAnalytics
// are read and written by nobody.
enum class mdlUserSettingType : int {
    EulaAgreement = 1,
    RememberMe = 2,
    PolicyAgreement = 3,
    Username = 4,
    Password = 5, // names the remembered password, which only the protected credential store holds
    SettingPhilosophy = 6,
    SettingPressure = 7,
    SettingCO2 = 8,
    SettingLength = 9,
    LanguageCode = 10,
    UserLoggedIn = 12,
    UserAccessLevel = 13,
    VentilatorLanguageCode = 14,
    Unused = 15,
    AppSettingFullscreen = 16,
    AppSettingVSync = 17,
    AppSettingGraphicsQuality = 18,
    AppSettingDisplayResolution = 19,
    AppSettingsShowOnboardingTips = 20,
    AppSettingsShowShowroomTips = 21,
    AppSettingsOptOutAnalytics = 22,
    SbtPeep = 23,
    SbtMinVol = 24,
    SbtStartPeep = 25,
    SbtStartOxygen = 26,
    SbtStartVt = 27,
    SbtStartToleranceTime = 28,
    SbtStopRateInc = 29,
    SbtStopPetCo2Inc = 30,
    SbtStopToleranceTime = 31,
    SbtStopMaxDuration = 32,
};
Q_ENUM_NS(mdlUserSettingType)

} // namespace UserSettings

using mdlUserSettingType = UserSettings::mdlUserSettingType;

} // namespace pneumora
