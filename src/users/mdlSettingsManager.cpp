/*
 * Copies the profile between its fields and the user settings, where each value is held as an int
 * under its own setting type. Enabling the component fills the fields; UpdateSettings writes them
 * all back and then raises the simulator's change event, so a field that is merely assigned is
 * neither stored nor announced. The static getters reach the component through Instance, which
 * finds or creates it, and fall back to a fixed unit while no scenes are running.
 */
#include "mdlSettingsManager.h"

#include "ISimulator.h"
#include "RunScenes.h"
#include "Scene.h" // SceneManager.h needs Scene complete
#include "SceneManager.h"
#include "mdlSettingsStoreManager.h"
#include "mdlUserSettings.h"

#include <QQuickItem>

namespace pneumora {

namespace {

using Setting = mdlUserSettingType;

int stored(Setting setting) {
    return mdlUserSettings::GetUserSettingInt(setting, 0);
}

void store(int value, Setting setting) {
    mdlUserSettings::SetUserSettingInt(value, setting);
}

// The enumerators' numbers are the stored format, so renumbering an enum changes the meaning of
// values already stored.
template <typename Enum> Enum storedEnum(Setting setting) {
    return static_cast<Enum>(stored(setting));
}

} // namespace

mdlSettingsManager* mdlSettingsManager::Instance() {
    // The QPointer turns null by itself once the object is deleted; isDestroyed also turns away a
    // component marked as destroyed whose C++ object still exists.
    if (!s_Instance.isNull() && !s_Instance->isDestroyed()) {
        return s_Instance.data();
    }
    // Cleared before the lookup, so that the early return below leaves no destroyed component
    // behind.
    s_Instance = nullptr;
    auto* scenes = RunScenes::Current();
    if (scenes == nullptr) {
        return nullptr;
    }
    if (auto* found = scenes->find<mdlSettingsManager>()) {
        s_Instance = found;
    } else {
        QObject* object = scenes->createObject(QStringLiteral("mdlSettingsManager (Singleton)"));
        s_Instance = scenes->addComponent<mdlSettingsManager>(object);
    }
    return s_Instance.data();
}

mdlSettingPressure mdlSettingsManager::GetPressureUnit() {
    // The fallback is the same unit the field starts with, so callers see no difference before the
    // scenes run.
    return Instance() != nullptr ? Instance()->Pressure : mdlSettingPressure::cmH2O;
}

mdlSettingCO2 mdlSettingsManager::GetCO2Unit() {
    return Instance() != nullptr ? Instance()->CO2 : mdlSettingCO2::mmHG;
}

mdlSettingLength mdlSettingsManager::GetLengthUnit() {
    return Instance() != nullptr ? Instance()->Length : mdlSettingLength::cm;
}

void mdlSettingsManager::onEnabled() {
    LoadStoredSettings();
}

void mdlSettingsManager::LoadStoredSettings() {
    if (mdlSettingsStoreManager::HasKey(Setting::SettingPhilosophy)) {
        Philosophy = storedEnum<mdlSettingPhilosophy>(Setting::SettingPhilosophy);
        Pressure = storedEnum<mdlSettingPressure>(Setting::SettingPressure);
        CO2 = storedEnum<mdlSettingCO2>(Setting::SettingCO2);
        Length = storedEnum<mdlSettingLength>(Setting::SettingLength);
    } else {
        // Sets the fields only. The key stays absent, so later loads land here again until
        // UpdateSettings has stored the group.
        DefaultSettings();
    }
    // Tested apart from the units: one group can come from the store while the other takes its
    // defaults.
    if (mdlSettingsStoreManager::HasKey(Setting::SbtPeep)) {
        SbtPeep = stored(Setting::SbtPeep);
        SbtMinVol = stored(Setting::SbtMinVol);
        SbtStartPeep = stored(Setting::SbtStartPeep);
        SbtStartOxygen = stored(Setting::SbtStartOxygen);
        SbtStartVt = stored(Setting::SbtStartVt);
        SbtStartToleranceTime = stored(Setting::SbtStartToleranceTime);
        SbtStopRateInc = stored(Setting::SbtStopRateInc);
        SbtStopPetCo2Inc = stored(Setting::SbtStopPetCo2Inc);
        SbtStopToleranceTime = stored(Setting::SbtStopToleranceTime);
        SbtStopMaxDuration = stored(Setting::SbtStopMaxDuration);
    } else {
        DefaultSBTSettings();
    }
}

// Writes both groups whole, including the two keys that LoadStoredSettings tests, so the next load
// takes the stored branch for both even if the values are still the defaults.
void mdlSettingsManager::UpdateSettings() {
    store(static_cast<int>(Philosophy), Setting::SettingPhilosophy);
    store(static_cast<int>(Pressure), Setting::SettingPressure);
    store(static_cast<int>(CO2), Setting::SettingCO2);
    store(static_cast<int>(Length), Setting::SettingLength);
    store(SbtPeep, Setting::SbtPeep);
    store(SbtMinVol, Setting::SbtMinVol);
    store(SbtStartPeep, Setting::SbtStartPeep);
    store(SbtStartOxygen, Setting::SbtStartOxygen);
    store(SbtStartVt, Setting::SbtStartVt);
    store(SbtStartToleranceTime, Setting::SbtStartToleranceTime);
    store(SbtStopRateInc, Setting::SbtStopRateInc);
    store(SbtStopPetCo2Inc, Setting::SbtStopPetCo2Inc);
    store(SbtStopToleranceTime, Setting::SbtStopToleranceTime);
    store(SbtStopMaxDuration, Setting::SbtStopMaxDuration);
    // Raised after the last store, so a handler that reads the settings finds the new values.
    // Without a simulator the values are stored all the same.
    auto* scenes = RunScenes::Current();
    auto* simulator = scenes != nullptr ? scenes->find<ISimulator>() : nullptr;
    if (simulator != nullptr && simulator->OnSettingsChangeEvent()) {
        simulator->OnSettingsChangeEvent()->raise();
    }
}

SimulatorPreferences mdlSettingsManager::displaySettings() const {
    SimulatorPreferences preferences;
    // The cast carries the bare number over, so both enums must number their philosophies alike.
    preferences.timingPhilosophy = static_cast<TimingPhilosophy>(Philosophy);
    // Each flag is true for one unit and false for the rest; with cmH2O, mmHG and cm all three are
    // false.
    preferences.pressureInHectopascal = Pressure == mdlSettingPressure::hPA;
    preferences.co2InKilopascal = CO2 == mdlSettingCO2::kPa;
    preferences.lengthInInch = Length == mdlSettingLength::inch;
    return preferences;
}

void mdlSettingsManager::DefaultSettings() {
    // These defaults come from a fresh mdlSettings, while the class's field initialisers name
    // their own; a changed default belongs in both places.
    const mdlSettings defaults;
    Philosophy = defaults.Philosophy;
    Pressure = defaults.Pressure;
    CO2 = defaults.CO2;
    Length = defaults.Length;
}

// The same ten numbers stand as field initialisers in the class and must change together with
// these.
void mdlSettingsManager::DefaultSBTSettings() {
    SbtPeep = 5;
    SbtMinVol = 25;
    SbtStartPeep = 8;
    SbtStartOxygen = 40;
    SbtStartVt = 5;
    SbtStartToleranceTime = 180;
    SbtStopRateInc = 50;
    SbtStopPetCo2Inc = 8;
    SbtStopToleranceTime = 180;
    SbtStopMaxDuration = 30;
}

} // namespace pneumora
