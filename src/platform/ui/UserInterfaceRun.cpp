/*
 * Fills a run's injector with a navigation channel and an input, each only if it has none yet, so
 * a repeated call creates nothing new.
 */
#include "UserInterfaceRun.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "Input.h"
#include "NavigationChannel.h"
#include "Runtime.h"

#include <QPointer>
#include <QQuickWindow>
#include <memory>

namespace platform {

void attachUserInterface(Runtime& runtime, QQuickWindow& window) {
    Injector& injector = runtime.injector();
    if (injector.find<NavigationChannel>() == nullptr) {
        // QML may have made the channel already, when a document used it before the window was attached.
        if (NavigationChannel* existing = NavigationChannel::current()) {
            injector.addInstance<NavigationChannel>(*existing);
        } else {
            injector.addInstance(std::make_shared<NavigationChannel>(nullptr));
        }
    }
    Input* input = injector.find<Input>();
    if (input == nullptr) {
        auto created = std::make_shared<Input>();
        // The plain pointer is taken before the shared one is moved into the injector, which
        // leaves created empty.
        input = created.get();
        injector.addInstance(std::move(created));
        // The frame loop holds only a guarded pointer, so a snapshot requested after the input is
        // gone does nothing.
        runtime.loop().setInputSnapshot([guard = QPointer<Input>(input)] {
            if (guard) {
                guard->takeSnapshot();
            }
        });
    }
    input->attach(&window);
}

} // namespace platform
