#pragma once

#include "Component.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Scene;
}

namespace platform {
class SceneManager;
}

namespace pneumora {

// Remembers whether the window should be full screen: the start scene sets it, every other scene reads
// it back from "mdlFullScreenMode". The window mode itself is the graphics settings' to apply; the two
// buttons are hidden whenever the scene changes.
class mdlFullscreenToggle : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(FullscreenToggle)
    Q_PROPERTY(QQuickItem* enterButton MEMBER go_fullscreenEnter)
    Q_PROPERTY(QQuickItem* exitButton MEMBER go_fullscreenExit)
    Q_PROPERTY(QQuickItem* debugText MEMBER debugText)
    Q_PROPERTY(bool isFullscreen MEMBER IsFullscreen NOTIFY fullscreenChanged)

public:
    using platform::Component::Component;

    bool InitDone = false;
    QPointer<QQuickItem> go_fullscreenEnter;
    QPointer<QQuickItem> go_fullscreenExit;
    QPointer<QQuickItem> debugText;
    bool IsFullscreen = true;
    const QString playerPrefKEy = QStringLiteral("mdlFullScreenMode");

    Q_INVOKABLE void OnClickEnterFullScreen();
    Q_INVOKABLE void OnClickExitFullScreen();
    void OnActiveSceneChanged(platform::Scene* scene);

Q_SIGNALS:
    void fullscreenChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onStarted() override;
    void onDisabled() override;

private:
    void hideButtons();
    void setFullscreen(bool on);

    platform::SceneManager* scenes_ = nullptr;
    QMetaObject::Connection following_;
};

} // namespace pneumora
