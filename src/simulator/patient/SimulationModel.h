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
    float callModel(units::PerMin rate, units::MlPerKg vt, units::CmH2O pinsp, float fio2, units::CmH2O peep,
                    float i_to_e, float ets, units::Seconds timax, float tpause, units::CmH2O pmax,
                    units::CmH2O plim, units::Seconds time, float* out_mdloutput,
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
