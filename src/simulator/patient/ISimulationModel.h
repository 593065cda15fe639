#pragma once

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
    // One 20-ms sample of the lung model.
    virtual short callRCmodel(float& time, float& data, int N, short state, short manuever, float& out_flow,
                              float& out_volume, float& out_p_eso, float& out_p_aw, float& out_p_tp,
                              float& out_etco2_mmHg, float& out_plethys) = 0;
    // One breath; vt is the tidal volume per kg of ideal body weight.
    virtual float callModel(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e,
                            float ets, float timax, float tpause, float pmax, float plim, float time,
                            float* out_mdloutput, float* out_autoSet) = 0;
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
