#pragma once

#include "FakeSimulator.h"
#include "NavigationChannel.h"
#include "SceneRun.h"
#include "mdlSimulatorConnector.h"

#include <QQuickItem>
#include <map>

namespace pneumora::testing {

// A facade that plays the breath engine's part of the maneuvers: it records the commands, holds the
// settings, and hands out the recorded curves and results the test sets.
class ManeuverFacade : public FakeSimulator {
public:
    using FakeSimulator::FakeSimulator;

    std::vector<std::pair<mdlVentilatorManeuver, bool>> commands;
    std::map<mdlVentilatorParameterType, float> settings;
    std::map<VentCurveID, std::vector<float>> curves;
    std::array<float, 4> results{-10000.0F, -10000.0F, -10000.0F, 5.0F};
    bool featuresEnabled = true;

    void SetVentilatorManeuver(mdlVentilatorManeuver command, bool value) override {
        commands.emplace_back(command, value);
    }
    float GetVentilatorParameterValue(mdlVentilatorParameterType type) const override {
        const auto found = settings.find(type);
        return found != settings.end() ? found->second : 0.0F;
    }
    std::vector<float> GetSpirexSnapshot(VentCurveID curve) const override {
        const auto found = curves.find(curve);
        return found != curves.end() ? found->second : std::vector<float>{};
    }
    std::array<float, 4> CalculateSpirexParameters() const override { return results; }
    bool IsFeatureEnabled(mdlFeature) const override { return featuresEnabled; }

    void notify(mdlVentilatorManeuver maneuver) { OnVentilatorManeuverEvent_->raise(maneuver, false); }
    void raise(mdlSimulatorEventType event) { OnSimulatorEvent_->raise(event); }
};

// Counts the not-available messages the tools ask for.
class MessageCounter : public QObject {
    Q_OBJECT

public:
    int shown = 0;
    Q_INVOKABLE void ShowNotAvailableMessage() { ++shown; }
};

// A scene with the facade, the connector and the run's navigation channel, on which the tools run.
struct ToolsScene {
    ToolsScene() {
        run.runScope.addInstance(navigation);
        run.LoadScene(
            "import QtQuick\nItem { Item { objectName: \"Screen\" } Item { objectName: \"ToolsView\" } "
            "Item { objectName: \"OtherView\" } }");
        screen = qobject_cast<QQuickItem*>(run.scenes.findByName(QStringLiteral("Screen")));
        facade = run.scenes.addComponent<ManeuverFacade>(screen);
        connector = run.scenes.addComponent<mdlSimulatorConnector>(screen);
        navigation.listenAll([this](const QString& name) { sent.push_back(name); });
    }
    QObject* object(const char* name) { return run.scenes.findByName(QString::fromLatin1(name)); }
    void start() { facade->raise(mdlSimulatorEventType::StartSimulation); }

    platform::NavigationChannel navigation{nullptr};
    SceneRun run;
    QQuickItem* screen = nullptr;
    ManeuverFacade* facade = nullptr;
    mdlSimulatorConnector* connector = nullptr;
    std::vector<QString> sent;
};

} // namespace pneumora::testing
