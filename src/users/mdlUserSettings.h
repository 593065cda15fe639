#pragma once

#include "mdlUserSettingType.h"

#include <QDateTime>
#include <QString>

namespace pneumora {

// The one access path to the persisted user settings, keyed by the setting's name. Every read goes
// to the settings store, so what one component writes the next reads at once. An absent key is not
// an error: ints read as the caller's default, texts as the empty text, dates as now. Values are not
// range-checked. Main thread only.
class mdlUserSettings {
public:
    static int GetUserSettingInt(mdlUserSettingType userSettingType, int defaultValue);
    static void SetUserSettingInt(int value, mdlUserSettingType userSettingType);

    static QString GetUserSettingString(mdlUserSettingType userSettingType);
    static void SetUserSettingString(const QString& value, mdlUserSettingType userSettingType);

    static QString GetUserName();

    // A date takes four keys: the setting's own holds 1 as a presence flag, and key + "_day",
    // "_month" and "_year" hold its parts. The time of day is not kept: it reads back as midnight.
    static void SetUserSettingDate(const QDateTime& date, mdlUserSettingType userSettingType);
    static QDateTime GetUserSettingDate(mdlUserSettingType userSettingType);

    // Deletes the setting, and the parts of a date.
    static void ClearUserSetting(mdlUserSettingType userSettingType);
};

} // namespace pneumora
