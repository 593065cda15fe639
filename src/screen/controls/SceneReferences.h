#pragma once

#include "Component.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <map>

namespace pneumora {

class mdlButtonManager;

// The device screen's shared editor objects that store-bound buttons are handed.
enum class SceneRefType { mdlButtonManager = 0, mdlModeChanger = 1, mdlUserMessageManager = 2 };

// One scene reference; the empty record (type 0, no reference) stands for "not found".
struct SceneRefWrapper {
    SceneRefType Type = SceneRefType::mdlButtonManager;
    QPointer<QObject> SceneRef;
};

class IButtonManagerView {
public:
    virtual ~IButtonManagerView() = default;
    virtual SceneRefWrapper GetSceneRefWrapper(SceneRefType type) const = 0;
};

// The one scene-reference service of a simulator scene. Its view ends the scene's composition when the
// scene goes; the composition root says what that does.
class SceneRefManagerPresenter {
public:
    IButtonManagerView* View = nullptr;
    std::function<void()> EndComposition;

    SceneRefWrapper GetSceneRefFor(SceneRefType type) const;
};

// Holds the device screen's editor objects for the scene. It declares the scene's reference service
// when none is declared, so that it can come before the first store-bound button.
class SceneRefManagerView : public platform::Component, public IButtonManagerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* buttonManager MEMBER buttonManager)
    Q_PROPERTY(QObject* modeChanger MEMBER modeChanger)
    Q_PROPERTY(QObject* userMessageManager MEMBER userMessageManager)

public:
    using platform::Component::Component;

    QPointer<QObject> buttonManager;
    QPointer<QObject> modeChanger;
    QPointer<QObject> userMessageManager;

    SceneRefWrapper GetSceneRefWrapper(SceneRefType type) const override;

protected:
    void install(platform::Injector& injector) override;
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onDestroyed() override;

private:
    SceneRefManagerPresenter* _presenter = nullptr;
    std::map<SceneRefType, QPointer<QObject>> _references;
};

} // namespace pneumora
