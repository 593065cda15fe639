/*
 * Gives QML the two outline items, the modes as strings and the turning speeds, while the C++ side
 * works with enums. The angles persist between frames in the component, and NextAngles computes
 * the following ones without changing any state.
 */
#pragma once

#include "Component.h"

#include <QQuickItem>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The turning outline of a circle button that the closed loop sets or that is blocked.
class mdlCircleButtonOutlineControler : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CircleButtonOutline)
    Q_PROPERTY(QString circleButtonOutlineMode READ outlineModeName WRITE setOutlineModeName)
    Q_PROPERTY(QString circleButtonRotationMode READ rotationModeName WRITE setRotationModeName)
    Q_PROPERTY(QQuickItem* outlineAutomated MEMBER OutlineAutomated)
    Q_PROPERTY(QQuickItem* outlineBlocked MEMBER OutlineBlocked)
    Q_PROPERTY(float slowRotationSpeed MEMBER SlowRotationSpeed)
    Q_PROPERTY(float fastRotationSpeed MEMBER FastRotationSpeed)

public:
    using platform::Component::Component;

    enum class OutlineMode { Automated = 0, Blocked = 1 };
    // The values index the name table in rotationModeName, so a new mode must continue the
    // sequence and be entered in both name tables.
    enum class RotationMode {
        None = 0,
        FastForward = 1,
        SlowForward = 2,
        FastBackwards = 3,
        SlowBackwards = 4
    };
    OutlineMode CircleButtonOutlineMode = OutlineMode::Automated;
    RotationMode CircleButtonRotationMode = RotationMode::SlowForward;
    // Either item may stay null; the code then skips it.
    QQuickItem* OutlineAutomated = nullptr;
    QQuickItem* OutlineBlocked = nullptr;
    // Both speeds are in degrees per second.
    float SlowRotationSpeed = 10.0F;
    float FastRotationSpeed = 20.0F;

    // Invokable so that QML can refresh the visibility after writing circleButtonOutlineMode.
    Q_INVOKABLE void UpdateCircleButtonMode();
    // The automated outline's angles (x, y, z in degrees) after a frame.
    QVector3D NextAngles(const QVector3D& angles, float seconds) const;

    QString outlineModeName() const;
    void setOutlineModeName(const QString& name);
    QString rotationModeName() const;
    void setRotationModeName(const QString& name);

protected:
    void onEnabled() override;
    void onUpdate(double seconds) override;

private:
    // Starts at zero; y becomes 0 or 180 and tells onUpdate which sign to give z on screen.
    QVector3D angles_;
};

} // namespace pneumora
