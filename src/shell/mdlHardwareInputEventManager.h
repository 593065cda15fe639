#pragma once

#include "Component.h"
#include "EventManager.h"
#include "HardwareInputEventType.h"
#include "KeyCode.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Input;
}

namespace pneumora {

// The physical controls of the simulated ventilator on the keyboard: alarm silence, standby and the
// rotary knob. Silence, standby and cancel publish once per press; the knob's turn and press keys
// publish in every frame they are held (the screen paces the steps), once per held key of a list.
class mdlHardwareInputEventManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(HardwareInputEventManager)
    Q_PROPERTY(int alarmSilence MEMBER AlarmSilence)
    Q_PROPERTY(int standby MEMBER Standby)
    Q_PROPERTY(QList<int> knobMinus MEMBER KnobMinus)
    Q_PROPERTY(QList<int> knobPlus MEMBER KnobPlus)
    Q_PROPERTY(QList<int> knobConfirm MEMBER KnobConfirm)
    Q_PROPERTY(int knobCancel MEMBER KnobCancel)

public:
    using platform::Component::Component;

    int AlarmSilence = platform::KeyCode::M;
    int Standby = platform::KeyCode::S;
    QList<int> KnobMinus{platform::KeyCode::A, platform::KeyCode::KeypadMinus};
    QList<int> KnobPlus{platform::KeyCode::D, platform::KeyCode::KeypadPlus};
    QList<int> KnobConfirm{platform::KeyCode::Return, platform::KeyCode::KeypadEnter};
    int KnobCancel = platform::KeyCode::Escape;

protected:
    void inject(platform::Injector& injector) override;
    void onUpdate(double seconds) override;

private:
    void PublishForHeld(const QList<int>& keys, HardwareInputEventType event);

    platform::Input* m_Input = nullptr;
    EventManager<HardwareInputEventType>* _hardwareInputEventManager = nullptr;
};

} // namespace pneumora
