// Speed of the patient library through its C interface: one simulated minute of volume-controlled
// ventilation (500 ml x 12, PEEP 5) of the normal patient per iteration, breath calls included.
// The counter "real_time_factor" is simulated seconds per second of processor time on one core.
#include "CorvaneLibrary2.h"

#include <array>
#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef PATIENT_CONTENT_DIR
// This fallback is a relative path, so it resolves against the directory the bench is started
// from.
#define PATIENT_CONTENT_DIR "content/scenarios"
#endif

namespace {

// Returns the file's bytes plus a terminating zero in a writable buffer, since the C interface
// takes char* and no length. A file that can't be opened yields just the terminator.
std::vector<char> contentText(const char* name) {
    std::ifstream file(std::string(PATIENT_CONTENT_DIR) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    std::string value = text.str();
    std::vector<char> buffer(value.begin(), value.end());
    buffer.push_back('\0');
    return buffer;
}

void prepare() {
    auto configuration = contentText("id_list_new.csv");
    initModel_CL2(configuration.data());
    setRCsampleTime_CL2(0.02f);
    // The benchmark library may call the function several times while it settles the iteration
    // count, and the patient is global, so the scenario is added only if none is present.
    if (getScenarioNum_CL2() <= 0) {
        auto scenario = contentText("1-normal.sce");
        addScenario_CL2(scenario.data());
    }
    setScenario_CL2(1);
}

// Twelve breaths of 250 samples at 0.02 s are 5 s each, 60 s in all.
void ventilateOneMinute(std::array<float, 98>& outputs) {
    std::array<float, 10> autoSet{};
    std::array<float, 10> spontaneous{};
    // The breath call takes its volume per kg, so 500 ml is converted for scenario 1, the one
    // prepare() selects.
    float perKg = vml_to_vpkg_CL2(500, 1);
    for (int breath = 0; breath < 12; ++breath) {
        callModelETS_PmaxPlim_CL2(12, perKg, 0, 0.21f, 5, 0.5f, -1, 60, 0, 60, 0, 0, outputs.data(),
                                  autoSet.data());
        getLastSpontOut_CL2(spontaneous.data());
        for (int k = 0; k < 250; ++k) {
            float time = 0, flow, volume, eso, paw, ptp, co2, pleth;
            // Samples 0 to 82 last 83 x 0.02 = 1.66 s, so a flow of 500 / 1.66, about 301 ml/s,
            // delivers the 500 ml. From sample 83 on the value is the PEEP of 5, a pressure
            // instead of a flow.
            float data = k < 83 ? 500.0f / 1.66f : 5.0f;
            callRCmodel_inclMetabolics_CL2(&time, &data, 1, k < 83 ? 1 : 2, 1, &flow, &volume, &eso, &paw,
                                           &ptp, &co2, &pleth);
            benchmark::DoNotOptimize(volume);
        }
    }
}

} // namespace

void PatientLibraryMinute(benchmark::State& state) {
    prepare();
    std::array<float, 98> outputs{};
    for (auto _ : state) {
        ventilateOneMinute(outputs);
        benchmark::DoNotOptimize(outputs.data());
    }
    // 12 breaths x 250 samples; changing either loop in ventilateOneMinute() means changing this
    // number too.
    state.SetItemsProcessed(state.iterations() * 3000);
    // kIsRate divides by the elapsed time: 100 iterations in 2 s give 6000 / 2 = 3000.
    state.counters["real_time_factor"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 60, benchmark::Counter::kIsRate);
}
BENCHMARK(PatientLibraryMinute)->Unit(benchmark::kMillisecond);
