/*
 * Forwards each interface call to the function of the same name in mdlUserSettings and keeps no
 * state of its own, so instances are interchangeable. Code that holds an IUserSettings and code
 * that calls mdlUserSettings directly, as mdlLoginService does, therefore go through the same
 * functions.
 */
#pragma once

#include "IUserSettings.h"
#include "mdlUserSettings.h"

namespace pneumora {

// The user settings of the settings store, through the interface that the preference models take.
class UserSettingsWrapper final : public IUserSettings {
public:
    int GetUserSettingInt(mdlUserSettingType type, int defaultValue) override {
        return mdlUserSettings::GetUserSettingInt(type, defaultValue);
    }
    // The setters take the value first and the type second, while the getters start with the type.
    void SetUserSettingInt(int value, mdlUserSettingType type) override {
        mdlUserSettings::SetUserSettingInt(value, type);
    }
    QString GetUserSettingString(mdlUserSettingType type) override {
        return mdlUserSettings::GetUserSettingString(type);
    }
    void SetUserSettingString(const QString& value, mdlUserSettingType type) override {
        mdlUserSettings::SetUserSettingString(value, type);
    }
    QDateTime GetUserSettingDate(mdlUserSettingType type) override {
        return mdlUserSettings::GetUserSettingDate(type);
    }
    void SetUserSettingDate(const QDateTime& date, mdlUserSettingType type) override {
        mdlUserSettings::SetUserSettingDate(date, type);
    }
    void ClearUserSetting(mdlUserSettingType type) override { mdlUserSettings::ClearUserSetting(type); }
};

} // namespace pneumora
