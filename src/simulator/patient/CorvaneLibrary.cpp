/*
 * Passes the application's calls on to the patient library, turning byte arrays and references
 * into the raw pointers its entry points take. The class holds no model state; its one shared item
 * is the optional call log, which model, sample, scenario and chapter calls report to. Results go
 * back unchanged and unjudged, so callers must check the returned codes themselves. An exception
 * from the library layer passes straight through, and any log entry due after the failed call is
 * then not written.
 */
#include "CorvaneLibrary.h"

#include "CorvaneLibraryNew.h"

namespace pneumora {

namespace {
// The forwarders fetch the library here on every call and keep no reference of their own, so the
// choice of instance stays in one place.
CorvaneLibraryNew& Library() {
    return CorvaneLibraryNew::Instance();
}
} // namespace

short CorvaneLibrary::initModel(QByteArray& s_param) {
    // The non-const data() detaches a shared QByteArray first, so what the library changes in
    // place shows up in the caller's array and not in other copies of it. The array's size stays
    // as it was, even if the library shortens the text.
    return Library().initModel_CL2(s_param.data());
}
void CorvaneLibrary::reInitModel() {
    Library().reInitModel_CL2();
}
short CorvaneLibrary::addScenario(QByteArray& s_scen) {
    const short result = Library().addScenario_CL2(s_scen.data());
    // The entry needs the result, so it follows the call. The log is not owned here: whoever
    // attached it must reset the pointer before destroying it.
    if (callLog != nullptr) {
        callLog->ScenarioAdded(result);
    }
    return result;
}
short CorvaneLibrary::setScenario(int i) {
    // Recorded before the call, so the requested index is in the log even when the library refuses
    // it or the call throws.
    if (callLog != nullptr) {
        callLog->ScenarioSet(i);
    }
    return Library().setScenario_CL2(i);
}
int CorvaneLibrary::getScenarioNum() {
    return Library().getScenarioNum_CL2();
}
void CorvaneLibrary::printScenarioNames(unsigned char* out_snms) {
    // No length goes along with the pointer, so the caller must provide a buffer large enough for
    // all the names.
    Library().printScenarioNames_CL2(out_snms);
}
float CorvaneLibrary::getScenarioTime() {
    return Library().getScenarioTime_CL2();
}
float CorvaneLibrary::getCurrentScenarioDuration() {
    return Library().getCurrentScenarioDuration_CL2();
}
float CorvaneLibrary::vpkg_to_vml(float vpkg, short n_sce) {
    return Library().vpkg_to_vml_CL2(vpkg, n_sce);
}
float CorvaneLibrary::vml_to_vpkg(float vml, short n_sce) {
    return Library().vml_to_vpkg_CL2(vml, n_sce);
}
int CorvaneLibrary::getChapterCount() {
    return Library().getChapterCount_CL2();
}
int CorvaneLibrary::getChapterNum() {
    return Library().getChapterNum_CL2();
}
short CorvaneLibrary::getManualMode() {
    return Library().getManualMode_CL2();
}
void CorvaneLibrary::setChapter(short i) {
    // As with the scenario, the request is logged first; the entry point returns nothing that
    // could be added afterwards.
    if (callLog != nullptr) {
        callLog->ChapterSet(i);
    }
    Library().setChapter_CL2(i);
}
void CorvaneLibrary::setManualMode(short en) {
    Library().setManualMode_CL2(en);
}

float CorvaneLibrary::callAKRL(float p_mv, float p_max, float vtHighLim, float peep, float fio2, float time,
                               float time_until_in_sbt_range, short akrl_mv_en, short akrl_peep_en,
                               short akrl_o2_en, float co2_shift, float o2_shift, float* out_AKRL) {
    // Seven floats stand side by side at the start of this list, so two swapped values would
    // compile without a warning. Keep the order identical in the declaration, here and at the
    // callers.
    return Library().callAKRL_CL2(p_mv, p_max, vtHighLim, peep, fio2, time, time_until_in_sbt_range,
                                  akrl_mv_en, akrl_peep_en, akrl_o2_en, co2_shift, o2_shift, out_AKRL);
}
void CorvaneLibrary::updateSBT(float* sbt_settings) {
    Library().updateSBT_CL2(sbt_settings);
}
void CorvaneLibrary::setLobrel(short en) {
    Library().setLobrel_CL2(en);
}
void CorvaneLibrary::getSBTInfos(float* out_data) {
    Library().getSBTInfos_CL2(out_data);
}
void CorvaneLibrary::setZelviMode(short ards, short copd, short braininj, short autoRecruit, float minPEEP,
                                  float maxPEEP) {
    Library().setZelviMode_CL2(ards, copd, braininj, autoRecruit, minPEEP, maxPEEP);
}
void CorvaneLibrary::getStandardKRLParam(float& out_pmv, float& out_pinsp, float& out_rr, float& out_ie) {
    // References on the outside guarantee that each output has a place to go, while the entry
    // point takes addresses. Callers therefore need a variable for every output, even for those
    // they ignore.
    Library().getStandardKRLParam_CL2(&out_pmv, &out_pinsp, &out_rr, &out_ie);
}
void CorvaneLibrary::getKRLParam(float pmv, float& out_pinsp, float& out_rr, float& out_ie) {
    Library().getKRLParam_CL2(pmv, &out_pinsp, &out_rr, &out_ie);
}
void CorvaneLibrary::getSBTSettings(float* out_data) {
    Library().getSBTSettings_CL2(out_data);
}
void CorvaneLibrary::setO2CtrLowerFiO2Limit(float val) {
    Library().setO2CtrLowerFiO2Limit_CL2(val);
}
float CorvaneLibrary::getO2CtrLowerFiO2Limit() {
    return Library().getO2CtrLowerFiO2Limit_CL2();
}
short CorvaneLibrary::isPEEPAutoAllowed(short ards, short copd, short braininj) {
    return Library().isPEEPAutoAllowed_CL2(ards, copd, braininj);
}
short CorvaneLibrary::zqt_CO2threasholds(int ix, float co2Shift, float& ppeak, float& high, float& low) {
    // The short result is handed back unread along with the outputs. Callers should set their
    // variables beforehand if they use them whatever the result, since nothing here gives them a
    // value.
    return Library().zqt_CO2threasholds_CL2(ix, co2Shift, &ppeak, &high, &low);
}
short CorvaneLibrary::zqt_CO2threasholdsLBR(int ix, float co2Shift, short isLobrel, float& ppeak, float& high,
                                            float& low) {
    return Library().zqt_CO2threasholdsLBR_CL2(ix, co2Shift, isLobrel, &ppeak, &high, &low);
}
short CorvaneLibrary::zqt_O2threasholds(int ix, float o2shift, float& peep, float& high, float& low,
                                        float& veryLow) {
    return Library().zqt_O2threasholds_CL2(ix, o2shift, &peep, &high, &low, &veryLow);
}
short CorvaneLibrary::zqt_PEFIOS_inc(int ix, float& peep, float& fio2) {
    return Library().zqt_PEFIOS_inc_CL2(ix, &peep, &fio2);
}
short CorvaneLibrary::zqt_PEFIOS_dec(int ix, float& peep, float& fio2) {
    return Library().zqt_PEFIOS_dec_CL2(ix, &peep, &fio2);
}

namespace {

// The model output "next rate" (MDL_O_NXT_RR) for the call log.
constexpr int kNextRateOutput = 7;

// The array reference fixes the number of settings at seven: a longer list does not compile, but a
// shorter one is filled up with zeros. A missing output array is logged as rate 0; one that is
// present must hold at least eight values, because index 7 is read.
void logModelCall(const float (&settings)[7], float time, const float* outputs) {
    if (CorvaneLibrary::callLog != nullptr) {
        CorvaneLibrary::callLog->ModelCalled(settings, time,
                                             outputs != nullptr ? outputs[kNextRateOutput] : 0.0F);
    }
}

} // namespace

float CorvaneLibrary::callModel(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e,
                                float ets, float time, float* out_mdloutput, float* out_autoSet) {
    // The library call comes first because the log reads the next rate from the array that this
    // call fills. Logging earlier would record whatever the caller's array held before.
    const float result = Library().callModelETS_CL2(rate, vt, pinsp, fio2, peep, i_to_e, ets, time,
                                                    out_mdloutput, out_autoSet);
    logModelCall({rate, vt, pinsp, fio2, peep, i_to_e, ets}, time, out_mdloutput);
    return result;
}
float CorvaneLibrary::callModel(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e,
                                float ets, float timax, float tpause, float time, float* out_mdloutput,
                                float* out_autoSet) {
    // Overloads are told apart by their argument count: 10, 12, 13 or 14. Since time comes after
    // the optional values, adding or dropping one float selects another form and gives the later
    // floats a new meaning, without any type error.
    const float result = Library().callModelETS_postNIV_CL2(rate, vt, pinsp, fio2, peep, i_to_e, ets, timax,
                                                            tpause, time, out_mdloutput, out_autoSet);
    // Only the seven settings common to all four forms are logged; timax and tpause do not appear
    // in the record.
    logModelCall({rate, vt, pinsp, fio2, peep, i_to_e, ets}, time, out_mdloutput);
    return result;
}
float CorvaneLibrary::callModel(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e,
                                float ets, float timax, float tpause, float pmax, float time,
                                float* out_mdloutput, float* out_autoSet) {
    const float result = Library().callModelETS_Pmax_CL2(rate, vt, pinsp, fio2, peep, i_to_e, ets, timax,
                                                         tpause, pmax, time, out_mdloutput, out_autoSet);
    // The pressure limit is left out of the entry too, so log lines from the different forms look
    // alike.
    logModelCall({rate, vt, pinsp, fio2, peep, i_to_e, ets}, time, out_mdloutput);
    return result;
}
float CorvaneLibrary::callModel(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e,
                                float ets, float timax, float tpause, float pmax, float plim, float time,
                                float* out_mdloutput, float* out_autoSet) {
    const float result =
        Library().callModelETS_PmaxPlim_CL2(rate, vt, pinsp, fio2, peep, i_to_e, ets, timax, tpause, pmax,
                                            plim, time, out_mdloutput, out_autoSet);
    logModelCall({rate, vt, pinsp, fio2, peep, i_to_e, ets}, time, out_mdloutput);
    return result;
}
short CorvaneLibrary::callModel_Apnea(float time, float* out_apneaoutput) {
    // Apnea calls write no log entry, so a record of model calls has a gap for as long as an apnea
    // lasts.
    return Library().callModel_Apnea_CL2(time, out_apneaoutput);
}
void CorvaneLibrary::callModel_EndApnea(float time, float* out_mdloutput) {
    Library().callModel_EndApnea_CL2(time, out_mdloutput);
}
float CorvaneLibrary::getASpontRateIfPatientIsSpont() {
    return Library().getASpontRateIfPatientIsSpont_CL2();
}
void CorvaneLibrary::getLastModelOut(float* out_res) {
    Library().getLastModelOut_CL2(out_res);
}
void CorvaneLibrary::getLastSpontOut(float* out_res) {
    Library().getLastSpontOut_CL2(out_res);
}

short CorvaneLibrary::modifyParameter(float val, QByteArray& id) {
    // The id is a non-const reference, so a literal or temporary cannot be passed; callers need a
    // named QByteArray, whose text the library may change. Build it anew before using it for a
    // second call.
    return Library().modifyParameter_CL2(val, id.data());
}
short CorvaneLibrary::modifyInitialParameter(float val, QByteArray& id) {
    return Library().modifyInitialParameter_CL2(val, id.data());
}
float CorvaneLibrary::getParameterValue(QByteArray& id) {
    return Library().getParameterValue_CL2(id.data());
}

void CorvaneLibrary::setRCsampleTime(float dt) {
    Library().setRCsampleTime_CL2(dt);
}
float CorvaneLibrary::getRCsampleTime() {
    return Library().getRCsampleTime_CL2();
}
short CorvaneLibrary::callRCmodel(float& time, float& data, int N, short state, short manuever,
                                  float& out_flow, float& out_volume, float& out_p_eso, float& out_p_aw,
                                  float& out_p_tp, float& out_etco2_mmHg, float& out_plethys) {
    // The references become plain addresses, and N travels beside those of time and data. The
    // seven outputs are single floats, one variable each.
    const short result = Library().callRCmodel_inclMetabolics_CL2(&time, &data, N, state, manuever, &out_flow,
                                                                  &out_volume, &out_p_eso, &out_p_aw,
                                                                  &out_p_tp, &out_etco2_mmHg, &out_plethys);
    if (callLog != nullptr) {
        // The list is matched by position with the order given at ICorvaneCallLog: flow, volume,
        // the three pressures, etco2, plethys. Swapping two entries would still compile but put
        // values under the wrong name. Time and data are read after the call, so the entry shows
        // any change the library made to them.
        callLog->RCModelCalled(
            time, data, state, manuever,
            {out_flow, out_volume, out_p_eso, out_p_aw, out_p_tp, out_etco2_mmHg, out_plethys});
    }
    return result;
}
// This and the two curve calls below are separate entry points; no order between them is enforced
// here, so it is up to the caller.
void CorvaneLibrary::resetRC() {
    Library().resetRC_CL2();
}
void CorvaneLibrary::rcModelCurveReset() {
    Library().rcModelCurveReset_CL2();
}
void CorvaneLibrary::rcModelCurveInit() {
    Library().rcModelCurveInit_CL2();
}

} // namespace pneumora
