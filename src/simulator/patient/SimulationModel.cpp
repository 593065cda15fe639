/*
 * Passes each model operation on to CorvaneLibrary, converting only the argument types on the way.
 * Unit types become plain floats and QString names become UTF-8 bytes, while results come back
 * through the same references and pointers the caller supplied. InitModel loads the configuration
 * and sets the sample time, so it belongs before the calls that run the model. The class adds no
 * fields of its own; the parameters that are written and read back here live in the library.
 */
#include "SimulationModel.h"

#include "ApiException.h"
#include "CorvaneLibrary.h"
#include "ScenarioAPI.h"
#include "mdlServiceHelper.h"

namespace pneumora {

mdlSimulationModel& mdlSimulationModel::Instance() {
    static mdlSimulationModel model; // C++ makes the first construction thread-safe
    return model;
}

void mdlSimulationModel::InitModel(const QString& configFileName) {
    QByteArray configuration = mdlScenarioAPI::Get_Local_IdList_Config(configFileName).toUtf8();
    // Zero counts as failure just like a negative result. The exception leaves before the sample
    // time is set and before success is logged.
    if (CorvaneLibrary::initModel(configuration) <= 0) {
        // The loading screen shows this text: an unreadable configuration is named, not left to guess.
        throw mdlAPIException(
            configuration.isEmpty()
                ? QStringLiteral("Model initialization failed: scenarios/%1 could not be read")
                      .arg(configFileName)
                : QStringLiteral("Model initialization failed"));
    }
    // Sets a step of 0.02 s, which is 50 samples per second of simulated time.
    CorvaneLibrary::setRCsampleTime(0.02F);
    mdlServiceHelper::Logger::Log("Init Model OK");
}

short mdlSimulationModel::callRCmodel(float& time, float& data, int N, short state, short manuever,
                                      float& out_flow, float& out_volume, float& out_p_eso, float& out_p_aw,
                                      float& out_p_tp, float& out_etco2_mmHg, float& out_plethys) {
    return CorvaneLibrary::callRCmodel(time, data, N, state, manuever, out_flow, out_volume, out_p_eso,
                                       out_p_aw, out_p_tp, out_etco2_mmHg, out_plethys);
}

float mdlSimulationModel::callModel(units::PerMin rate, units::MlPerKg vt, units::CmH2O pinsp, float fio2,
                                    units::CmH2O peep, float i_to_e, float ets, units::Seconds timax,
                                    float tpause, units::CmH2O pmax, units::CmH2O plim, units::Seconds time,
                                    float* out_mdloutput, float* out_autoSet) {
    // The library's entry point takes bare floats, so the unit types end here. The order of the
    // arguments is the only thing that tells the pressures apart from this point on.
    return CorvaneLibrary::callModel(rate.asFloat(), vt.asFloat(), pinsp.asFloat(), fio2, peep.asFloat(),
                                     i_to_e, ets, timax.asFloat(), tpause, pmax.asFloat(), plim.asFloat(),
                                     time.asFloat(), out_mdloutput, out_autoSet);
}

short mdlSimulationModel::callModel_Apnea(float time, float* out_apneaoutput) {
    return CorvaneLibrary::callModel_Apnea(time, out_apneaoutput);
}

void mdlSimulationModel::callModel_EndApnea(float time, float* out_mdloutput) {
    CorvaneLibrary::callModel_EndApnea(time, out_mdloutput);
}

// Writes the parameter and then reads it back, so the caller gets the value the library now
// reports, which need not equal fVal.
float mdlSimulationModel::SetFloatParameter(const QString& paramName, float fVal) {
    QByteArray name = paramName.toUtf8();
    CorvaneLibrary::modifyParameter(fVal, name);
    return CorvaneLibrary::getParameterValue(name);
}

float mdlSimulationModel::ModifyParameter(QByteArray& id, float value, bool inStandby) {
    CorvaneLibrary::modifyParameter(value, id);
    // In standby the value is also written as the initial one; otherwise only the running value
    // changes. The result is read from the running parameter in both cases.
    if (inStandby) {
        CorvaneLibrary::modifyInitialParameter(value, id);
    }
    return CorvaneLibrary::getParameterValue(id);
}

float mdlSimulationModel::A_Spont_Rate_If_Patient_Is_Spont() {
    return CorvaneLibrary::getASpontRateIfPatientIsSpont();
}

float mdlSimulationModel::vpkg_to_vml(float vpkg, short n_sce) {
    return CorvaneLibrary::vpkg_to_vml(vpkg, n_sce);
}

float mdlSimulationModel::vml_to_vpkg(float vml, short n_sce) {
    return CorvaneLibrary::vml_to_vpkg(vml, n_sce);
}

} // namespace pneumora
