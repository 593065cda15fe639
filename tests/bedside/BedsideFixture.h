#pragma once

#include "EventBuses.h"
#include "Injector.h"
#include "PanelContextResolver.h"
#include "PatientParameterAccess.h"
#include "QmlHarness.h"
#include "Runtime.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <utility>

namespace pneumora::test {

// The native parameters as a table: a write is clamped to an optional range, as the library does, and
// every write is kept in order.
class FakePatientParameters final : public IPatientParameterAccess {
public:
    float Read(const QByteArray& name) override { return values.value(name); }
    float Write(const QByteArray& name, float value) override {
        writes.append({name, value});
        values[name] = value;
        return value;
    }

    QHash<QByteArray, float> values;
    QList<std::pair<QByteArray, float>> writes;
};

// A scene of bedside components in a run with the event buses, as the application has them.
struct BedsideFixture {
    platform::test::QmlHarness harness;

    BedsideFixture() {
        InstallEventBuses(harness.runtime().injector());
        InstallPanels(harness.runtime().injector());
    }
    QQuickItem* load(const QByteArray& body) {
        return harness.loadScene(body, "import Pneumora.Bedside\nimport Pneumora.Platform.Ui\n");
    }
    template <typename T> EventManager<T>& bus() {
        return harness.runtime().injector().get<EventManager<T>>();
    }
    template <typename T> T* find(const char* name) { return harness.find<T>(name); }
    void run(int milliseconds) { harness.run(milliseconds); }
};

} // namespace pneumora::test
