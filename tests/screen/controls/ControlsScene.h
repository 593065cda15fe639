/*
 * Builds a small run for control tests: a simulator scene whose facade answers from a table, and
 * QML controls loaded beside it. A test writes settings into the table, loads its QML and advances
 * time with Step; what the controls send goes back into the table and is recorded by the base
 * class. RunScenes points to this run's scene manager from construction to destruction, so keep
 * one ControlsScene alive at a time.
 */
#pragma once

#include "FakeSimulator.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "RunScenes.h"
#include "Scene.h"
#include "SceneManager.h"
#include "mdlSimulatorConnector.h"

#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <functional>
#include <map>

namespace pneumora::testing {

// A facade with a table of settings: value, range, limits, decimals and a resolution that may depend
// on the value. It formats values with their decimals and records what is sent.
class TableSimulator : public FakeSimulator {
    Q_OBJECT

public:
    using FakeSimulator::FakeSimulator;

    struct Setting {
        float value = 0.0F;
        float minimum = 0.0F;
        float maximum = 100.0F;
        // Takes the value as an argument because the step width may change along the range.
        std::function<float(float)> resolution = [](float) { return 1.0F; };
        float decimals = 0.0F;
        float minimumLimit = 0.0F;
        float maximumLimit = 100.0F;
    };
    std::map<Type, Setting> settings;
    std::map<mdl_outNum_full_set, float> outputs;
    SimulatorPreferences preferences;

    // An unknown type yields a shared default, 0 in a range of 0 to 100, and adds no entry. The
    // default is static so that the returned reference stays valid.
    const Setting& At(Type type) const {
        static const Setting none;
        const auto found = settings.find(type);
        return found != settings.end() ? found->second : none;
    }

    void SetVentilatorParameter(const mdlVentilatorParameterMessage& message) override {
        // Stored before the base class handles the message, so a read made during that call
        // already sees the new value. An unknown type gets a new entry with the default range.
        settings[message.VentilatorParameterType].value = message.FloatValue;
        FakeSimulator::SetVentilatorParameter(message);
    }
    float GetVentilatorParameterValue(Type type) const override { return At(type).value; }
    float GetVentilatorParameterMinValue(Type type) const override { return At(type).minimum; }
    float GetVentilatorParameterMaxValue(Type type) const override { return At(type).maximum; }
    float GetVentilatorParameterResolutionValue(Type type) const override {
        // Without a given value, the resolution is the one at the current setting.
        return At(type).resolution(At(type).value);
    }
    float GetVentilatorParameterResolutionValue(Type type, float value) const override {
        return At(type).resolution(value);
    }
    float GetVentilatorParameterResolutionValue(Type type, VentModeID, float value) const override {
        return At(type).resolution(value);
    }
    float GetVentilatorParameterDecimalValue(Type type) const override { return At(type).decimals; }
    // Decimals are fixed per setting here; the value, and the mode in the next overload, have no
    // effect.
    float GetVentilatorParameterDecimalValue(Type type, float) const override { return At(type).decimals; }
    float GetVentilatorParameterDecimalValue(Type type, VentModeID, float) const override {
        return At(type).decimals;
    }
    float GetVentilatorParameterMinLimitValue(Type type) override { return At(type).minimumLimit; }
    float GetVentilatorParameterMaxLimitValue(Type type) override { return At(type).maximumLimit; }
    QString GetVentilatorParameterValueFormatted(Type type, int) const override {
        return QString::number(static_cast<double>(At(type).value), 'f', static_cast<int>(At(type).decimals));
    }
    QString FormatVentilatorParameter(float value, Type, int decimals) const override {
        return QString::number(static_cast<double>(value), 'f', decimals);
    }
    float GetModelOutput(mdl_outNum_full_set output) const override {
        const auto found = outputs.find(output);
        // Keeps an output that the test did not enter apart from a stored 0.
        return found != outputs.end() ? found->second : -1000000.0F;
    }
    SimulatorPreferences GetSettings() const override { return preferences; }
};

// One run with a simulator scene (the table facade and the connector) and a scene of controls loaded
// beside it from QML.
struct ControlsScene {
    ControlsScene() {
        // Fixes the number format, so expected texts do not depend on the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        RunScenes::Use(&scenes);
        engine.addImportPath(QStringLiteral(PNEUMORA_QML_DIR));
        // The first scene is loaded non-additively; later ones default to additive, so the facade
        // and connector stay in place beside the controls.
        Load("import QtQuick\nItem { objectName: \"Simulation\" }", false);
        QObject* simulation = scenes.findByName(QStringLiteral("Simulation"));
        facade = scenes.addComponent<TableSimulator>(simulation);
        connector = scenes.addComponent<mdlSimulatorConnector>(simulation);
    }
    ~ControlsScene() {
        // Unloads while the engine, loop and injector still exist and RunScenes still points to
        // the manager; only then is that pointer cleared.
        scenes.unloadAllNow();
        RunScenes::Use(nullptr);
        QLocale::setDefault(QLocale::c());
    }
    // RunScenes holds the address of `scenes`, which a copy would not share.
    ControlsScene(const ControlsScene&) = delete;
    ControlsScene& operator=(const ControlsScene&) = delete;

    platform::Scene* Load(const QByteArray& qml, bool additive = true) {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/ControlsTest.qml")));
        if (component.isError()) {
            // The error is printed because a later failed lookup would not tell that the QML was
            // at fault.
            qWarning().noquote() << component.errorString();
        }
        return scenes.load(component, {.additive = additive});
    }
    // Finds inactive objects too. Returns null both for a missing name and for an object of
    // another type.
    template <typename T = QObject> T* Find(const char* name) const {
        return qobject_cast<T*>(scenes.findByName(QString::fromLatin1(name), platform::Inactive::Include));
    }
    void Step(double seconds = 0.02) { loop.step(seconds); }

    QQmlEngine engine;
    platform::FrameLoop loop;
    platform::Injector runScope;
    // Takes references to the three members above, so it has to be declared after them.
    platform::SceneManager scenes{engine, loop, runScope};
    // Both components are added to the simulator scene, and this struct does not delete them.
    TableSimulator* facade = nullptr;
    mdlSimulatorConnector* connector = nullptr;
};

} // namespace pneumora::testing
