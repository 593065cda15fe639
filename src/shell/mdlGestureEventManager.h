#pragma once

#include "Component.h"
#include "EventManager.h"
#include "InputEventType.h"
#include "TouchGestures.h"

#include <QtQml/qqmlregistration.h>

namespace platform {
class FrameLoop;
class Input;
} // namespace platform

namespace pneumora {

// Swipes, multi-finger gestures and pinches of the touch screen as input events; a mouse flick swipes
// too. Listens to the gesture recogniser while enabled.
class mdlGestureEventManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(GestureEventManager)

public:
    using platform::Component::Component;

    void OnFingerSwipe(const GestureFinger& finger);
    void OnGesture(const QList<GestureFinger>& fingers);

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onUpdate(double seconds) override;
    void onDisabled() override;

private:
    TouchGestures m_Gestures;
    platform::Input* m_Input = nullptr;
    platform::FrameLoop* m_Loop = nullptr;
    EventManager<InputEventType>* _inputEventManager = nullptr;
};

} // namespace pneumora
