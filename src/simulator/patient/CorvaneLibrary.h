#pragma once

#include <QByteArray>

namespace pneumora {

// A developer's record of the patient-library calls (the debug menu's CSV logs). It is attached only
// while logging: with none, a call costs one test of a pointer.
class ICorvaneCallLog {
public:
    virtual ~ICorvaneCallLog() = default;
    // rate, vt, pinsp, fio2, peep, i_to_e, ets; then the library's next rate.
    virtual void ModelCalled(const float (&settings)[7], float time, float nextRate) = 0;
    // flow, volume, p_eso, p_aw, p_tp, etco2_mmHg, plethys.
    virtual void RCModelCalled(float time, float data, short state, short maneuver,
                               const float (&out)[7]) = 0;
    virtual void ScenarioAdded(short result) = 0;
    virtual void ScenarioSet(int index) = 0;
    virtual void ChapterSet(short index) = 0;
};

// The forwarders that the application calls: the entry points of the run's patient library
// (`CorvaneLibraryNew::Instance`) without their suffix. Texts are passed as writable, NUL-terminated
// buffers whose contents the library may change in place; arrays are passed in place (a missing one as
// a null pointer) and filled by the library. Every forwarder may raise `mdlAPIException` when the
// library or the entry point is missing.
class CorvaneLibrary {
public:
    static inline ICorvaneCallLog* callLog = nullptr;

    // Start and scenarios.
    static short initModel(QByteArray& s_param);
    static void reInitModel();
    static short addScenario(QByteArray& s_scen);
    static short setScenario(int i);
    static int getScenarioNum();
    static void printScenarioNames(unsigned char* out_snms);
    static float getScenarioTime();
    static float getCurrentScenarioDuration();
    static float vpkg_to_vml(float vpkg, short n_sce);
    static float vml_to_vpkg(float vml, short n_sce);
    static int getChapterCount();
    static int getChapterNum();
    static short getManualMode();
    static void setChapter(short i);
    static void setManualMode(short en);

    // Closed loop and weaning trial.
    static float callAKRL(float p_mv, float p_max, float vtHighLim, float peep, float fio2, float time,
                          float time_until_in_sbt_range, short akrl_mv_en, short akrl_peep_en,
                          short akrl_o2_en, float co2_shift, float o2_shift, float* out_AKRL);
    static void updateSBT(float* sbt_settings);
    static void setLobrel(short en);
    static void getSBTInfos(float* out_data);
    static void setZelviMode(short ards, short copd, short braininj, short autoRecruit, float minPEEP,
                             float maxPEEP);
    static void getStandardKRLParam(float& out_pmv, float& out_pinsp, float& out_rr, float& out_ie);
    static void getKRLParam(float pmv, float& out_pinsp, float& out_rr, float& out_ie);
    static void getSBTSettings(float* out_data);
    static void setO2CtrLowerFiO2Limit(float val);
    static float getO2CtrLowerFiO2Limit();
    static short isPEEPAutoAllowed(short ards, short copd, short braininj);
    static short zqt_CO2threasholds(int ix, float co2Shift, float& ppeak, float& high, float& low);
    static short zqt_CO2threasholdsLBR(int ix, float co2Shift, short isLobrel, float& ppeak, float& high,
                                       float& low);
    static short zqt_O2threasholds(int ix, float o2shift, float& peep, float& high, float& low,
                                   float& veryLow);
    static short zqt_PEFIOS_inc(int ix, float& peep, float& fio2);
    static short zqt_PEFIOS_dec(int ix, float& peep, float& fio2);

    // Per breath: the four forms of the model call, by the number of values passed.
    static float callModel(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e, float ets,
                           float time, float* out_mdloutput, float* out_autoSet);
    static float callModel(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e, float ets,
                           float timax, float tpause, float time, float* out_mdloutput, float* out_autoSet);
    static float callModel(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e, float ets,
                           float timax, float tpause, float pmax, float time, float* out_mdloutput,
                           float* out_autoSet);
    static float callModel(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e, float ets,
                           float timax, float tpause, float pmax, float plim, float time,
                           float* out_mdloutput, float* out_autoSet);
    static short callModel_Apnea(float time, float* out_apneaoutput);
    static void callModel_EndApnea(float time, float* out_mdloutput);
    static float getASpontRateIfPatientIsSpont();
    static void getLastModelOut(float* out_res);
    static void getLastSpontOut(float* out_res);

    // Named parameters.
    static short modifyParameter(float val, QByteArray& id);
    static short modifyInitialParameter(float val, QByteArray& id);
    static float getParameterValue(QByteArray& id);

    // Per sample.
    static void setRCsampleTime(float dt);
    static float getRCsampleTime();
    static short callRCmodel(float& time, float& data, int N, short state, short manuever, float& out_flow,
                             float& out_volume, float& out_p_eso, float& out_p_aw, float& out_p_tp,
                             float& out_etco2_mmHg, float& out_plethys);
    static void resetRC();
    static void rcModelCurveReset();
    static void rcModelCurveInit();
};

} // namespace pneumora
