#pragma once

#include "KeyCode.h"
#include "mdlBreathStateMachine.h"
#include "mdlSingleton.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Input;
}

namespace pneumora {

// The hidden debug menu: its key chord (every key of `debugModeKeys` held, then `finalKey`) shows and
// hides it over `canvasContainer`. It also carries what the menu switches: the breath state machine's
// debug output, and the name of the breath phase that runs.
class mdlDebugManager : public mdlSingleton<mdlDebugManager> {
    Q_OBJECT
    QML_NAMED_ELEMENT(DebugManager)
    Q_PROPERTY(bool isDebugOn MEMBER isDebugOn NOTIFY debugOnChanged)
    Q_PROPERTY(QQuickItem* canvasContainer MEMBER CanvasContainer)
    Q_PROPERTY(QQmlComponent* debugMenu MEMBER debugMenu)
    Q_PROPERTY(QList<int> debugModeKeys MEMBER list_debugModeKeys)
    Q_PROPERTY(int finalKey MEMBER key_finalKey)
    Q_PROPERTY(bool stateMachineDebug READ stateMachineDebug WRITE setStateMachineDebug NOTIFY
                   stateMachineDebugChanged)
    Q_PROPERTY(bool isShowActiveNode MEMBER IsShowActiveNode)
    Q_PROPERTY(pneumora::mdlBreathStateMachine* breathStateMachine MEMBER breathStateMachine)
    Q_PROPERTY(QString activeNode READ activeNode NOTIFY activeNodeChanged)
    Q_PROPERTY(QQuickItem* menu READ menu NOTIFY debugOnChanged)

public:
    using mdlSingleton<mdlDebugManager>::mdlSingleton;

    bool isDebugOn = false;
    QPointer<QQuickItem> CanvasContainer;
    QPointer<QQmlComponent> debugMenu;
    // Control+Shift, then F12: keys no control of the screen listens to.
    QList<int> list_debugModeKeys{platform::KeyCode::Control, platform::KeyCode::Shift};
    int key_finalKey = platform::KeyCode::F12;
    bool IsShowActiveNode = false; // kept for the scenes that set it; nothing reads it
    QPointer<mdlBreathStateMachine> breathStateMachine;

    Q_INVOKABLE void DisplayDebugConsole(bool enable);

    bool stateMachineDebug() const;
    void setStateMachineDebug(bool on);
    const QString& activeNode() const { return activeNode_; }
    QQuickItem* menu() const { return _debug; }

Q_SIGNALS:
    void debugOnChanged();
    void stateMachineDebugChanged();
    void activeNodeChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onStarted() override;
    void onLateUpdate(double seconds) override;
    void onDestroyed() override;

private:
    bool chordPressed() const;
    void followActiveNode();

    platform::Input* input_ = nullptr;
    platform::SceneManager* scenes_ = nullptr;
    QPointer<QQuickItem> _debug;
    QString activeNode_;
};

} // namespace pneumora
