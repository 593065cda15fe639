/*
 * Shows and hides a developer menu at run time. onLateUpdate() watches the key chord and flips
 * isDebugOn; DisplayDebugConsole() then creates or destroys the menu item, and _debug tells
 * whether one is up. While it is up, late updates also copy the active node's name into
 * activeNode_. Input and scene manager come through inject(); without the first the chord is
 * ignored, without the second no menu is created.
 */
#include "mdlDebugManager.h"

#include "Injector.h"
#include "Input.h"
#include "Lifecycle.h"
#include "mdlBreathStateMachine.h"

#include <algorithm>

namespace pneumora {

void mdlDebugManager::inject(platform::Injector& injector) {
    input_ = injector.find<platform::Input>();
    scenes_ = injector.find<platform::SceneManager>();
}

void mdlDebugManager::onStarted() {
    // Applies an isDebugOn that was already set before the start, with no key press needed.
    DisplayDebugConsole(isDebugOn);
}

void mdlDebugManager::onDestroyed() {
    DisplayDebugConsole(false);
}

bool mdlDebugManager::chordPressed() const {
    // An empty key list counts as held, which leaves the final key alone as the chord. input_ is
    // used unchecked here, so the caller has to test it first.
    const bool held = std::all_of(list_debugModeKeys.begin(), list_debugModeKeys.end(),
                                  [this](int key) { return input_->isKeyHeld(key); });
    return held && input_->keyWentDown(key_finalKey);
}

void mdlDebugManager::onLateUpdate(double seconds) {
    Q_UNUSED(seconds)
    if (input_ != nullptr && chordPressed()) {
        isDebugOn = !isDebugOn;
        DisplayDebugConsole(isDebugOn);
        Q_EMIT debugOnChanged();
    }
    if (_debug != nullptr) {
        followActiveNode();
    }
}

void mdlDebugManager::followActiveNode() {
    // Without a state machine the name is empty, which also clears a name shown earlier.
    const QString name = breathStateMachine != nullptr ? breathStateMachine->activeNodeName() : QString();
    if (name != activeNode_) {
        activeNode_ = name;
        Q_EMIT activeNodeChanged();
    }
}

void mdlDebugManager::DisplayDebugConsole(bool enable) {
    if (!enable) {
        if (_debug != nullptr) {
            platform::Lifecycle::destroy(_debug.data());
            // Cleared at once, so a second call with false finds no menu and sends no second
            // signal.
            _debug = nullptr;
            Q_EMIT debugOnChanged();
        }
        return;
    }
    // A menu already up is kept, not created twice. If the component, the container or the scene
    // manager is missing, isDebugOn can be true with no menu shown.
    if (_debug == nullptr && debugMenu != nullptr && CanvasContainer != nullptr && scenes_ != nullptr) {
        _debug = qobject_cast<QQuickItem*>(scenes_->instantiate(*debugMenu, CanvasContainer));
        if (_debug != nullptr) {
            // Over the whole of its container, as the container lays it out.
            _debug->setParentItem(CanvasContainer);
            _debug->setPosition({0.0, 0.0});
            _debug->setSize(CanvasContainer->size());
            // The menu and its container alone: the menu may outlive this manager when the scene goes.
            QQuickItem* menu = _debug;
            QQuickItem* container = CanvasContainer;
            // The container is the sender and the menu the context object, so the connection ends
            // when either is destroyed and the captured plain pointers are not used after that.
            connect(container, &QQuickItem::widthChanged, menu,
                    [menu, container] { menu->setWidth(container->width()); });
            connect(container, &QQuickItem::heightChanged, menu,
                    [menu, container] { menu->setHeight(container->height()); });
            // Brings the name up to date before the menu is announced.
            followActiveNode();
            Q_EMIT debugOnChanged();
        }
    }
}

bool mdlDebugManager::stateMachineDebug() const {
    return breathStateMachine != nullptr && breathStateMachine->stateMachineDebug();
}

void mdlDebugManager::setStateMachineDebug(bool on) {
    // Without a state machine the request is dropped, not remembered for one set later.
    if (breathStateMachine == nullptr || on == stateMachineDebug()) {
        return;
    }
    breathStateMachine->setStateMachineDebug(on);
    Q_EMIT stateMachineDebugChanged();
}

} // namespace pneumora
