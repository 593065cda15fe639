#pragma once

#include "Component.h"

#include <QMatrix4x4>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace platform {
class SceneManager;
}

namespace pneumora {

class DeviceScreen;

// Lays its item, which holds a small 3D view of its own, over the device's glass in the room's `view`,
// where that view draws the live screen: the room's view is then drawn again only when the room itself
// changes, not each time the screen does. The item lies on the glass's pixels (a pixel to spare around
// them), placed in its parent over the view. The inset's camera takes `camera`'s pose and `projection`,
// with which each of its pixels sees what the room's camera sees in the same pixel of the room's view.
// The room's camera must be a perspective one; until the device is in, nothing is placed.
class GlassInset : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(QObject* camera READ camera NOTIFY placedChanged)
    Q_PROPERTY(QObject* glass READ glass NOTIFY placedChanged)
    Q_PROPERTY(QQuickItem* surface READ surface NOTIFY placedChanged)
    Q_PROPERTY(bool placed READ isPlaced NOTIFY placedChanged)
    Q_PROPERTY(QMatrix4x4 projection READ projection NOTIFY projectionChanged)

public:
    explicit GlassInset(QObject* parent = nullptr);
    ~GlassInset() override;

    QQuickItem* view() const { return m_View; }
    void setView(QQuickItem* view);
    QObject* camera() const { return m_Camera; }
    QObject* glass() const;
    QQuickItem* surface() const;
    bool isPlaced() const { return m_Placed; }
    QMatrix4x4 projection() const { return m_Projection; }

Q_SIGNALS:
    void viewChanged();
    void placedChanged();
    void projectionChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    Q_SLOT void Place();
    QRect Cover(QSize pixels);
    void Follow();
    void Let();
    void SetPlaced(bool placed);
    void Watch(QObject* object, const char* property);

    platform::SceneManager* m_Scenes = nullptr;
    QPointer<QQuickItem> m_View;
    QPointer<QObject> m_Camera;
    QPointer<DeviceScreen> m_Screen;
    QMatrix4x4 m_Projection;
    std::vector<QMetaObject::Connection> m_Watches;
    bool m_Placed = false;
};

} // namespace pneumora
