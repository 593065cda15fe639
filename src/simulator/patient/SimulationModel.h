#pragma once

#include "ISimulationModel.h"

namespace pneumora {

// The patient model of the patient library: every operation forwards to the library's entry point.
// Initialising reads the model configuration from the packaged scenario folder.
class mdlSimulationModel : public mdlISimulationModel {
public:
    static mdlSimulationModel& Instance();

    void InitModel(const QString& configFileName) override;
    short callRCmodel(float& time, float& data, int N, short state, short manuever, float& out_flow,
                      float& out_volume, float& out_p_eso, float& out_p_aw, float& out_p_tp,
                      float& out_etco2_mmHg, float& out_plethys) override;
    float callModel(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e, float ets,
                    float timax, float tpause, float pmax, float plim, float time, float* out_mdloutput,
                    float* out_autoSet) override;
    short callModel_Apnea(float time, float* out_apneaoutput) override;
    void callModel_EndApnea(float time, float* out_mdloutput) override;
    float SetFloatParameter(const QString& paramName, float fVal) override;
    float ModifyParameter(QByteArray& id, float value, bool inStandby) override;
    float A_Spont_Rate_If_Patient_Is_Spont() override;
    float vpkg_to_vml(float vpkg, short n_sce) override;
    float vml_to_vpkg(float vml, short n_sce) override;
};

} // namespace pneumora
