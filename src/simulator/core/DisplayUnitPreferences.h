#pragma once

#include <QString>

namespace platform {
class SettingsStore;
}

namespace pneumora {

// The stored unit choices that display parameters convert by: "cmCode" ("inches"), "pressure" ("hPa",
// "mbar", else cmH2O) and "CO2" ("Torr", "kPa", else mmHg).
struct DisplayUnitPreferences {
    QString cmCode;
    QString pressure;
    QString co2;

    static DisplayUnitPreferences read(const platform::SettingsStore& store);
};

} // namespace pneumora
