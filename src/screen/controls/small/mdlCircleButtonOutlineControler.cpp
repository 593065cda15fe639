/*
 * Shows one of two outlines, blocked or automated, and turns the automated one a little each
 * frame. Enabling the component picks the visible outline through UpdateCircleButtonMode; after
 * that onUpdate feeds the stored angles through NextAngles and writes the result to the item as a
 * flat rotation. The outline mode setter stores the mode without touching visibility, so a mode
 * changed while enabled needs another UpdateCircleButtonMode call before the other outline
 * appears.
 */
#include "mdlCircleButtonOutlineControler.h"

#include <cmath>

namespace pneumora {

namespace {

// fmod keeps the sign of its input, so a negative remainder is lifted by a full turn: 365 gives 5
// and -30 gives 330.
float wrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0F);
    return wrapped < 0.0F ? wrapped + 360.0F : wrapped;
}

} // namespace

QString mdlCircleButtonOutlineControler::outlineModeName() const {
    return CircleButtonOutlineMode == OutlineMode::Blocked ? QStringLiteral("Blocked")
                                                           : QStringLiteral("Automated");
}

void mdlCircleButtonOutlineControler::setOutlineModeName(const QString& name) {
    CircleButtonOutlineMode =
        name == QLatin1String("Blocked") ? OutlineMode::Blocked : OutlineMode::Automated;
}

QString mdlCircleButtonOutlineControler::rotationModeName() const {
    static const char* names[] = {"None", "FastForward", "SlowForward", "FastBackwards", "SlowBackwards"};
    // The enum value is the index into names, so the array must keep the order of RotationMode.
    return QString::fromLatin1(names[static_cast<int>(CircleButtonRotationMode)]);
}

void mdlCircleButtonOutlineControler::setRotationModeName(const QString& name) {
    static const std::pair<const char*, RotationMode> modes[] = {
        {"None", RotationMode::None},
        {"FastForward", RotationMode::FastForward},
        {"SlowForward", RotationMode::SlowForward},
        {"FastBackwards", RotationMode::FastBackwards},
        {"SlowBackwards", RotationMode::SlowBackwards}};
    // A name that matches no entry leaves the current mode as it was, whereas an unknown outline
    // mode falls back to Automated.
    for (const auto& [text, mode] : modes) {
        if (name == QLatin1String(text)) {
            CircleButtonRotationMode = mode;
        }
    }
}

void mdlCircleButtonOutlineControler::onEnabled() {
    UpdateCircleButtonMode();
}

void mdlCircleButtonOutlineControler::UpdateCircleButtonMode() {
    const bool blocked = CircleButtonOutlineMode == OutlineMode::Blocked;
    if (OutlineBlocked != nullptr) {
        OutlineBlocked->setVisible(blocked);
    }
    if (OutlineAutomated != nullptr) {
        OutlineAutomated->setVisible(!blocked);
    }
}

// Forward modes turn the outline over (y 180 degrees), so the same growth of z turns it the other way on
// screen.
QVector3D mdlCircleButtonOutlineControler::NextAngles(const QVector3D& angles, float seconds) const {
    float speed = 0.0F;
    bool forward = false;
    switch (CircleButtonRotationMode) {
    case RotationMode::FastForward:
        speed = FastRotationSpeed;
        forward = true;
        break;
    case RotationMode::SlowForward:
        speed = SlowRotationSpeed;
        forward = true;
        break;
    case RotationMode::FastBackwards:
        speed = FastRotationSpeed;
        break;
    case RotationMode::SlowBackwards:
        speed = SlowRotationSpeed;
        break;
    case RotationMode::None:
        break;
    }
    // z is wrapped again after the step, so it does not grow over time and lose float precision.
    // SlowForward at 10 degrees per second, from z 355 over one second, reaches 365 and returns z
    // 5 with y 180.
    return {wrapDegrees(angles.x()), forward ? 180.0F : 0.0F,
            wrapDegrees(wrapDegrees(angles.z()) + speed * seconds)};
}

void mdlCircleButtonOutlineControler::onUpdate(double seconds) {
    // The angles stand still while blocked, so the turn later resumes where it stopped.
    if (CircleButtonOutlineMode != OutlineMode::Automated || OutlineAutomated == nullptr) {
        return;
    }
    angles_ = NextAngles(angles_, static_cast<float>(seconds));
    // A flat outline seen from the front: turned over, its z turn shows the other way round.
    OutlineAutomated->setRotation(angles_.y() == 180.0F ? angles_.z() : -angles_.z());
}

} // namespace pneumora
