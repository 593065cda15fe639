/*
 * Checks how the settings manager loads and saves the unit settings and the limits of the SBT
 * group. Tests change the fields of one manager, write them with UpdateSettings, and then let
 * Loaded build a second manager that knows just what was stored. Both reach the same file-backed
 * store, which SetUp installs for the whole process and TearDown removes again.
 */
#include "SettingsStore.h"
#include "mdlSettingsManager.h"
#include "mdlSettingsStoreManager.h"
#include "mdlUserSettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace pneumora {
namespace {

using Setting = mdlUserSettingType;

class SettingsManagerTest : public testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<platform::SettingsStore>(folder.filePath(QStringLiteral("settings.json")));
        mdlSettingsStoreManager::UseStore(store.get());
    }
    // The store is handed over as a plain pointer and dies with the fixture, so it has to be
    // detached before that.
    void TearDown() override { mdlSettingsStoreManager::UseStore(nullptr); }

    // What the next run reads.
    static std::unique_ptr<mdlSettingsManager> Loaded() {
        // A new object, so that values left in the memory of the first manager cannot pass for
        // stored ones.
        auto manager = std::make_unique<mdlSettingsManager>();
        manager->LoadStoredSettings();
        return manager;
    }

    QTemporaryDir folder;
    std::unique_ptr<platform::SettingsStore> store;
};

TEST_F(SettingsManagerTest, AFreshInstallationHasTheDefaultProfile) {
    const auto loaded = Loaded();
    const mdlSettingsManager& manager = *loaded;
    EXPECT_EQ(manager.GetSettings(), mdlSettings{});
    EXPECT_EQ(manager.Philosophy, mdlSettingPhilosophy::TIPause);
    const int trial[] = {manager.SbtPeep,           manager.SbtMinVol,        manager.SbtStartPeep,
                         manager.SbtStartOxygen,    manager.SbtStartVt,       manager.SbtStartToleranceTime,
                         manager.SbtStopRateInc,    manager.SbtStopPetCo2Inc, manager.SbtStopToleranceTime,
                         manager.SbtStopMaxDuration};
    // Paired by position with the list above: 5 is SbtPeep, 25 SbtMinVol, and so on to 30 for
    // SbtStopMaxDuration. Both lists must keep the same order and length.
    const int expected[] = {5, 25, 8, 40, 5, 180, 50, 8, 180, 30};
    EXPECT_TRUE(std::equal(std::begin(trial), std::end(trial), std::begin(expected)));
}

TEST_F(SettingsManagerTest, UpdatedValuesSurviveARestart) {
    mdlSettingsManager manager;
    manager.Philosophy = mdlSettingPhilosophy::PeakFlow;
    manager.CO2 = mdlSettingCO2::kPa;
    manager.SbtStopMaxDuration = 45;
    // Assigning a field changes memory only; this call is what stores the values.
    manager.UpdateSettings();
    const auto loaded = Loaded();
    const mdlSettingsManager& next = *loaded;
    EXPECT_EQ(next.Philosophy, mdlSettingPhilosophy::PeakFlow);
    EXPECT_EQ(next.CO2, mdlSettingCO2::kPa);
    EXPECT_EQ(next.SbtStopMaxDuration, 45);
    // A value that was not changed keeps its default of 5 beside the changed ones.
    EXPECT_EQ(next.SbtPeep, 5);
}

// One key decides its group: a missing sibling reads 0, and without the first key the stored siblings
// are not read at all.
TEST_F(SettingsManagerTest, TheFirstKeyOfAGroupDecidesForTheWholeGroup) {
    mdlSettingsManager manager;
    manager.Pressure = mdlSettingPressure::hPA;
    manager.CO2 = mdlSettingCO2::Torr;
    manager.Length = mdlSettingLength::inch;
    manager.SbtMinVol = 30;
    manager.UpdateSettings();

    // Neither key is the first of its group, so both groups still count as stored.
    mdlUserSettings::ClearUserSetting(Setting::SettingCO2);
    mdlUserSettings::ClearUserSetting(Setting::SbtMinVol);
    const auto loadedOnce = Loaded();
    const mdlSettingsManager& siblingMissing = *loadedOnce;
    EXPECT_EQ(siblingMissing.CO2, mdlSettingCO2::mmHG); // 0, not the stored Torr
    EXPECT_EQ(siblingMissing.Length, mdlSettingLength::inch);
    // The result is neither the stored 30 nor the default 25: once a group is read, a missing
    // value is 0.
    EXPECT_EQ(siblingMissing.SbtMinVol, 0);

    // Now the deciding key of each group goes. Length is still stored as inch, yet the loaded
    // settings equal the defaults.
    mdlUserSettings::ClearUserSetting(Setting::SettingPhilosophy);
    mdlUserSettings::ClearUserSetting(Setting::SbtPeep);
    const auto loadedTwice = Loaded();
    const mdlSettingsManager& firstMissing = *loadedTwice;
    EXPECT_EQ(firstMissing.GetSettings(), mdlSettings{});
    EXPECT_EQ(firstMissing.SbtMinVol, 25);
}

TEST_F(SettingsManagerTest, DefaultsAreNotStored) {
    mdlSettingsManager manager;
    manager.Length = mdlSettingLength::inch;
    manager.UpdateSettings();
    // The two calls reset the fields in memory, so this manager shows cm while a newly loaded one
    // still finds the stored inch.
    manager.DefaultSettings();
    manager.DefaultSBTSettings();
    EXPECT_EQ(manager.Length, mdlSettingLength::cm);
    EXPECT_EQ(Loaded()->Length, mdlSettingLength::inch);
}

} // namespace
} // namespace pneumora
