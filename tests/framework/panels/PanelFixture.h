#pragma once

#include "EventBuses.h"
#include "Injector.h"
#include "PanelContextResolver.h"
#include "QmlHarness.h"
#include "Runtime.h"

#include <QByteArray>

namespace pneumora::test {

// A scene of panels in a run with the event buses and the panel-context resolver, as the application
// has them.
struct PanelFixture {
    platform::test::QmlHarness harness;

    PanelFixture() {
        InstallEventBuses(harness.runtime().injector());
        InstallPanels(harness.runtime().injector());
    }
    QQuickItem* load(const QByteArray& body) {
        return harness.loadScene(body, "import Pneumora.Framework.Panels\nimport Pneumora.Style\n");
    }
    EventManager<UIEventType>& ui() { return harness.runtime().injector().get<EventManager<UIEventType>>(); }
    template <typename T> T* find(const char* name) { return harness.find<T>(name); }
    void run(int milliseconds) { harness.run(milliseconds); }
};

} // namespace pneumora::test
