#pragma once

namespace pneumora {

// The start-up step that runs once per run, after the application has loaded and before its first
// scene: it fills the service locator, so the first scene's components find their services.
class mdlBootstrapper {
public:
    static void Initiailze();
    // Ends the run's services, so that one process can start the application again.
    static void Shutdown();
};

} // namespace pneumora
