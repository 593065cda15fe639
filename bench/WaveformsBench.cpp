// The screen's own work for one frame of its fullest waveform area, without the rasteriser: the samples
// that one 16.7-ms frame brings at a simulation speed (each written into every sweep, loop and maneuver
// buffer), then the geometry of four curves and one loop rebuilt from their buffers. The patient comes
// from a plain breath model, so the figure is the waveforms' own; the breath engine's cost per sample is
// the BreathEngineMinute figure.
#include "CurveDefinitionsReader.h"
#include "CurveSampleSource.h"
#include "mdlCurveDisplay.h"
#include "mdlCurveManager.h"
#include "mdlLoopDisplay.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace pneumora;

// Pressure-controlled breaths of 4 s, 1 s inspiration: square pressure, exponential flow and volume.
class BreathingSource final : public CurveSampleSource {
public:
    void advance() {
        timeMs += 20.0F;
        const float inBreath = std::fmod(timeMs, 4000.0F) / 1000.0F;
        const bool inspiration = inBreath < 1.0F;
        status = inspiration ? 0 : 1;
        const float since = inspiration ? inBreath : inBreath - 1.0F;
        const float decay = std::exp(-since / 0.3F);
        pressure = inspiration ? 20.0F : 5.0F;
        flow = (inspiration ? 60.0F : -60.0F) * decay;
        volume = inspiration ? 500.0F * (1.0F - decay) : 500.0F * decay;
        breathStarted = std::fmod(timeMs, 4000.0F) < 20.0F;
    }

    bool running() const override { return true; }
    int ventilatorStatus() const override { return status; }
    float curveTimeMs() const override { return timeMs; }
    float curveValue(VentCurveID curve) const override {
        switch (curve) {
        case VentCurveID::Paw:
            return pressure;
        case VentCurveID::Flow:
            return flow;
        case VentCurveID::Volume:
            return volume;
        case VentCurveID::PCO2:
            return status == 1 ? 38.0F * (1.0F - std::exp(-volume / 100.0F)) : 0.0F;
        default:
            return 0.0F;
        }
    }
    float spirexValue(VentCurveID) const override { return 0.0F; }
    float setting(mdlVentilatorParameterType type) const override {
        return type == mdlVentilatorParameterType::Pressure_high ? 40.0F : 0.0F;
    }
    VentModeID activeMode() const override { return VentModeID::PCMV; }

    float timeMs = 0.0F;
    int status = 0;
    float pressure = 0.0F;
    float flow = 0.0F;
    float volume = 0.0F;
    bool breathStarted = false;
};

std::unique_ptr<QQuickItem> make(QQmlEngine& engine, const char* type) {
    QQmlComponent component(&engine);
    component.setData(QByteArray("import Pneumora.Screen.Waveforms\n") + type + " {}", QUrl());
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(component.create()));
}

void WaveformsFrame(benchmark::State& state) {
    const int speed = static_cast<int>(state.range(0));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(PNEUMORA_QML_DIR));
    QFile file(QStringLiteral(PNEUMORA_SOURCE_DIR "/content/screen/CurveDefinitions.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no curve definitions");
        return;
    }
    BreathingSource source;
    mdlCurveManager manager;
    manager.setSampleSource(&source);
    manager.setCurveDefinitions(
        readCurveDefinitions(nlohmann::ordered_json::parse(file.readAll().toStdString()),
                             QStringLiteral("screen/CurveDefinitions.json")));
    manager.setCurveTopLeft(QPointF(64, 40));
    manager.setCurveBottomRight(QPointF(16, 6));

    std::vector<std::unique_ptr<QQuickItem>> items;
    std::vector<PlotItem*> plots;
    const VentCurveID curves[] = {VentCurveID::Paw, VentCurveID::Flow, VentCurveID::Volume,
                                  VentCurveID::PCO2};
    for (VentCurveID curve : curves) {
        auto item = make(engine, "CurveDisplay");
        auto* display = qobject_cast<mdlCurveDisplay*>(item.get());
        if (display == nullptr) {
            state.SkipWithError("the curve drawing did not load");
            return;
        }
        display->setSize(QSizeF(1256, 271));
        display->setManager(&manager);
        display->setCurve(static_cast<int>(curve));
        plots.push_back(display);
        items.push_back(std::move(item));
    }
    auto loopItem = make(engine, "LoopDisplay");
    auto* loop = qobject_cast<mdlLoopDisplay*>(loopItem.get());
    if (loop == nullptr) {
        state.SkipWithError("the loop drawing did not load");
        return;
    }
    loop->setSize(QSizeF(454, 271));
    loop->setManager(&manager);
    loop->setLoopType(0);
    plots.push_back(loop);

    // A full sweep first, so every drawing holds its longest trace.
    for (int i = 0; i < 600; ++i) {
        source.advance();
        manager.ReadSample();
    }
    std::size_t vertices = 0;
    for (auto _ : state) {
        for (int sample = 0; sample < speed; ++sample) {
            source.advance();
            if (source.breathStarted) {
                manager.OnSimulatorEvent(mdlSimulatorEventType::BreathStart);
            }
            manager.ReadSample();
        }
        vertices = 0;
        for (PlotItem* plot : plots) {
            plot->rebuild();
            vertices += plot->mesh().vertices().size();
        }
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}

} // namespace

// A frame of 16.7 ms at speed 1 holds about one sample, at speed 16 about 14.
BENCHMARK(WaveformsFrame)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);
