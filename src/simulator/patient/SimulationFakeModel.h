#pragma once

#include "ISimulationModel.h"

#include <random>
#include <vector>

namespace pneumora {

// A patient model without the library: each breath is a square pressure wave, Pinsp above PEEP for the
// inspiratory time and PEEP after it. It writes no outputs. Nothing in the application selects it.
class mdlSimulationFakeModel : public mdlISimulationModel {
public:
    static mdlSimulationFakeModel& Instance();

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

    // The next airway-pressure sample of the current wave; past its end the last one again.
    float ReadPaw();
    // A value that moves from previousValue toward a random one between the bounds by variability.
    float GenerateRandomValue(float minValue, float maxValue, float variability, float previousValue);

    const std::vector<float>& PressureBuffer() const { return pressure_buffer; }

private:
    float m_smp_interval = 0.02F;
    std::vector<float> pressure_buffer;
    std::size_t PawIdx = 0;
    std::mt19937 m_random{std::random_device{}()};
};

} // namespace pneumora
