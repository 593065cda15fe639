/*
 * Starts and stops routines on one component that is created on demand and reached through Runner.
 * When that component is destroyed, it clears the shared pointer and records the current run, so
 * that Runner makes no successor within that run.
 */
#include "Yield.h"

#include "RunScenes.h"
#include "Scene.h" // SceneManager.h needs Scene complete
#include "SceneManager.h"

#include <QQuickItem>

namespace pneumora {

platform::RoutineHandle Yield::Run(platform::Routine routine) {
    Yield* runner = Runner();
    if (runner == nullptr) {
        return {};
    }
    return platform::startRoutine(runner, std::move(routine));
}

void Yield::Stop(platform::RoutineHandle handle) {
    Runner();
    handle.stop();
}

void Yield::StopAll() {
    if (Yield* runner = Runner()) {
        platform::stopRoutines(runner);
    }
}

void Yield::onDestroyed() {
    if (_yield == this) {
        _yield = nullptr;
        _destroyed = RunScenes::Current();
    }
}

Yield* Yield::Runner() {
    auto* scenes = RunScenes::Current();
    // Without a current run, or in the run whose runner is gone, the pointer is handed back as it
    // is, possibly null.
    if (!_yield.isNull() || scenes == nullptr || _destroyed == scenes) {
        return _yield.data();
    }
    QObject* object = scenes->createObject(QStringLiteral("Yield (singleton)"), true);
    _yield = scenes->addComponent<Yield>(object);
    return _yield.data();
}

} // namespace pneumora
