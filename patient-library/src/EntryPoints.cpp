// The C interface. Every entry point checks its arguments, catches everything (nothing may cross into
// the caller) and writes only finite values.
#include "Configuration.h"
#include "CorvaneLibrary2.h"
#include "Library.h"
#include "ModelOutputs.h"
#include "OxygenDissociation.h"
#include "TextNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

using namespace patient;

namespace {

constexpr std::size_t longestName = 256;
constexpr std::size_t longestText = 8'000'000;

// Result is spelled out at the calls, as in guarded<short>(0, ...), because a bare 0 would be
// deduced as int. What the action changed before it threw stays changed: nothing is rolled back.
template <typename Result, typename Action> Result guarded(Result fallback, Action&& action) noexcept {
    try {
        return action();
    } catch (...) {
        return fallback;
    }
}

template <typename Action> void guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
    }
}

// Makes a view without copying, so it lives only as long as the caller's buffer. Null gives an
// empty view, and strnlen stops at the bound when no terminator comes before it.
std::string_view boundedText(const char* text, std::size_t longest) {
    if (text == nullptr) {
        return {};
    }
    return {text, strnlen(text, longest)};
}

// Has to come before std::clamp, which hands a NaN straight back because its comparisons with NaN
// are false.
double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

void put(float* target, double value) {
    if (target != nullptr) {
        *target = std::isfinite(value) ? static_cast<float>(value) : 0.0f;
    }
}

double idealWeight() {
    return library().patient.profile().idealWeight;
}

// The C interface's per-breath values, checked, in their units: rate in breaths/min, vt in ml per kg of
// ideal body weight, pressures in cmH2O, times in seconds, the rest fractions.
BreathRequest makeRequest(float rate, float vt, float pinsp, float fio2, float peep, float ratio, float ets,
                          float timax, float tpause, float pmax, float plim) {
    // Non-finite FiO2 and PEEP fall back to the last request, the other arguments to constants.
    // The reference points into the patient, so it is read here, before breath() begins the new
    // one.
    const BreathRequest& last = library().patient.summary().request;
    BreathRequest r;
    r.rate = units::PerMin{std::clamp(finiteOr(rate, 0), 0.0, 150.0)};
    r.pressure = units::CmH2O{std::clamp(finiteOr(pinsp, 0), 0.0, 100.0)};
    // The dose becomes absolute with the ideal weight: 8 ml/kg at 70 kg gives 560 ml. With a pinsp
    // of 15 the same call gets a volume of 0, so a request never carries both.
    const units::MlPerKg perKg{std::clamp(finiteOr(vt, 0), 0.0, 40.0)};
    // Both may come (the priming call): the pressure wins.
    r.tidalVolume = units::Ml{r.pressure.value > 0 ? 0 : perKg.value * idealWeight()};
    r.fio2 = std::clamp(finiteOr(fio2, last.fio2), 0.21, 1.0);
    r.peep = units::CmH2O{std::clamp(finiteOr(peep, last.peep.value), 0.0, 50.0)};
    // Zero, negative and non-finite ratios become 0.5, an inspiration half as long as the
    // expiration; 0.01 is raised to 0.05 and 30 lowered to 20.
    double setRatio = finiteOr(ratio, 0.5);
    r.ratio = setRatio > 0 ? std::clamp(setRatio, 0.05, 20.0) : 0.5;
    double cycleShare = finiteOr(ets, -1);
    r.ets = cycleShare > 0 ? std::clamp(cycleShare, 0.01, 0.9) : -1;
    r.longestInspiration = units::Seconds{std::clamp(finiteOr(timax, 60), 0.2, 60.0)};
    r.pause = std::clamp(finiteOr(tpause, 0), 0.0, 0.8);
    r.pressureMaximum = units::CmH2O{std::clamp(finiteOr(pmax, 0), 0.0, 150.0)};
    r.pressureLimit = units::CmH2O{std::clamp(finiteOr(plim, 0), 0.0, 150.0)};
    return r;
}

// The outputs go into lastOutputs first and are copied from there, so getLastModelOut_CL2 finds
// them even when the caller passed no array. outputs needs room for the whole lastOutputs array,
// autoSet for autoSetCount floats, each of which is set to -1.
float breath(const BreathRequest& request, bool counted, float* outputs, float* autoSet) {
    Library& lib = library();
    lib.patient.beginBreath(request, counted);
    writeModelOutputs(lib.patient, lib.scenarios.clock(), lib.lastOutputs.data());
    if (outputs != nullptr) {
        std::copy(lib.lastOutputs.begin(), lib.lastOutputs.end(), outputs);
    }
    if (autoSet != nullptr) {
        std::fill(autoSet, autoSet + autoSetCount, -1.0f);
    }
    return lib.lastOutputs[out::nextRate];
}

void applyParameter(float value, char* id, bool initial) {
    auto parameter = findParameter(boundedText(id, longestName));
    if (!parameter || !std::isfinite(value)) {
        return;
    }
    Library& lib = library();
    if (initial) {
        lib.patient.parameters().setInitial(*parameter, value);
        // Ties the changed initial value to the scenario current at this moment; initModel_CL2
        // puts the mark back to 0.
        lib.overridesScenario = lib.scenarios.current();
    } else {
        lib.patient.parameters().set(*parameter, value);
    }
}

// A caller can walk a table by raising ix from 0 until the result is 0: with 5 rows, ix 4 returns
// 5 and ix 5 returns 0. Out of range, the two targets stay as they were. Each row passes through
// flooredPair with the loop's conditions, so the values may differ from the raw table.
short pairRow(std::span<const PeepOxygenPair> rows, int ix, float* peep, float* fio2) {
    if (ix < 0 || static_cast<std::size_t>(ix) >= rows.size()) {
        return 0;
    }
    PeepOxygenPair pair = flooredPair(rows[static_cast<std::size_t>(ix)], library().loop.conditions);
    put(peep, pair.peep);
    put(fio2, pair.fio2);
    return static_cast<short>(rows.size());
}

} // namespace

extern "C" {

// The text is read into a local set first, so an empty text or one without a single usable row
// returns 0 with the running model untouched.
short initModel_CL2(char* s_param) {
    return guarded<short>(0, [&]() -> short {
        std::string_view text = boundedText(s_param, longestText);
        if (trimmed(text).empty()) {
            return 0;
        }
        ParameterSet parameters;
        if (applyConfiguration(text, parameters) <= 0) {
            return 0;
        }
        Library& lib = library();
        lib.patient.parameters() = parameters;
        lib.scenarios.stop();
        lib.overridesScenario = 0;
        lib.patient.restart();
        // A fresh loop also drops the conditions that setZelviMode_CL2, setLobrel_CL2 and
        // setO2CtrLowerFiO2Limit_CL2 had set, so callers have to send them again after an init.
        lib.loop = ClosedLoop{};
        lib.trial = WeaningTrial{};
        lib.lastOutputs.fill(absent);
        return 1;
    });
}

void reInitModel_CL2(void) {
    guarded([] {
        Library& lib = library();
        if (lib.scenarios.current() > 0) {
            lib.startScenario(lib.scenarios.current());
        } else {
            lib.patient.restart();
        }
    });
}

// Returns the result of add, or -1 when the text cannot be read or something throws. The bound is
// one character above the limit, so a text that is too long is still too long after the cut.
short addScenario_CL2(char* s_scen) {
    return guarded<short>(-1, [&]() -> short {
        std::string_view text = boundedText(s_scen, longestScenarioText + 1);
        auto scenario = readScenario(text);
        if (!scenario) {
            return -1;
        }
        return static_cast<short>(library().scenarios.add(std::move(*scenario)));
    });
}

short setScenario_CL2(int i) {
    return guarded<short>(0, [&]() -> short {
        Library& lib = library();
        if (lib.scenarios.find(i) == nullptr) {
            return 0;
        }
        lib.startScenario(i);
        return 1;
    });
}

int getScenarioNum_CL2(void) {
    return guarded<int>(0, [] { return library().scenarios.count(); });
}

void printScenarioNames_CL2(unsigned char* out_snms) {
    guarded([&] { library().scenarios.printNames(out_snms); });
}

float getScenarioTime_CL2(void) {
    return guarded<float>(0, [] { return static_cast<float>(library().scenarios.clock()); });
}

float getCurrentScenarioDuration_CL2(void) {
    return guarded<float>(0, [] { return static_cast<float>(library().scenarios.duration()); });
}

// n_sce is not used: the weight is that of the current patient, so 8 ml/kg gives 560 ml at 70 kg
// and something else once the ideal weight changes.
float vpkg_to_vml_CL2(float vpkg, short /*n_sce*/) {
    return guarded<float>(0, [&] { return static_cast<float>(finiteOr(vpkg, 0) * idealWeight()); });
}

float vml_to_vpkg_CL2(float vml, short /*n_sce*/) {
    return guarded<float>(0, [&] { return static_cast<float>(finiteOr(vml, 0) / idealWeight()); });
}

int getChapterCount_CL2(void) {
    return guarded<int>(0, [] { return library().scenarios.chapterCount(); });
}

int getChapterNum_CL2(void) {
    return guarded<int>(0, [] { return library().scenarios.chapterNumber(); });
}

short getManualMode_CL2(void) {
    return guarded<short>(0, [] { return static_cast<short>(library().scenarios.manual() ? 1 : 0); });
}

void setChapter_CL2(short i) {
    guarded([&] {
        Library& lib = library();
        lib.scenarios.jumpToChapter(i, lib.patient.parameters());
    });
}

void setManualMode_CL2(short en) {
    guarded([&] { library().scenarios.setManual(en != 0); });
}

// Steps the closed loop once, even without an output array, in which case the result is 0. With an
// array the result is its first entry after cleaning; 15 comes back when something throws. time is
// not used.
float callAKRL_CL2(float p_mv, float p_max, float vtHighLim, float peep, float fio2, float /*time*/,
                   float time_until_in_sbt_range, short akrl_mv_en, short akrl_peep_en, short akrl_o2_en,
                   float co2_shift, float o2_shift, float* out_AKRL) {
    return guarded<float>(15, [&]() -> float {
        Library& lib = library();
        const BreathRequest& last = lib.patient.summary().request;
        ClosedLoopRequest request;
        request.percentMinuteVolume = std::clamp(finiteOr(p_mv, 100), 25.0, 350.0);
        // PEEP is settled before the pressure limit because the limit's lower bound is PEEP + 1:
        // with PEEP 10, a p_max of 8 becomes 11. PEEP stops at 50, so that bound stays below 120;
        // std::clamp is undefined once its bounds cross.
        request.peep = units::CmH2O{std::clamp(finiteOr(peep, last.peep.value), 0.0, 50.0)};
        request.pressureLimit = units::CmH2O{std::clamp(finiteOr(p_max, 35), request.peep.value + 1, 120.0)};
        request.volumeAlarm = units::Ml{std::clamp(finiteOr(vtHighLim, 0), 0.0, 1e5)};
        request.fio2 = std::clamp(finiteOr(fio2, last.fio2), 0.21, 1.0);
        request.untilWindow = units::Seconds{finiteOr(time_until_in_sbt_range, 0)};
        // Exactly 1 switches an axis on here, while the flags of setZelviMode_CL2 and
        // setLobrel_CL2 count any non-zero value as on.
        request.minuteVolumeOn = akrl_mv_en == 1;
        request.peepOn = akrl_peep_en == 1;
        request.oxygenOn = akrl_o2_en == 1;
        request.co2Shift = std::clamp(finiteOr(co2_shift, 0), -20.0, 20.0);
        // The shift comes in percentage points and is stored as a fraction: 2 becomes 0.02, and 8
        // is first cut to 5 and becomes 0.05.
        request.o2Shift = std::clamp(finiteOr(o2_shift, 0), -20.0, 5.0) * 0.01;
        lib.loop.step(request, lib.reading(), lib.trial, out_AKRL);
        if (out_AKRL != nullptr) {
            sanitizeOutputs(out_AKRL, closedLoopFilledCount, 0);
            return out_AKRL[0];
        }
        return 0;
    });
}

void updateSBT_CL2(float* sbt_settings) {
    guarded([&] { library().trial.updateSettings(sbt_settings); });
}

void setLobrel_CL2(short en) {
    guarded([&] { library().loop.conditions.weaning = en != 0; });
}

void getSBTInfos_CL2(float* out_data) {
    guarded([&] {
        library().trial.information(out_data);
        if (out_data != nullptr) {
            sanitizeOutputs(out_data, weaningCount, 0);
        }
    });
}

void setZelviMode_CL2(short ards, short copd, short braininj, short /*autoRecruit*/, float minPEEP,
                      float maxPEEP) {
    guarded([&] {
        Conditions& c = library().loop.conditions;
        c.ards = ards != 0;
        c.copd = copd != 0;
        c.brainInjury = braininj != 0;
        // A non-finite limit keeps its present value. Limits given the wrong way round are sorted,
        // so 12 and 5 give a range of 5 to 12.
        double low = std::clamp(finiteOr(minPEEP, c.lowestPeep), 0.0, 25.0);
        double high = std::clamp(finiteOr(maxPEEP, c.highestPeep), 0.0, 25.0);
        c.lowestPeep = std::min(low, high);
        c.highestPeep = std::max(low, high);
    });
}

void getStandardKRLParam_CL2(float* out_pmv, float* out_pinsp, float* out_rr, float* out_ie) {
    guarded([&] {
        Library& lib = library();
        double percent = lib.patient.parameters()[Parameter::akrl_strt_mv];
        AdaptiveTargets t = lib.loop.standardStart(percent, lib.reading());
        put(out_pmv, percent);
        put(out_pinsp, t.pressure);
        put(out_rr, t.rate);
        put(out_ie, t.ratio);
    });
}

// Targets for a freely chosen percentage. adaptiveTargets is called directly, with fixed numbers
// in place of caller settings, and the loop is not stepped, so asking does not move its state.
void getKRLParam_CL2(float pmv, float* out_pinsp, float* out_rr, float* out_ie) {
    guarded([&] {
        Library& lib = library();
        PatientReading r = lib.reading();
        AdaptiveTargets t =
            adaptiveTargets(std::clamp(finiteOr(pmv, 100), 25.0, 350.0), 35, 5, 0, r.lung, r.pressure);
        put(out_pinsp, t.pressure);
        put(out_rr, t.rate);
        put(out_ie, t.ratio);
    });
}

void getSBTSettings_CL2(float* out_data) {
    guarded([&] { library().trial.copySettings(out_data); });
}

void setO2CtrLowerFiO2Limit_CL2(float val) {
    guarded([&] {
        if (std::isfinite(val)) {
            library().loop.conditions.lowestFio2 = std::clamp(static_cast<double>(val), 0.21, 1.0);
        }
    });
}

float getO2CtrLowerFiO2Limit_CL2(void) {
    return guarded<float>(0.21f, [] { return static_cast<float>(library().loop.conditions.lowestFio2); });
}

// Judges the arguments alone, not the conditions stored by setZelviMode_CL2. ARDS with COPD gives
// 1, COPD alone 0, and ARDS with brain injury 0.
short isPEEPAutoAllowed_CL2(short ards, short copd, short braininj) {
    // Automatic PEEP serves recruitable lungs: barred with brain injury and for COPD without ARDS.
    bool allowed = braininj == 0 && (ards != 0 || copd == 0);
    return allowed ? 1 : 0;
}

short zqt_CO2threasholdsLBR_CL2(int ix, float co2Shift, short isLobrel, float* ppeak, float* high,
                                float* low) {
    return guarded<short>(0, [&]() -> short {
        // A copy, so that asking for the other weaning table does not switch the running loop.
        Conditions c = library().loop.conditions;
        c.weaning = isLobrel != 0;
        auto rows = carbonDioxideBands(c);
        if (ix < 0 || static_cast<std::size_t>(ix) >= rows.size()) {
            return 0;
        }
        CarbonDioxideBand band =
            shiftedCarbonDioxideBand(rows[static_cast<std::size_t>(ix)], finiteOr(co2Shift, 0), c.weaning);
        put(ppeak, band.peakPressure);
        put(high, band.high);
        put(low, band.low);
        return static_cast<short>(rows.size());
    });
}

short zqt_CO2threasholds_CL2(int ix, float co2Shift, float* ppeak, float* high, float* low) {
    return zqt_CO2threasholdsLBR_CL2(ix, co2Shift, library().loop.conditions.weaning ? 1 : 0, ppeak, high,
                                     low);
}

short zqt_O2threasholds_CL2(int ix, float o2shift, float* peep, float* high, float* low, float* veryLow) {
    return guarded<short>(0, [&]() -> short {
        auto rows = oxygenBands(library().loop.conditions);
        if (ix < 0 || static_cast<std::size_t>(ix) >= rows.size()) {
            return 0;
        }
        OxygenBand band = shiftedOxygenBand(rows[static_cast<std::size_t>(ix)], finiteOr(o2shift, 0));
        put(peep, band.peep);
        put(high, band.high);
        put(low, band.low);
        put(veryLow, band.veryLow);
        return static_cast<short>(rows.size());
    });
}

short zqt_PEFIOS_inc_CL2(int ix, float* peep, float* fio2) {
    return guarded<short>(0, [&] { return pairRow(risingPairs(library().loop.conditions), ix, peep, fio2); });
}

short zqt_PEFIOS_dec_CL2(int ix, float* peep, float* fio2) {
    return guarded<short>(0,
                          [&] { return pairRow(fallingPairs(library().loop.conditions), ix, peep, fio2); });
}

// The simplest breath: no cycling share (-1), an inspiration of up to 60 s, no pause and 0 for
// both pressure bounds. 15 is the rate returned when something throws.
float callModel_CL2(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e, float /*time*/,
                    float* out_mdloutput, float* out_autoSet) {
    return guarded<float>(15, [&] {
        return breath(makeRequest(rate, vt, pinsp, fio2, peep, i_to_e, -1, 60, 0, 0, 0), true, out_mdloutput,
                      out_autoSet);
    });
}

float callModelETS_CL2(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e, float ets,
                       float /*time*/, float* out_mdloutput, float* out_autoSet) {
    // The priming and maneuver call: outputs for these settings, but no breath of the patient.
    return guarded<float>(15, [&] {
        return breath(makeRequest(rate, vt, pinsp, fio2, peep, i_to_e, ets, 60, 0, 0, 0), false,
                      out_mdloutput, out_autoSet);
    });
}

float callModelETS_postNIV_CL2(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e,
                               float ets, float timax, float tpause, float /*time*/, float* out_mdloutput,
                               float* out_autoSet) {
    return guarded<float>(15, [&] {
        return breath(makeRequest(rate, vt, pinsp, fio2, peep, i_to_e, ets, timax, tpause, 0, 0), true,
                      out_mdloutput, out_autoSet);
    });
}

float callModelETS_Pmax_CL2(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e,
                            float ets, float timax, float tpause, float pmax, float /*time*/,
                            float* out_mdloutput, float* out_autoSet) {
    return guarded<float>(15, [&] {
        return breath(makeRequest(rate, vt, pinsp, fio2, peep, i_to_e, ets, timax, tpause, pmax, 0), true,
                      out_mdloutput, out_autoSet);
    });
}

float callModelETS_PmaxPlim_CL2(float rate, float vt, float pinsp, float fio2, float peep, float i_to_e,
                                float ets, float timax, float tpause, float pmax, float plim, float /*time*/,
                                float* out_mdloutput, float* out_autoSet) {
    return guarded<float>(15, [&] {
        return breath(makeRequest(rate, vt, pinsp, fio2, peep, i_to_e, ets, timax, tpause, pmax, plim), true,
                      out_mdloutput, out_autoSet);
    });
}

short callModel_Apnea_CL2(float /*time*/, float* out_apneaoutput) {
    return guarded<short>(0, [&]() -> short {
        Library& lib = library();
        writeApneaOutputs(lib.patient, out_apneaoutput);
        return lib.patient.apneic() ? 1 : 0;
    });
}

// Writes fresh outputs from the patient as it is now, without beginning a breath, and makes them
// the last outputs too.
void callModel_EndApnea_CL2(float /*time*/, float* out_mdloutput) {
    guarded([&] {
        Library& lib = library();
        writeModelOutputs(lib.patient, lib.scenarios.clock(), lib.lastOutputs.data());
        if (out_mdloutput != nullptr) {
            std::copy(lib.lastOutputs.begin(), lib.lastOutputs.end(), out_mdloutput);
        }
    });
}

float getASpontRateIfPatientIsSpont_CL2(void) {
    return guarded<float>(0, [] { return static_cast<float>(finiteOr(library().patient.ownRate(), 0)); });
}

void getLastModelOut_CL2(float* out_res) {
    guarded([&] {
        if (out_res != nullptr) {
            std::copy(library().lastOutputs.begin(), library().lastOutputs.end(), out_res);
        }
    });
}

void getLastSpontOut_CL2(float* out_res) {
    guarded([&] { writeSpontaneousOutputs(library().patient, out_res); });
}

// The result 1 means that nothing threw; an unknown id or a non-finite value also returns 1, with
// the set unchanged.
short modifyParameter_CL2(float val, char* id) {
    return guarded<short>(0, [&]() -> short {
        applyParameter(val, id, false);
        return 1;
    });
}

short modifyInitialParameter_CL2(float val, char* id) {
    return guarded<short>(0, [&]() -> short {
        applyParameter(val, id, true);
        return 1;
    });
}

// An unknown id gives 0, which a caller cannot tell from a parameter whose value is 0.
float getParameterValue_CL2(char* id) {
    return guarded<float>(0, [&]() -> float {
        auto parameter = findParameter(boundedText(id, longestName));
        return parameter ? static_cast<float>(library().patient.parameters()[*parameter]) : 0.0f;
    });
}

void setRCsampleTime_CL2(float dt) {
    guarded([&] { library().patient.setSampleTime(dt); });
}

float getRCsampleTime_CL2(void) {
    return guarded<float>(0.02f, [] { return static_cast<float>(library().patient.sampleTime()); });
}

// Advances the simulation by one sample of the length the patient holds. Only data[0] is read;
// time and N are not used. A null data becomes NaN and not 0, because 0 would be a real pressure
// or flow. Each output pointer may be null.
short callRCmodel_inclMetabolics_CL2(float* /*time*/, float* data, int /*N*/, short state, short manuever,
                                     float* out_flow, float* out_volume, float* out_p_eso, float* out_p_aw,
                                     float* out_p_tp, float* out_etco2_mmHg, float* out_plethys) {
    return guarded<short>(0, [&]() -> short {
        Library& lib = library();
        // The airway pressure in cmH2O, or the flow in ml/s of a volume-controlled inspiration.
        double controlValue = data != nullptr ? static_cast<double>(*data) : std::nan("");
        // Any state other than 1 and 2 means no phase. Maneuver codes 0 to 5 are cast straight to
        // the enum, so its order is part of the interface; 6 or -1 falls back to pressure.
        auto phase = state == 1   ? SampleState::inspiration
                     : state == 2 ? SampleState::expiration
                                  : SampleState::none;
        auto kind = manuever >= 0 && manuever <= 5 ? static_cast<Maneuver>(manuever) : Maneuver::pressure;
        // The patient steps first and the scenario clock after it, so parameters the scenario
        // changes at this moment act from the next sample on.
        SampleResult result = lib.patient.step(controlValue, phase, kind);
        lib.scenarios.advance(lib.patient.sampleTime(), lib.patient.parameters());
        put(out_flow, result.flow.value);
        put(out_volume, result.volume.value);
        put(out_p_eso, result.oesophageal.value);
        put(out_p_aw, result.airway.value);
        put(out_p_tp, result.transpulmonary.value);
        put(out_etco2_mmHg, result.capnogram.value);
        put(out_plethys, result.plethysmogram);
        return 1;
    });
}

// Restarts the patient only; the scenario, the closed loop and the trial are not reset with it.
void resetRC_CL2(void) {
    guarded([] { library().patient.restart(); });
}

// Does the same as rcModelCurveInit_CL2: the volume reference is reset, without a restart of the
// patient.
void rcModelCurveReset_CL2(void) {
    guarded([] { library().patient.resetVolumeReference(); });
}

void rcModelCurveInit_CL2(void) {
    guarded([] { library().patient.resetVolumeReference(); });
}

} // extern "C"
