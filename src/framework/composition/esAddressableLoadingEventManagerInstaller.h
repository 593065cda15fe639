#pragma once

namespace platform {
class Injector;
}

namespace pneumora {

// Declares the run-wide single instances of the application root: DIManager (which also answers the
// panel managers' IPanelContextResolver), the store MainStore, the run's SessionInfo and the packaged
// languages (LocalizationSettings), each built on first use. The
// event buses are bound by the start-up step before. When the installer goes (the end of the run, after
// the scenes are unloaded) it disposes the root, if one was built.
class esAddressableLoadingEventManagerInstaller {
public:
    explicit esAddressableLoadingEventManagerInstaller(platform::Injector& runScope);
    ~esAddressableLoadingEventManagerInstaller();
    esAddressableLoadingEventManagerInstaller(const esAddressableLoadingEventManagerInstaller&) = delete;
    esAddressableLoadingEventManagerInstaller&
    operator=(const esAddressableLoadingEventManagerInstaller&) = delete;

    static void Install(platform::Injector& runScope);

private:
    platform::Injector& m_RunScope;
};

} // namespace pneumora
