#pragma once

#include "Component.h"
#include "Routine.h"

#include <QPointer>

namespace platform {
class SceneManager;
}

namespace pneumora {

// The one routine runner of the run, for plain objects that have no component of their own to run a
// routine on (the breath state machine, say). It lives on a persistent object made on first use;
// once it was destroyed at the end of the run, no late call makes another.
class Yield : public platform::Component {
    Q_OBJECT

public:
    using platform::Component::Component;

    // The running routine's handle, or a null one when the runner is gone.
    static platform::RoutineHandle Run(platform::Routine routine);
    // A null handle is ignored.
    static void Stop(platform::RoutineHandle handle);
    static void StopAll();

protected:
    void onDestroyed() override;

private:
    static Yield* Runner();

    static inline QPointer<Yield> _yield;
    // The run whose runner was destroyed; a new run makes a runner again.
    static inline QPointer<platform::SceneManager> _destroyed;
};

} // namespace pneumora
