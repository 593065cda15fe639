#pragma once

#include "Component.h"
#include "EventManager.h"
#include "InputEventType.h"
#include "KeyCode.h"

#include <QtQml/qqmlregistration.h>

namespace platform {
class Input;
}

namespace pneumora {

// Five navigation keys of the showroom views. At most one event a frame: of the keys pressed in the
// frame, the first in the order forward, left, backward, right, initial.
class mdlKeyboardEventManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeyboardEventManager)
    Q_PROPERTY(int forward MEMBER Forward)
    Q_PROPERTY(int left MEMBER Left)
    Q_PROPERTY(int backward MEMBER Backward)
    Q_PROPERTY(int right MEMBER Right)
    Q_PROPERTY(int initial MEMBER Initial)

public:
    using platform::Component::Component;

    int Forward = platform::KeyCode::W;
    int Left = platform::KeyCode::A;
    int Backward = platform::KeyCode::S;
    int Right = platform::KeyCode::D;
    int Initial = platform::KeyCode::R;

protected:
    void inject(platform::Injector& injector) override;
    void onUpdate(double seconds) override;

private:
    platform::Input* m_Input = nullptr;
    EventManager<InputEventType>* _inputEventManager = nullptr;
};

} // namespace pneumora
