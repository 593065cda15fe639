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

// One 20-ms sample of the lung model through the binding, pressure-controlled at 12 breaths a minute.
// The items per second divided by 50 is the speed over real time.
void PatientSampleThroughBinding(benchmark::State& state) {
    StartNormalPatient();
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
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PatientSampleThroughBinding);

} // namespace
