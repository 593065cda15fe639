/*
 * Each function turns the setting type into a text key and goes straight to the shared store, so
 * nothing is cached here. Ints and texts use that one key. A date spreads over four keys built on
 * it, so its writer, reader and clearer have to agree on the suffixes below.
 */
#include "mdlUserSettings.h"

#include "SettingsStore.h"
#include "mdlSettingsStoreManager.h"

namespace pneumora {
namespace {

// Part of the stored key format: with a changed suffix, the parts of dates already stored would no
// longer be found.
const QString kDay = QStringLiteral("_day");
const QString kMonth = QStringLiteral("_month");
const QString kYear = QStringLiteral("_year");

} // namespace

int mdlUserSettings::GetUserSettingInt(mdlUserSettingType userSettingType, int defaultValue) {
    return mdlSettingsStoreManager::Store().getInt(mdlSettingsStoreManager::Key(userSettingType),
                                                   defaultValue);
}

void mdlUserSettings::SetUserSettingInt(int value, mdlUserSettingType userSettingType) {
    mdlSettingsStoreManager::Store().setInt(mdlSettingsStoreManager::Key(userSettingType), value);
}

QString mdlUserSettings::GetUserSettingString(mdlUserSettingType userSettingType) {
    return mdlSettingsStoreManager::Store().getString(mdlSettingsStoreManager::Key(userSettingType),
                                                      QLatin1String(""));
}

void mdlUserSettings::SetUserSettingString(const QString& value, mdlUserSettingType userSettingType) {
    mdlSettingsStoreManager::Store().setString(mdlSettingsStoreManager::Key(userSettingType), value);
}

QString mdlUserSettings::GetUserName() {
    return GetUserSettingString(mdlUserSettingType::Username);
}

void mdlUserSettings::SetUserSettingDate(const QDateTime& date, mdlUserSettingType userSettingType) {
    auto& store = mdlSettingsStoreManager::Store();
    const QString key = mdlSettingsStoreManager::Key(userSettingType);
    // 5 March 2024 is stored as 1 under the key itself, then 5, 3 and 2024 under the suffixed
    // keys. An invalid date stores 0 for all three parts, which the reader turns into now.
    store.setInt(key, 1);
    store.setInt(key + kDay, date.date().day());
    store.setInt(key + kMonth, date.date().month());
    store.setInt(key + kYear, date.date().year());
}

QDateTime mdlUserSettings::GetUserSettingDate(mdlUserSettingType userSettingType) {
    const auto& store = mdlSettingsStoreManager::Store();
    const QString key = mdlSettingsStoreManager::Key(userSettingType);
    if (!store.has(key)) {
        return QDateTime::currentDateTime();
    }
    const QDate date(store.getInt(key + kYear), store.getInt(key + kMonth), store.getInt(key + kDay));
    // Parts that form no date were not written by the application; they read as an absent date.
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime::currentDateTime();
}

void mdlUserSettings::ClearUserSetting(mdlUserSettingType userSettingType) {
    auto& store = mdlSettingsStoreManager::Store();
    const QString key = mdlSettingsStoreManager::Key(userSettingType);
    // The empty first part yields the bare key, so the presence flag goes along with the date's
    // parts.
    for (const auto& part : {QString(), kDay, kMonth, kYear}) {
        store.remove(key + part);
    }
}

} // namespace pneumora
