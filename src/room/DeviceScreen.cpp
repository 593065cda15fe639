/*
 * Moves one live item between its flat host and a surface on the device. The tag search, the
 * camera's culling mask and the property setters all end in Place, which borrows the canvas or
 * gives it back; m_Lent makes both steps harmless to repeat. While the canvas is lent, a holder
 * item inside the surface carries it and is refitted when a size or scale changes.
 */
#include "DeviceScreen.h"

#include "Injector.h"
#include "SceneManager.h"
#include "mdlCameraManager.h"

namespace pneumora {

DeviceScreen::DeviceScreen(QObject* parent)
    : platform::Component(parent) {}

DeviceScreen::~DeviceScreen() {
    // The holder has only a visual parent, no QObject owner, so it is deleted here, after the
    // canvas has left it.
    GiveBack();
    delete m_Holder;
}

void DeviceScreen::inject(platform::Injector& injector) {
    m_Scenes = &injector.get<platform::SceneManager>();
}

void DeviceScreen::setSurface(QQuickItem* surface) {
    if (surface == m_Surface) {
        return;
    }
    // The canvas must be home before its holder goes. The deleted holder leaves its QPointer null,
    // so the next Borrow makes one in the new surface.
    GiveBack();
    delete m_Holder;
    m_Surface = surface;
    Q_EMIT surfaceChanged();
    Place();
}

void DeviceScreen::setOnDevice(bool onDevice) {
    if (onDevice == m_OnDevice) {
        return;
    }
    m_OnDevice = onDevice;
    Q_EMIT onDeviceChanged();
    Place();
}

void DeviceScreen::onEnabled() {
    FindCanvas();
    if (auto* camera = m_Scenes->find<mdlCameraManager>()) {
        m_Camera = camera;
        connect(camera, &mdlCameraManager::cullingMaskChanged, this, &DeviceScreen::FollowCamera);
        FollowCamera();
    }
    // FollowCamera places the canvas only when onDevice changes; this call covers an unchanged
    // value and a scene without a camera manager.
    Place();
}

void DeviceScreen::onDisabled() {
    if (!m_Camera.isNull()) {
        disconnect(m_Camera, nullptr, this, nullptr);
    }
    GiveBack();
}

void DeviceScreen::FollowCamera() {
    if (auto* camera = qobject_cast<mdlCameraManager*>(m_Camera.data())) {
        // With roomLayer 1, a mask of 3 puts the screen on the device (3 & 1 = 1) and a mask of 2
        // takes it off.
        setOnDevice((camera->cullingMask() & m_RoomLayer) != 0);
    }
}

void DeviceScreen::FindCanvas() {
    if (!m_Canvas.isNull() || m_Scenes == nullptr) {
        return;
    }
    const std::vector<QObject*> tagged = m_Scenes->findByTag(m_CanvasTag);
    if (tagged.empty()) {
        return;
    }
    m_Canvas = qobject_cast<QQuickItem*>(tagged.front());
    Q_EMIT canvasChanged();
}

void DeviceScreen::Place() {
    if (m_OnDevice && isActiveAndEnabled()) {
        Borrow();
    } else {
        GiveBack();
    }
}

void DeviceScreen::Borrow() {
    if (m_Lent || m_Canvas.isNull() || m_Surface.isNull()) {
        return;
    }
    if (m_Holder.isNull()) {
        m_Holder = new QQuickItem();
        m_Holder->setParentItem(m_Surface);
    }
    // Remember the host before the move, which overwrites the canvas's parent.
    m_Host = m_Canvas->parentItem();
    m_Canvas->setParentItem(m_Holder);
    connect(m_Canvas, &QQuickItem::scaleChanged, this, &DeviceScreen::FitCanvas);
    connect(m_Surface, &QQuickItem::widthChanged, this, &DeviceScreen::FitCanvas);
    connect(m_Surface, &QQuickItem::heightChanged, this, &DeviceScreen::FitCanvas);
    FitCanvas();
    if (!m_Host.isNull()) {
        m_Host->setVisible(false);
    }
    m_Lent = true;
}

void DeviceScreen::GiveBack() {
    if (!m_Lent) {
        return;
    }
    m_Lent = false;
    if (!m_Canvas.isNull()) {
        disconnect(m_Canvas, nullptr, this, nullptr);
        m_Canvas->setParentItem(m_Host);
    }
    if (!m_Surface.isNull()) {
        disconnect(m_Surface, nullptr, this, nullptr);
    }
    if (!m_Host.isNull()) {
        m_Host->setVisible(true);
    }
}

// The holder has the canvas's size and sits centred on the surface; its scale turns the host's scale of
// the canvas into the surface's, so the canvas fills the surface whatever window its host is in.
void DeviceScreen::FitCanvas() {
    if (m_Canvas.isNull() || m_Surface.isNull() || m_Holder.isNull() || m_Canvas->width() <= 0) {
        return;
    }
    const qreal canvasScale = m_Canvas->scale() > 0 ? m_Canvas->scale() : 1.0;
    m_Holder->setSize(m_Canvas->size());
    m_Holder->setPosition(
        {(m_Surface->width() - m_Canvas->width()) / 2, (m_Surface->height() - m_Canvas->height()) / 2});
    // Canvas 1000 wide at scale 0.5, surface 500 wide: the holder gets 500 / 1000 / 0.5 = 1, and
    // the canvas shows 1000 * 0.5 * 1 = 500 wide.
    m_Holder->setScale(m_Surface->width() / m_Canvas->width() / canvasScale);
}

} // namespace pneumora
