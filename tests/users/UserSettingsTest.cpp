/*
 * Checks the typed user settings down to the keys in the JSON file. Values are written through
 * mdlUserSettings, which uses the store installed in mdlSettingsStoreManager, and are read back
 * through the same functions or straight from the store by key name. Reopen stands for a restart
 * of the application. Further tests cover absent and malformed values, the removal of settings,
 * the agreement of the wrapper with the in-memory mock, and the analytics switch.
 */
#include "SettingsStore.h"
#include "UserSettingKeys.h"
#include "UserSettingsMock.h"
#include "UserSettingsWrapper.h"
#include "mdlSettingsStoreManager.h"
#include "mdlSimulatorAnalytics.h"
#include "mdlUserSettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace pneumora {
namespace {

using Type = mdlUserSettingType;

// Each test runs on a private settings file.
class UserSettingsTest : public testing::Test {
protected:
    void SetUp() override { Reopen(); }
    void TearDown() override { mdlSettingsStoreManager::UseStore(nullptr); }

    // Opens the file again, as the next run of the application would.
    void Reopen() {
        // The new store is built before the old one is destroyed, and the manager keeps the old
        // pointer until the next line. No setting may be read between the two.
        store = std::make_unique<platform::SettingsStore>(folder.filePath(QStringLiteral("settings.json")));
        mdlSettingsStoreManager::UseStore(store.get());
    }

    QTemporaryDir folder;
    std::unique_ptr<platform::SettingsStore> store;
};

TEST_F(UserSettingsTest, ValuesSurviveARestartUnderTheSettingsName) {
    mdlUserSettings::SetUserSettingInt(1, Type::EulaAgreement);
    mdlUserSettings::SetUserSettingInt(12, Type::SbtStopPetCo2Inc);
    mdlUserSettings::SetUserSettingString(QStringLiteral("nurse@ward.example"), Type::Username);
    mdlUserSettings::SetUserSettingString(QStringLiteral("de"), Type::VentilatorLanguageCode);
    // A date keeps only its day, month and year, each under its own key: 17:45 comes back as 0:00,
    // and the 3 for March is found under "Unused_month".
    mdlUserSettings::SetUserSettingDate(QDateTime(QDate(2024, 3, 7), QTime(17, 45)), Type::Unused);
    Reopen();

    // Reads by literal key: the names of the settings are the keys in the file, so renaming one
    // would lose the values already stored.
    EXPECT_EQ(store->getInt(QStringLiteral("EulaAgreement")), 1);
    EXPECT_EQ(store->getInt(QStringLiteral("SbtStopPetCo2Inc")), 12);
    EXPECT_EQ(mdlUserSettings::GetUserName(), QStringLiteral("nurse@ward.example"));
    EXPECT_EQ(mdlUserSettings::GetUserSettingString(Type::VentilatorLanguageCode), QStringLiteral("de"));
    EXPECT_EQ(mdlUserSettings::GetUserSettingDate(Type::Unused), QDateTime(QDate(2024, 3, 7), QTime(0, 0)));
    EXPECT_EQ(store->getInt(QStringLiteral("Unused_month")), 3);
}

TEST_F(UserSettingsTest, AbsentSettingsReadAsDefaultsAndCreateNothing) {
    EXPECT_EQ(mdlUserSettings::GetUserSettingInt(Type::AppSettingVSync, 7), 7);
    EXPECT_EQ(mdlUserSettings::GetUserSettingString(Type::LanguageCode), QString());
    // Comparing with QString() treats null and empty text alike, so this separate check is needed
    // to show that the default is empty but not null.
    EXPECT_FALSE(mdlUserSettings::GetUserSettingString(Type::LanguageCode).isNull());
    // An absent date reads as the current time, which no test can know exactly; it is therefore
    // enclosed between a time taken before and one taken after.
    const auto before = QDateTime::currentDateTime();
    const auto date = mdlUserSettings::GetUserSettingDate(Type::Unused);
    EXPECT_GE(date, before);
    EXPECT_LE(date, QDateTime::currentDateTime());
    // The reads above must not have written their defaults, or a later HasKey would take the
    // settings for stored ones.
    EXPECT_FALSE(mdlSettingsStoreManager::HasKey(Type::LanguageCode));
    EXPECT_FALSE(mdlSettingsStoreManager::HasKey(Type::Unused));
}

TEST_F(UserSettingsTest, BadStoredValuesReadAsAbsent) {
    // What a hand-edited or older file may hold under the settings' keys.
    store->setString(QStringLiteral("RememberMe"), QStringLiteral("yes"));
    store->setInt(QStringLiteral("Username"), 5);
    // 5.5 is a number but not a whole one, so the given default 8 is returned instead of a rounded
    // 5 or 6.
    store->setFloat(QStringLiteral("SbtPeep"), 5.5);
    store->setInt(QStringLiteral("Unused"), 1);
    // The three parts form 31 February 2024, which does not exist, so the date reads as the
    // current one.
    store->setInt(QStringLiteral("Unused_day"), 31);
    store->setInt(QStringLiteral("Unused_month"), 2);
    store->setInt(QStringLiteral("Unused_year"), 2024);

    EXPECT_EQ(mdlUserSettings::GetUserSettingInt(Type::RememberMe, 0), 0);
    EXPECT_EQ(mdlUserSettings::GetUserSettingString(Type::Username), QString());
    EXPECT_EQ(mdlUserSettings::GetUserSettingInt(Type::SbtPeep, 8), 8);
    // The margin of one day allows for midnight passing between the two readings of the clock; a
    // date from 2024 would still fail.
    EXPECT_GE(mdlUserSettings::GetUserSettingDate(Type::Unused).date(), QDate::currentDate().addDays(-1));
    // Present all the same, whatever they hold.
    EXPECT_TRUE(mdlSettingsStoreManager::HasKey(Type::RememberMe));
}

TEST_F(UserSettingsTest, PresenceCountsForZeroAndEmptyText) {
    // Zero and empty text look like defaults when read, so presence has to depend on the key and
    // not on the value.
    mdlUserSettings::SetUserSettingInt(0, Type::SettingPhilosophy);
    mdlUserSettings::SetUserSettingString(QString(), Type::AppSettingDisplayResolution);
    EXPECT_TRUE(mdlSettingsStoreManager::HasKey(Type::SettingPhilosophy));
    EXPECT_TRUE(mdlSettingsStoreManager::HasKey(Type::AppSettingDisplayResolution));
}

TEST_F(UserSettingsTest, ClearingADateRemovesItsParts) {
    mdlUserSettings::SetUserSettingDate(QDateTime(QDate(2020, 1, 2), QTime(8, 0)), Type::Unused);
    mdlUserSettings::SetUserSettingInt(1, Type::UserLoggedIn);
    mdlUserSettings::ClearUserSetting(Type::Unused);
    mdlUserSettings::ClearUserSetting(Type::UserLoggedIn);
    // A date takes four keys, the bare name and three parts, while the whole number has one. A
    // part left behind would stay in the file as a remnant.
    for (const auto* key : {"Unused", "Unused_day", "Unused_month", "Unused_year", "UserLoggedIn"}) {
        EXPECT_FALSE(store->has(QLatin1String(key))) << key;
    }
    EXPECT_GE(mdlUserSettings::GetUserSettingDate(Type::Unused).date(), QDate::currentDate());
}

TEST_F(UserSettingsTest, CheckBoxKeysShareOrNotAsDesigned) {
    store->setInt(UserSettingKeys::kPolicyCheckBox, 1);
    store->setInt(UserSettingKeys::kEulaCheckBox, 1);
    // The policy check box writes the same key as the PolicyAgreement setting and is seen through
    // it. The EULA check box has a key of its own, so EulaAgreement still reads the default 0.
    EXPECT_EQ(mdlUserSettings::GetUserSettingInt(Type::PolicyAgreement, 0), 1);
    EXPECT_EQ(mdlUserSettings::GetUserSettingInt(Type::EulaAgreement, 0), 0);
}

// The wrapper and the in-memory settings answer alike.
TEST_F(UserSettingsTest, WrapperAndMockBehaveAlike) {
    UserSettingsWrapper wrapper;
    // The mock receives its start value in the constructor and the wrapper by a normal write, so
    // both enter the loop with 5.
    UserSettingsMock mock({{Type::SbtPeep, 5}});
    wrapper.SetUserSettingInt(5, Type::SbtPeep);
    for (IUserSettings* settings : std::initializer_list<IUserSettings*>{&wrapper, &mock}) {
        EXPECT_EQ(settings->GetUserSettingInt(Type::SbtPeep, 0), 5);
        EXPECT_EQ(settings->GetUserSettingInt(Type::SbtMinVol, 3), 3);
        settings->SetUserSettingString(QStringLiteral("fr"), Type::LanguageCode);
        EXPECT_EQ(settings->GetUserSettingString(Type::LanguageCode), QStringLiteral("fr"));
        settings->ClearUserSetting(Type::SbtPeep);
        // The default is -1 here, so neither the old 5 nor a leftover 0 could pass for a removed
        // setting.
        EXPECT_EQ(settings->GetUserSettingInt(Type::SbtPeep, -1), -1);
    }
}

TEST_F(UserSettingsTest, AnalyticsSwitchStartsOnAndIsStored) {
    // Asked on a new file, the switch answers on, and the next line expects a 1 in the store,
    // although SetEnabled was not called.
    EXPECT_TRUE(mdlSimulatorAnalytics::Enabled());
    EXPECT_EQ(store->getInt(UserSettingKeys::kUseAnalytics), 1);
    mdlSimulatorAnalytics::SetEnabled(false);
    // The switch is read again from a reopened store, so the off state must come from the file;
    // otherwise it would start on as above.
    Reopen();
    EXPECT_FALSE(mdlSimulatorAnalytics::Enabled());
}

} // namespace
} // namespace pneumora
