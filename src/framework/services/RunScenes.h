#pragma once

namespace platform {
class SceneManager;
}

namespace pneumora {

// The scene manager of the running application, for the class-wide look-ups that have no injector
// at hand: the single instances and the routine runner. The application sets it when it builds its
// scene manager and clears it before tearing it down.
class RunScenes {
public:
    static void Use(platform::SceneManager* scenes);
    static platform::SceneManager* Current();
};

} // namespace pneumora
