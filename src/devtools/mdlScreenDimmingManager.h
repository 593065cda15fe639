/*
 * Declares a component that holds the screen's sleep inhibit and two handlers for scene events.
 * The scene list is configured from QML, the event manager comes by injection, and the handlers
 * turn both into the state of sleep_.
 */
#pragma once

#include "AddressableLoadingEventType.h"
#include "Component.h"
#include "EventManager.h"
#include "ScreenSleep.h"
#include "mdlAddressableScene.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class LoadAddressableSceneEventMessage;

// Keeps the screen awake in the scenes listed, and while any scene is being loaded; elsewhere the
// system's sleep setting applies.
class mdlScreenDimmingManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenDimmingManager)
    Q_PROPERTY(QList<int> noScreenDimmingScenes READ noScreenDimmingScenes WRITE setNoScreenDimmingScenes)

public:
    using platform::Component::Component;

    // Empty by default, in which case the inhibit ends with each finished load.
    QList<mdlAddressableScene> NoScreenDimmingScenes;
    bool neverSleeps() const { return sleep_.neverSleeps(); }

    void OnSceneWillLoad(LoadAddressableSceneEventMessage& message);
    void OnSceneLoaded(LoadAddressableSceneEventMessage& message);

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onStarted() override;
    void onDisabled() override;

private:
    // The QML property carries plain integers, so these two convert to and from the enum list.
    QList<int> noScreenDimmingScenes() const;
    void setNoScreenDimmingScenes(const QList<int>& scenes);

    // Set by inject and used unchecked in onEnabled and onDisabled, so injection must come first.
    EventManager<AddressableLoadingEventType>* _addressableLoadingEventManager = nullptr;
    ScreenSleep sleep_;
};

} // namespace pneumora
