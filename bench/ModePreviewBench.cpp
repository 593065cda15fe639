/*
 * Loads one ventilator data file, wires a model, a mode controller and a fixed patient behind the
 * simulator facade, and times the facade's queries alone. Reading and wiring stay outside the
 * timed loop. Each iteration first collects one value per setting type, then passes that finished
 * list to the limit queries, so the second pass depends on the first.
 */
#include "SimulatorManager.h"
#include "VentilationModeController.h"
#include "VentilatorDataReader.h"
#include "VentilatorModel.h"

#include <benchmark/benchmark.h>
#include <set>

namespace {

using namespace pneumora;

// Weight is 70 whichever overload of the question is asked, and the setters ignore their input, so
// every iteration works from the same patient.
struct Patient final : IPatientModel {
    float idealBodyWeight() const override { return 70.0F; }
    void setGender(int) override {}
    void setHeight(mdlVentilatorParameterType, float) override {}
    void setHeightUnitInch(bool) override {}
    bool isPatientActive() const override { return false; }
    float customIdealBodyWeight(mdlVentilatorParameterType, float, int) const override { return 70.0F; }
};

// What the Modes window asks when it previews a mode: every setting's carry-over value, then over those
// values every setting's lower and upper limit, step and decimals. From KRL (the start mode) into CMV,
// the mode with the most timing rules.
void modePreviewOfAllLimitsAndCarryOverValues(benchmark::State& state) {
    const auto read =
        readVentilatorDataFile(QStringLiteral(PNEUMORA_SOURCE_DIR "/content/ventilators/z9.json"));
    // SkipWithError only marks the run as failed; the return keeps the empty data from being
    // dereferenced below.
    if (!read.data) {
        state.SkipWithError(read.error.toStdString().c_str());
        return;
    }
    // Locals are destroyed in reverse order, so the facade goes before the model, and the model
    // before the controller and patient whose addresses it was given.
    Patient patient;
    mdlVentilationModeController modes;
    mdlVentilatorModel model;
    mdlSimulatorManager facade;
    model.setModeController(&modes);
    model.setPatientModel(&patient);
    facade.setVentilatorModel(&model);
    model.SetVentilatorData(read.data);
    const VentModeID target = VentModeID::CMV;
    // A set, so a type that the mode defines more than once is queried once.
    std::set<mdlVentilatorParameterType> types;
    for (const auto* definition : read.data->GetParameterPerMode(target)) {
        types.insert(definition->VentilatorParameterType);
    }
    std::vector<mdlVentilatorParameterValue> values;
    for (auto _ : state) {
        // Clearing keeps the capacity, so later iterations don't pay for growing the vector again.
        values.clear();
        for (const auto type : types) {
            values.push_back({type, facade.GetVentilatorParameterValue(type, target)});
        }
        // The sum has no meaning as a number; it uses every result so that the compiler can't drop
        // the calls.
        float sum = 0.0F;
        for (const auto type : types) {
            sum += facade.GetVentilatorParameterMinLimitValue(type, target, values);
            sum += facade.GetVentilatorParameterMaxLimitValue(type, target, values);
            sum += facade.GetVentilatorParameterResolutionValue(type, target);
            sum += facade.GetVentilatorParameterDecimalValue(type, target);
        }
        benchmark::DoNotOptimize(sum);
    }
    // Puts the time in proportion: each setting costs five facade calls, so 40 settings would mean
    // 200 calls per iteration.
    state.counters["settings"] = static_cast<double>(types.size());
}
BENCHMARK(modePreviewOfAllLimitsAndCarryOverValues)->Unit(benchmark::kMillisecond);

} // namespace
