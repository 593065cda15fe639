#pragma once

#include "PatientUnits.h"

#include <QByteArray>
#include <QString>

namespace pneumora {

// What the breath engine, the patient data and the scenario manager need of the patient model. Arrays are
// the caller's, with the library's fixed lengths (98 model outputs, 10 auto-set values, 9 apnea values).
class mdlISimulationModel {
public:
    virtual ~mdlISimulationModel() = default;

    // Initialises the model with the configuration file of that name; raises `mdlAPIException` when the
    // model cannot be initialised.
    virtual void InitModel(const QString& configFileName) = 0;
    // One 20-ms sample of the lung model: the sample's end time in s, the control value (the airway
    // pressure in cmH2O, or the flow in ml/s of a volume-controlled inspiration); out come the flow in
    // ml/s, the volume in ml, the oesophageal, airway and transpulmonary pressures in cmH2O, the CO2 at
    // the airway in mmHg and the pulse wave.
    virtual short callRCmodel(float& time, float& data, int N, short state, short manuever, float& out_flow,
                              float& out_volume, float& out_p_eso, float& out_p_aw, float& out_p_tp,
                              float& out_etco2_mmHg, float& out_plethys) = 0;
    // One breath: the rate (0 for none), the tidal volume per kg of ideal body weight of a volume-controlled
    // breath, the inspiratory pressure above PEEP, FiO2 as a fraction, PEEP, I:E, the expiratory trigger as
    // a share of peak flow (-1 for none), the longest inspiration, the pause share, the pressure maximum
    // and limit, and the running time.
    virtual float callModel(units::PerMin rate, units::MlPerKg vt, units::CmH2O pinsp, float fio2,
                            units::CmH2O peep, float i_to_e, float ets, units::Seconds timax, float tpause,
                            units::CmH2O pmax, units::CmH2O plim, units::Seconds time, float* out_mdloutput,
                            float* out_autoSet) = 0;
    virtual short callModel_Apnea(float time, float* out_apneaoutput) = 0;
    virtual void callModel_EndApnea(float time, float* out_mdloutput) = 0;
    // Writes a named parameter and returns the value that the model then holds.
    virtual float SetFloatParameter(const QString& paramName, float fVal) = 0;
    // Writes the current value of a named parameter, in standby its initial value too, and returns the
    // value read back.
    virtual float ModifyParameter(QByteArray& id, float value, bool inStandby) = 0;
    virtual float A_Spont_Rate_If_Patient_Is_Spont() = 0;
    virtual float vpkg_to_vml(float vpkg, short n_sce) = 0;
    virtual float vml_to_vpkg(float vml, short n_sce) = 0;
};

} // namespace pneumora
