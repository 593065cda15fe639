#pragma once

#include <QPointF>
#include <QPointer>

namespace platform {
class Input;
}

namespace pneumora {

// The developer's free camera of the showroom: keys move the body along the head's forward and right
// directions, a middle-button drag pans, the wheel dollies, and the mouse (with the right button held,
// unless looking is free) turns the head up and down (within 80 degrees) and the body sideways. The
// showroom camera steps it each frame while its developer switch is on; it is off in every scene.
class DeveloperFlyCamera {
public:
    bool mouseLookOnClickOnly = true;
    float rotationCoeff = 200.0F;              // degrees a second per unit of mouse movement
    float translationCoeff = 8.0F;             // units a second per unit of the key axes
    float translationMouseCoeff = 2.0F;        // pan per pixel of middle-button drag, a second
    float translationMouseScrollCoeff = 25.0F; // dolly per unit of wheel, a second
    QPointer<QObject> character;               // the moved body (a 3D node)
    QPointer<QObject> head;                    // the pitched head; the body when not set

    void Step(const platform::Input& input, float deltaTime);

    // The keyboard's axes: W/S or up/down, D/A or right/left, each -1, 0 or 1.
    static float VerticalAxis(const platform::Input& input);
    static float HorizontalAxis(const platform::Input& input);
    // A pitch in degrees kept within -80..80.
    static float ClampPitch(float degrees);

private:
    QPointF mouse_;
};

} // namespace pneumora
