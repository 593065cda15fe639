#pragma once

#include "Component.h"
#include "SimulatorSeams.h"
#include "mdlSettingUnits.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The user's ventilator profile: the timing philosophy, the display units and the ten start values of the
// weaning trial. It loads the stored values each time it is enabled; the preferences write the fields
// and call UpdateSettings, which stores them. The settings model, breath controller, closed-loop
// controller, patient model and panels read the fields through Instance.
//
// Each group loads as a whole when its first key is stored (SettingPhilosophy for the units, SbtPeep for
// the weaning trial): a sibling whose own key is missing then reads 0, not its default.
class mdlSettingsManager : public platform::Component, public IVentilatorPreferences {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsManager)

public:
    using platform::Component::Component;

    mdlSettingPhilosophy Philosophy = mdlSettingPhilosophy::TIPause;
    mdlSettingPressure Pressure = mdlSettingPressure::cmH2O;
    mdlSettingCO2 CO2 = mdlSettingCO2::mmHG;
    mdlSettingLength Length = mdlSettingLength::cm;
    int SbtPeep = 5;
    int SbtMinVol = 25;
    int SbtStartPeep = 8;
    int SbtStartOxygen = 40;
    int SbtStartVt = 5;
    int SbtStartToleranceTime = 180;
    int SbtStopRateInc = 50;
    int SbtStopPetCo2Inc = 8;
    int SbtStopToleranceTime = 180;
    int SbtStopMaxDuration = 30;

    // The first instance of the loaded scenes, else a new object "mdlSettingsManager (Singleton)" in the
    // active scene, which goes with that scene; looked up again once its object is gone.
    static mdlSettingsManager* Instance();

    mdlSettings GetSettings() const { return {Philosophy, Pressure, CO2, Length}; }
    static mdlSettingPressure GetPressureUnit();
    static mdlSettingCO2 GetCO2Unit();
    static mdlSettingLength GetLengthUnit();

    // Stores the fourteen values and tells the loaded simulator that the settings changed.
    void UpdateSettings();
    // The profile as the simulator reads it: pressure in hPa for hPA, CO2 in kPa, height in inch.
    SimulatorPreferences displaySettings() const override;
    // Back to the defaults, without storing.
    Q_INVOKABLE void DefaultSettings();
    Q_INVOKABLE void DefaultSBTSettings();

    void LoadStoredSettings();

protected:
    void onEnabled() override;

private:
    static inline QPointer<mdlSettingsManager> s_Instance;
};

} // namespace pneumora
