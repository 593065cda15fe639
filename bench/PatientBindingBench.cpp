#include "CorvaneLibrary.h"
#include "PatientModelEnum.h"
#include "ScenarioAPI.h"
#include "SimulationModel.h"

#include <QFile>
#include <benchmark/benchmark.h>

using namespace pneumora;

namespace {

void StartNormalPatient() {
    mdlSimulationModel::Instance().InitModel(QStringLiteral("id_list_new.csv"));
    QFile file(mdlScenarioAPI::scenarioFullPath() + QStringLiteral("/1-normal.sce"));
    file.open(QIODevice::ReadOnly);
    const QStringList texts{QString::fromUtf8(file.readAll())};
    const int count = mdlScenarioAPI::LoadScenariosIntoModel(&texts);
    CorvaneLibrary::setScenario(count);
}

// A call log that only counts: what attaching one costs beside the call itself.
class CountingCallLog : public ICorvaneCallLog {
public:
    long calls = 0;
    void ModelCalled(const float (&)[7], float, float) override { ++calls; }
    void RCModelCalled(float, float, short, short, const float (&)[7]) override { ++calls; }
    void ScenarioAdded(short) override { ++calls; }
    void ScenarioSet(int) override { ++calls; }
    void ChapterSet(short) override { ++calls; }
};

// One 20-ms sample of the lung model through the binding, pressure-controlled at 12 breaths a minute.
// The items per second divided by 50 is the speed over real time. With the developer's call log off (no
// log attached, as in every normal run) and, for comparison, with one attached that only counts.
void PatientSampleThroughBinding(benchmark::State& state, bool withCallLog) {
    StartNormalPatient();
    CountingCallLog log;
    CorvaneLibrary::callLog = withCallLog ? &log : nullptr;
    float time = 0.0F;
    int sample = 0;
    float flow = 0, volume = 0, eso = 0, paw = 0, ptp = 0, co2 = 0, pleth = 0;
    for (auto _ : state) {
        const bool inspiration = sample % 250 < 80;
        float pressure = inspiration ? 20.0F : 5.0F;
        time += 0.02F;
        CorvaneLibrary::callRCmodel(time, pressure, 1,
                                    inspiration ? mdlPatientModelEnum::RCMDL_INSPIRATION
                                                : mdlPatientModelEnum::RCMDL_EXPIRATION,
                                    mdlPatientModelEnum::RCMDL_PCV, flow, volume, eso, paw, ptp, co2, pleth);
        benchmark::DoNotOptimize(flow);
        ++sample;
    }
    CorvaneLibrary::callLog = nullptr;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(PatientSampleThroughBinding, CallLogOff, false);
BENCHMARK_CAPTURE(PatientSampleThroughBinding, CallLogAttached, true);

} // namespace
