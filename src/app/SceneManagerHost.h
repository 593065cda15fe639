#pragma once

#include "SceneHost.h"

namespace platform {
class SceneManager;
}

namespace pneumora {

// Puts the scenes that the content loader activates into the scene manager, so they are shown in the
// window and run the component lifecycle, side by side with the scenes already loaded.
class SceneManagerHost : public platform::SceneHost {
public:
    explicit SceneManagerHost(platform::SceneManager& scenes);

    QObject* build(QQmlComponent& scene) override;
    void tearDown(QObject* root) override;

private:
    platform::SceneManager& scenes_;
};

} // namespace pneumora
