#pragma once

#include "mdlUserSettingType.h"

#include <QDateTime>
#include <QString>

namespace pneumora {

// How the preference models reach the persisted user settings; the meaning of each operation is that
// of mdlUserSettings. Setters take the value first and the setting second.
class IUserSettings {
public:
    virtual ~IUserSettings() = default;
    virtual int GetUserSettingInt(mdlUserSettingType userSettingType, int defaultValue) = 0;
    virtual void SetUserSettingInt(int value, mdlUserSettingType userSettingType) = 0;
    virtual QString GetUserSettingString(mdlUserSettingType userSettingType) = 0;
    virtual void SetUserSettingString(const QString& value, mdlUserSettingType userSettingType) = 0;
    virtual QDateTime GetUserSettingDate(mdlUserSettingType userSettingType) = 0;
    virtual void SetUserSettingDate(const QDateTime& date, mdlUserSettingType userSettingType) = 0;
    virtual void ClearUserSetting(mdlUserSettingType userSettingType) = 0;
};

} // namespace pneumora
