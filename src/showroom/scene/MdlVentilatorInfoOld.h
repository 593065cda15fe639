#pragma once

#include "Component.h"

#include <QPoint>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Input;
class SceneManager;
} // namespace platform

namespace pneumora {

class mdlBoxCollider;

// The device component the line-up used before the showroom camera picked devices: while the pointer
// is over its box the device counts as selected and may show its own pointer cursor; a left click then
// logs "Selected <name>" when the ray from the main camera hits an object tagged `tagName`. Nothing in
// the showroom holds one.
class MdlVentilatorInfoOld : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorInfoOld)
    Q_PROPERTY(QString name MEMBER Name)
    Q_PROPERTY(QString tagName MEMBER TagName)
    Q_PROPERTY(bool changeCursor MEMBER changeCursor)
    Q_PROPERTY(QUrl cursorTexture MEMBER cursorTexture)
    Q_PROPERTY(QPoint hotSpot MEMBER hotSpot)
    // Kept with the device; Qt draws a pointer cursor one way only.
    Q_PROPERTY(int cursorMode MEMBER cursorMode)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)

public:
    using platform::Component::Component;

    QString Name;
    QString TagName = QStringLiteral("Ventilator");
    bool changeCursor = true;
    QUrl cursorTexture;
    QPoint hotSpot;
    int cursorMode = 0;

    bool IsSelected() const { return m_Selected; }

Q_SIGNALS:
    void selectedChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onUpdate(double seconds) override;
    void onDisabled() override;

private:
    void SetSelected(bool selected);
    // The collider the ray through the pointer hits first, if any.
    mdlBoxCollider* HitUnderPointer() const;

    bool m_Selected = false;
    platform::Input* m_Input = nullptr;
    platform::SceneManager* m_Scenes = nullptr;
};

} // namespace pneumora
