#pragma once

#include "Component.h"
#include "Event.h"
#include "VentModeID.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

class mdlCircleButton;

// A circle button's companion that carries a mode-change event for it; nothing raises it, so a scene
// that wants its buttons to follow a mode change raises it itself.
class mdlVentilatorModeListener : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorModeListener)

public:
    using platform::Component::Component;
    platform::Event<VentModeID> OnVentilatorModeChangeEvent;
};

// One circle button as a value: two wrappers are equal when they wrap the same button. Nothing makes one.
class CircleButtonRefWrapper {
public:
    explicit CircleButtonRefWrapper(mdlCircleButton* button = nullptr)
        : _button(button) {}
    mdlCircleButton* CircleButton() const { return _button; }
    // The button's identity, 0 without a button.
    std::size_t InstanceId() const { return reinterpret_cast<std::size_t>(_button); }
    std::size_t Hash() const { return std::hash<const void*>()(_button); }
    friend bool operator==(const CircleButtonRefWrapper& left, const CircleButtonRefWrapper& right) {
        return left._button == right._button;
    }

private:
    mdlCircleButton* _button;
};

} // namespace pneumora
