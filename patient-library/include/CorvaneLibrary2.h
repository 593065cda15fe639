// The patient library's C interface: lungs, gas exchange, own breathing, the closed-loop law and the
// scenario engine of one simulated patient. One global patient; calls never overlap. Every entry point
// accepts null arrays, non-finite numbers and any call order without crashing or throwing.
#ifndef CORVANE_LIBRARY2_H
#define CORVANE_LIBRARY2_H

#if defined(_WIN32)
// Exports the symbol from the DLL under its plain C name.
#define CL2_EXPORT __declspec(dllexport)
#else
// Keeps the entry points visible even when the library is built with hidden symbols by default.
#define CL2_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Start and scenarios.
CL2_EXPORT short initModel_CL2(char* s_param);
CL2_EXPORT void reInitModel_CL2(void);
// Takes the scenario's text, zero-terminated, and not a file path. The pointer isn't const, so
// pass a writable buffer instead of a string literal.
CL2_EXPORT short addScenario_CL2(char* s_scen);
// The bench adds one scenario to an empty library and then selects it with 1.
CL2_EXPORT short setScenario_CL2(int i);
CL2_EXPORT int getScenarioNum_CL2(void);
// No size is passed with the buffer, so the caller has to provide room for all that is written.
// The same goes for the other output arrays that come without a length.
CL2_EXPORT void printScenarioNames_CL2(unsigned char* out_snms);
CL2_EXPORT float getScenarioTime_CL2(void);
CL2_EXPORT float getCurrentScenarioDuration_CL2(void);
CL2_EXPORT float vpkg_to_vml_CL2(float vpkg, short n_sce);
// Converts a volume in ml to ml per kg for the scenario n_sce; vpkg_to_vml_CL2 goes the other way.
// The result is what the bench passes as vt to the breath call, so a plain 500 there would be a
// different quantity.
CL2_EXPORT float vml_to_vpkg_CL2(float vml, short n_sce);
CL2_EXPORT int getChapterCount_CL2(void);
CL2_EXPORT int getChapterNum_CL2(void);
CL2_EXPORT short getManualMode_CL2(void);
CL2_EXPORT void setChapter_CL2(short i);
CL2_EXPORT void setManualMode_CL2(short en);

// Closed loop and weaning trial.
CL2_EXPORT float callAKRL_CL2(float p_mv, float p_max, float vtHighLim, float peep, float fio2, float time,
                              float time_until_in_sbt_range, short akrl_mv_en, short akrl_peep_en,
                              short akrl_o2_en, float co2_shift, float o2_shift, float* out_AKRL);
CL2_EXPORT void updateSBT_CL2(float* sbt_settings);
CL2_EXPORT void setLobrel_CL2(short en);
CL2_EXPORT void getSBTInfos_CL2(float* out_data);
CL2_EXPORT void setZelviMode_CL2(short ards, short copd, short braininj, short autoRecruit, float minPEEP,
                                 float maxPEEP);
CL2_EXPORT void getStandardKRLParam_CL2(float* out_pmv, float* out_pinsp, float* out_rr, float* out_ie);
// Takes pmv as an input where getStandardKRLParam_CL2 has an output for it, which leaves three
// results instead of four.
CL2_EXPORT void getKRLParam_CL2(float pmv, float* out_pinsp, float* out_rr, float* out_ie);
CL2_EXPORT void getSBTSettings_CL2(float* out_data);
CL2_EXPORT void setO2CtrLowerFiO2Limit_CL2(float val);
CL2_EXPORT float getO2CtrLowerFiO2Limit_CL2(void);
CL2_EXPORT short isPEEPAutoAllowed_CL2(short ards, short copd, short braininj);
CL2_EXPORT short zqt_CO2threasholds_CL2(int ix, float co2Shift, float* ppeak, float* high, float* low);
// Same parameters as zqt_CO2threasholds_CL2, with the isLobrel flag placed before the pointers.
CL2_EXPORT short zqt_CO2threasholdsLBR_CL2(int ix, float co2Shift, short isLobrel, float* ppeak, float* high,
                                           float* low);
CL2_EXPORT short zqt_O2threasholds_CL2(int ix, float o2shift, float* peep, float* high, float* low,
                                       float* veryLow);
CL2_EXPORT short zqt_PEFIOS_inc_CL2(int ix, float* peep, float* fio2);
CL2_EXPORT short zqt_PEFIOS_dec_CL2(int ix, float* peep, float* fio2);

// Per breath.
CL2_EXPORT float callModel_CL2(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e,
                               float time, float* out_mdloutput, float* out_autoSet);
// The breath calls grow step by step: this one adds ets, the postNIV one timax and tpause, the
// Pmax one pmax and the last one plim. Each addition goes in before time, so time moves along when
// a caller changes to another variant.
CL2_EXPORT float callModelETS_CL2(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e,
                                  float ets, float time, float* out_mdloutput, float* out_autoSet);
CL2_EXPORT float callModelETS_postNIV_CL2(float rate, float vt, float pinsp, float fio2, float peep,
                                          float i_to_e, float ets, float timax, float tpause, float time,
                                          float* out_mdloutput, float* out_autoSet);
CL2_EXPORT float callModelETS_Pmax_CL2(float rate, float vt, float pinsp, float fio2, float peep,
                                       float i_to_e, float ets, float timax, float tpause, float pmax,
                                       float time, float* out_mdloutput, float* out_autoSet);
// All twelve inputs are floats, so the compiler can't catch two that are swapped. The bench passes
// 12 breaths, fio2 as the fraction 0.21, peep 5 and i_to_e 0.5, which matches its 1.66 s in and
// 3.34 s out. It provides 98 floats for out_mdloutput and 10 for out_autoSet.
CL2_EXPORT float callModelETS_PmaxPlim_CL2(float rate, float vt, float pinsp, float fio2, float peep,
                                           float i_to_e, float ets, float timax, float tpause, float pmax,
                                           float plim, float time, float* out_mdloutput, float* out_autoSet);
CL2_EXPORT short callModel_Apnea_CL2(float time, float* out_apneaoutput);
CL2_EXPORT void callModel_EndApnea_CL2(float time, float* out_mdloutput);
CL2_EXPORT float getASpontRateIfPatientIsSpont_CL2(void);
CL2_EXPORT void getLastModelOut_CL2(float* out_res);
// The bench calls this after each breath call with room for 10 floats.
CL2_EXPORT void getLastSpontOut_CL2(float* out_res);

// Named parameters.
CL2_EXPORT short modifyParameter_CL2(float val, char* id);
// The value comes first and the name second, as in modifyParameter_CL2.
CL2_EXPORT short modifyInitialParameter_CL2(float val, char* id);
CL2_EXPORT float getParameterValue_CL2(char* id);

// Per sample.
CL2_EXPORT void setRCsampleTime_CL2(float dt);
// In seconds: the bench sets 0.02, so 250 samples make a breath of 5 s.
CL2_EXPORT float getRCsampleTime_CL2(void);
// time and data hold N entries each; the bench passes single floats with N = 1. It uses state 1
// while gas flows in and 2 for the rest of the breath, and what data means follows from that: a
// flow in the first case, the PEEP in the second. The seven outputs share one type, so their order
// has to be checked by eye.
CL2_EXPORT short callRCmodel_inclMetabolics_CL2(float* time, float* data, int N, short state, short manuever,
                                                float* out_flow, float* out_volume, float* out_p_eso,
                                                float* out_p_aw, float* out_p_tp, float* out_etco2_mmHg,
                                                float* out_plethys);
CL2_EXPORT void resetRC_CL2(void);
CL2_EXPORT void rcModelCurveReset_CL2(void);
CL2_EXPORT void rcModelCurveInit_CL2(void);

#ifdef __cplusplus
}
#endif

#endif
