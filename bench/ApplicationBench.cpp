// Figures of the whole application, as a trainee runs it: how long a launch takes until the simulator
// is usable, and how much memory it holds while ventilating for hours and after loading the simulator
// scene again and again. Frames are stepped by hand (no real-time timer); the offscreen platform draws
// what the scene shows, without the screen.
#include "AddressableLoadingEventType.h"
#include "Application.h"
#include "ApplicationOptions.h"
#include "EventManager.h"
#include "FrameLoop.h"
#include "FrameMeasure.h"
#include "Injector.h"
#include "ProcessStatus.h"
#include "SceneMessages.h"
#include "SimulatorManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace pneumora {
namespace {

using bench::findItem;
using bench::statusMegabytes;

// One run of the application with its own settings file and data folder.
class BenchApplication {
public:
    BenchApplication() {
        ApplicationOptions options =
            ApplicationOptions::fromArguments({QStringLiteral("pneumora"), QStringLiteral("--z9-simulator")});
        options.settingsFile = folder_.filePath(QStringLiteral("settings.json"));
        options.dataFolder = folder_.filePath(QStringLiteral("data"));
        options.realTime = false;
        application_ = std::make_unique<Application>(std::move(options));
    }
    ~BenchApplication() {
        application_->stop();
        QCoreApplication::processEvents();
    }

    bool start() { return application_->start(); }

    void stepFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            application_->frameLoop().step(1.0 / 60.0);
            QCoreApplication::processEvents();
        }
    }

    // The simulator is usable when its loading screen has gone and the patient panel offers Start.
    bool simulatorReady() const {
        QQuickItem* root = application_->window().contentItem();
        QQuickItem* start = findItem(root, QStringLiteral("ButtonStart"));
        QQuickItem* loading = findItem(root, QStringLiteral("LoadingPanel"));
        return start != nullptr && start->isVisible() && loading != nullptr && !loading->isVisible() &&
               mdlSimulatorManager::Instance() != nullptr;
    }

    bool stepUntilReady(int frames = 1200) {
        for (int frame = 0; frame < frames && !simulatorReady(); ++frame) {
            stepFrames(1);
        }
        return simulatorReady();
    }

    // What the scenes left behind, as it stands once the script engine has collected its garbage and the
    // deferred deletions have run: the engine collects on its own schedule, so without this the figure
    // would count garbage that is not yet collected rather than memory that is kept.
    void collect() {
        QQuickItem* scene = findItem(application_->window().contentItem(), QStringLiteral("SimulatorScene"));
        if (scene != nullptr && qmlEngine(scene) != nullptr) {
            qmlEngine(scene)->collectGarbage();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Asks for the simulator scene again and steps until the new one has announced itself.
    bool reloadSimulator() {
        auto& bus = application_->runScope().get<EventManager<AddressableLoadingEventType>>();
        bus.Subscribe(AddressableLoadingEventType::SCENE_LOADED, this, &BenchApplication::onSceneLoaded);
        const int before = scenesLoaded_;
        bus.Publish(AddressableLoadingEventType::LOAD_SCENE,
                    LoadAddressableSceneEventMessage::GetPooled(mdlAddressableScene::Simulator));
        for (int frame = 0; frame < 1200 && scenesLoaded_ == before; ++frame) {
            stepFrames(1);
        }
        bus.Unsubscribe(AddressableLoadingEventType::SCENE_LOADED, this, &BenchApplication::onSceneLoaded);
        return scenesLoaded_ > before && stepUntilReady();
    }

private:
    void onSceneLoaded(LoadAddressableSceneEventMessage&) { ++scenesLoaded_; }

    int scenesLoaded_ = 0;
    QTemporaryDir folder_;
    std::unique_ptr<Application> application_;
};

// Launch to a usable patient panel, warm: the first iteration loads the libraries and fonts, the figure is
// the mean of the later ones.
void LaunchToUsablePatientPanel(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        BenchApplication application;
        if (!application.start() || !application.stepUntilReady()) {
            state.SkipWithError("the simulator did not become usable");
            return;
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
    }
}
BENCHMARK(LaunchToUsablePatientPanel)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);

// Eight simulated hours of ventilation at speed 16, with memory read after the first ten minutes and
// at the end.
void MemoryOverEightSimulatedHours(benchmark::State& state) {
    for (auto _ : state) {
        BenchApplication application;
        if (!application.start() || !application.stepUntilReady()) {
            state.SkipWithError("the simulator did not become usable");
            return;
        }
        mdlSimulatorManager* facade = mdlSimulatorManager::Instance();
        facade->OnStartVentilator();
        facade->SetTimeScale(16);
        application.stepFrames(60 * 600 / 16);
        const double early = statusMegabytes("VmRSS:");
        application.stepFrames(60 * (8 * 3600 - 600) / 16);
        const double late = statusMegabytes("VmRSS:");
        state.counters["simulated_hours"] = facade->ventilationSeconds() / 3600.0;
        state.counters["rss_after_10_min_MB"] = early;
        state.counters["rss_after_8_h_MB"] = late;
        state.counters["growth_percent"] = (late - early) / early * 100.0;
        state.counters["peak_rss_MB"] = statusMegabytes("VmHWM:");
    }
}
BENCHMARK(MemoryOverEightSimulatedHours)->Iterations(1)->Unit(benchmark::kSecond);

// The simulator scene loaded twenty more times, ventilating a little in each, with the script engine's
// garbage collected after every load; memory after the first load and after the last.
void MemoryOverSceneReloads(benchmark::State& state) {
    for (auto _ : state) {
        BenchApplication application;
        if (!application.start() || !application.stepUntilReady()) {
            state.SkipWithError("the simulator did not become usable");
            return;
        }
        application.stepFrames(120);
        application.collect();
        const double first = statusMegabytes("VmRSS:");
        for (int reload = 0; reload < 20; ++reload) {
            if (!application.reloadSimulator()) {
                state.SkipWithError("a reload did not finish");
                return;
            }
            mdlSimulatorManager::Instance()->OnStartVentilator();
            application.stepFrames(120);
            application.collect();
        }
        const double last = statusMegabytes("VmRSS:");
        state.counters["rss_after_first_load_MB"] = first;
        state.counters["rss_after_20_reloads_MB"] = last;
        state.counters["growth_percent"] = (last - first) / first * 100.0;
        state.counters["peak_rss_MB"] = statusMegabytes("VmHWM:");
    }
}
BENCHMARK(MemoryOverSceneReloads)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace pneumora
