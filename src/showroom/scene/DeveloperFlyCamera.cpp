/*
 * Moves and turns a camera body from one frame's input. Step first moves along the look directions
 * as they were at the start of the frame, then turns, so a turn affects movement from the next
 * call on.
 */
#include "DeveloperFlyCamera.h"

#include "Input.h"
#include "ShowroomSpace.h"

#include <QQuaternion>
#include <QVector3D>
#include <algorithm>

namespace pneumora {

namespace {

float axis(const platform::Input& input, int plus, int plusAlt, int minus, int minusAlt) {
    const bool up = input.isKeyHeld(plus) || input.isKeyHeld(plusAlt);
    const bool down = input.isKeyHeld(minus) || input.isKeyHeld(minusAlt);
    // Opposite keys cancel to 0, and holding both keys of one direction still gives 1.
    return (up ? 1.0F : 0.0F) - (down ? 1.0F : 0.0F);
}

QVector3D rotated(const QObject* node, const QVector3D& direction) {
    return showroom::RotationOf(node).rotatedVector(direction);
}

void move(QObject* node, const QVector3D& by) {
    showroom::SetScenePosition(node, showroom::PositionOf(node) + by);
}

} // namespace

float DeveloperFlyCamera::VerticalAxis(const platform::Input& input) {
    return axis(input, Qt::Key_W, Qt::Key_Up, Qt::Key_S, Qt::Key_Down);
}

float DeveloperFlyCamera::HorizontalAxis(const platform::Input& input) {
    return axis(input, Qt::Key_D, Qt::Key_Right, Qt::Key_A, Qt::Key_Left);
}

float DeveloperFlyCamera::ClampPitch(float degrees) {
    // Normalised before the clamp: a raw 350 would be cut to 80, although it is the same direction
    // as -10.
    return std::clamp(showroom::NormalizeAngle(degrees), -80.0F, 80.0F);
}

void DeveloperFlyCamera::Step(const platform::Input& input, float deltaTime) {
    if (!character) {
        return;
    }
    // A head that is unset or already destroyed reads as null here, and the body's own rotation
    // gives the directions.
    QObject* look = head ? head.data() : character.data();
    // Scenes look along -z.
    const QVector3D forward = rotated(look, QVector3D(0, 0, -1));
    const QVector3D right = rotated(look, QVector3D(1, 0, 0));
    const QVector3D up = rotated(look, QVector3D(0, 1, 0));
    move(character,
         (forward * VerticalAxis(input) + right * HorizontalAxis(input)) * deltaTime * translationCoeff);
    if (input.buttonWentDown(platform::Input::MiddleButton)) {
        // The press only records the start point, so the body does not jump by the distance from
        // where the last drag ended.
        mouse_ = input.pointerPosition();
    } else if (input.isButtonHeld(platform::Input::MiddleButton)) {
        // Window y grows downwards: dragging down moves the body up.
        const QPointF moved = input.pointerPosition() - mouse_;
        move(character, (up * static_cast<float>(moved.y()) - right * static_cast<float>(moved.x())) *
                            translationMouseCoeff * deltaTime);
        mouse_ = input.pointerPosition();
    }
    move(character, forward * static_cast<float>(input.wheel()) * translationMouseScrollCoeff * deltaTime);
    // Only turning depends on the right button; keys, pan and wheel have already been applied
    // above.
    if (mouseLookOnClickOnly && !input.isButtonHeld(platform::Input::RightButton)) {
        return;
    }
    const QPointF turn = input.pointerDelta();
    // When head and body are the same node the pitch is skipped and only the yaw below changes.
    if (head && head != character) {
        QVector3D euler = head->property("eulerRotation").value<QVector3D>();
        euler.setX(ClampPitch(euler.x() - static_cast<float>(turn.y()) * deltaTime * rotationCoeff));
        head->setProperty("eulerRotation", euler);
    }
    QVector3D body = character->property("eulerRotation").value<QVector3D>();
    // One unit of sideways movement in a 0.02 s frame turns the body by 1 * 0.02 * 200 = 4
    // degrees. The yaw has no limit.
    body.setY(body.y() - static_cast<float>(turn.x()) * deltaTime * rotationCoeff);
    character->setProperty("eulerRotation", body);
}

} // namespace pneumora
