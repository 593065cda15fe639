#pragma once

#include "Component.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {
class SceneManager;
}

namespace pneumora {

// Puts the live ventilator screen on the device. While `onDevice` is set, the screen's canvas (the item
// tagged `canvasTag`) is lent to `surface`, the item that the screen model's texture draws and that takes
// the taps the 3D view maps onto the screen, and the screen's own flat host is hidden; otherwise the
// canvas is back in its host, flat and pixel-sharp. The surface may be smaller than the canvas: the canvas
// is drawn scaled into it, whatever scale its host gives it.
class DeviceScreen : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* surface READ surface WRITE setSurface NOTIFY surfaceChanged)
    Q_PROPERTY(QString canvasTag MEMBER m_CanvasTag NOTIFY canvasTagChanged)
    Q_PROPERTY(bool onDevice READ isOnDevice WRITE setOnDevice NOTIFY onDeviceChanged)
    Q_PROPERTY(QQuickItem* canvas READ canvas NOTIFY canvasChanged)
    // The camera's culling-mask bit of the room: while the scene's camera manager shows it, the screen is
    // on the device; once the camera shows the flat screen instead, the canvas goes back to its host.
    Q_PROPERTY(int roomLayer MEMBER m_RoomLayer NOTIFY roomLayerChanged)
    // The glass the surface is seen on (the room draws it there in a view of its own).
    Q_PROPERTY(QObject* glass MEMBER m_Glass NOTIFY glassChanged)

public:
    explicit DeviceScreen(QObject* parent = nullptr);
    ~DeviceScreen() override;

    QQuickItem* surface() const { return m_Surface; }
    void setSurface(QQuickItem* surface);
    bool isOnDevice() const { return m_OnDevice; }
    void setOnDevice(bool onDevice);
    QQuickItem* canvas() const { return m_Canvas; }
    QObject* glass() const { return m_Glass; }

Q_SIGNALS:
    void surfaceChanged();
    void canvasTagChanged();
    void onDeviceChanged();
    void canvasChanged();
    void roomLayerChanged();
    void glassChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void FindCanvas();
    void Place();
    void Borrow();
    void GiveBack();
    void FitCanvas();
    void FollowCamera();

    platform::SceneManager* m_Scenes = nullptr;
    QString m_CanvasTag = QStringLiteral("VentilatorCanvasRoot");
    QPointer<QQuickItem> m_Surface;
    QPointer<QQuickItem> m_Canvas;
    QPointer<QQuickItem> m_Host;   // the canvas's own parent while it is lent
    QPointer<QQuickItem> m_Holder; // inside the surface: undoes the host's scale of the canvas
    QPointer<QObject> m_Camera;
    QPointer<QObject> m_Glass;
    int m_RoomLayer = 1;

    bool m_OnDevice = true;
    bool m_Lent = false;
};

} // namespace pneumora
