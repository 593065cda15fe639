/*
 * Keeps an item and a cropped camera projection aligned with the device's glass as a 3D view shows
 * it. Follow finds the device's screen and the view's camera and connects the notify signals of
 * what the placement depends on to Place; Place has Cover work out the pixels and the projection,
 * then sets the item's position and size. Let drops the connections and both targets. While
 * nothing is placed, each update tries Follow again.
 */
#include "GlassInset.h"

#include "DeviceScreen.h"
#include "Injector.h"
#include "InsetProjection.h"
#include "NodeAccess.h"
#include "SceneManager.h"

#include <QMetaProperty>
#include <QQuickWindow>

namespace pneumora {

namespace {
// Supersampling draws a view 1.2, 1.5 or 2 times larger and scales it down: on a grid of ten pixels the
// inset's larger pixels fall where the room view's do, so both scale down alike.
constexpr int SupersamplingGrid = 10;
} // namespace

GlassInset::GlassInset(QObject* parent)
    : platform::Component(parent) {}

GlassInset::~GlassInset() = default;

// Gives nothing until the inset is placed, so a reader woken by placedChanged never gets the glass
// of a half-finished search.
QObject* GlassInset::glass() const {
    return m_Placed && !m_Screen.isNull() ? m_Screen->glass() : nullptr;
}

QQuickItem* GlassInset::surface() const {
    return m_Placed && !m_Screen.isNull() ? m_Screen->surface() : nullptr;
}

void GlassInset::setView(QQuickItem* view) {
    if (view == m_View) {
        return;
    }
    m_View = view;
    Q_EMIT viewChanged();
    if (isRunning()) {
        Follow();
    }
}

void GlassInset::inject(platform::Injector& injector) {
    m_Scenes = &injector.get<platform::SceneManager>();
}

void GlassInset::onEnabled() {
    Follow();
}

void GlassInset::onDisabled() {
    Let();
}

// The device comes into the room after the room's own parts: look for its screen until it is there.
void GlassInset::onUpdate(double seconds) {
    Q_UNUSED(seconds)
    if (!m_Placed) {
        Follow();
    }
}

void GlassInset::Follow() {
    // Dropping the old targets first means that any early return below leaves the inset unplaced,
    // and onUpdate keeps looking.
    Let();
    if (m_View.isNull() || m_Scenes == nullptr || item() == nullptr) {
        return;
    }
    auto* screen = m_Scenes->find<DeviceScreen>();
    auto* camera = m_View->property("camera").value<QObject*>();
    if (screen == nullptr || screen->glass() == nullptr || screen->surface() == nullptr ||
        camera == nullptr || !camera->inherits("QQuick3DPerspectiveCamera")) {
        return;
    }
    m_Screen = screen;
    m_Camera = camera;
    for (const char* property : {"width", "height", "camera"}) {
        Watch(m_View, property);
    }
    for (const char* property :
         {"sceneTransform", "fieldOfView", "fieldOfViewOrientation", "clipNear", "clipFar"}) {
        Watch(camera, property);
    }
    Watch(screen->glass(), "sceneTransform");
    Watch(screen->glass(), "bounds");
    // Another device takes the place of this one: look for its screen then.
    m_Watches.push_back(connect(screen, &QObject::destroyed, this, &GlassInset::Let));
    // Position, size and projection are set before placedChanged tells readers that the inset is
    // there.
    Place();
    SetPlaced(true);
}

// Also runs when the screen is destroyed; m_Placed is then false, which starts the search again
// with the next update.
void GlassInset::Let() {
    for (const QMetaObject::Connection& watch : m_Watches) {
        disconnect(watch);
    }
    m_Watches.clear();
    m_Screen = nullptr;
    m_Camera = nullptr;
    SetPlaced(false);
}

void GlassInset::SetPlaced(bool placed) {
    if (placed != m_Placed) {
        m_Placed = placed;
        Q_EMIT placedChanged();
    }
}

// Connects by property name, so the object's C++ type need not be known here. A property that is
// missing or has no notify signal is skipped, and its changes then do not move the inset.
void GlassInset::Watch(QObject* object, const char* property) {
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(property);
    if (index < 0 || !meta->property(index).hasNotifySignal()) {
        return;
    }
    // The lookup by name works only while Place is declared a slot; each connection is kept so
    // that Let can undo it.
    static const QMetaMethod place = staticMetaObject.method(staticMetaObject.indexOfSlot("Place()"));
    m_Watches.push_back(connect(object, meta->property(index).notifySignal(), this, place));
}

void GlassInset::Place() {
    if (m_View.isNull() || m_Camera.isNull() || m_Screen.isNull() || m_Screen->glass() == nullptr) {
        return;
    }
    // The view has switched cameras: the watches still hang on the old one, so they are all set up
    // anew. Follow stores the new camera before it calls Place, so this does not repeat.
    if (m_View->property("camera").value<QObject*>() != m_Camera) {
        Follow();
        return;
    }
    // The covering is worked out in device pixels and divided back into item units. At a ratio of
    // 1.5 a view of 800 x 600 is 1200 x 900 pixels, and a corner at pixel (300, 150) lies at (200,
    // 100) in the view.
    const qreal ratio = m_View->window() != nullptr ? m_View->window()->effectiveDevicePixelRatio() : 1.0;
    const QRect covered = Cover(QSize(qRound(m_View->width() * ratio), qRound(m_View->height() * ratio)));
    QQuickItem* inset = item();
    const QPointF topLeft = QPointF(covered.topLeft()) / ratio;
    inset->setPosition(inset->parentItem() != nullptr ? m_View->mapToItem(inset->parentItem(), topLeft)
                                                      : topLeft);
    inset->setSize(QSizeF(covered.size()) / ratio);
}

// The pixels of the room's view that the glass covers, and the inset camera's projection onto them.
QRect GlassInset::Cover(QSize pixels) {
    if (pixels.isEmpty()) {
        return {};
    }
    const room::PerspectiveLens lens{m_Camera->property("fieldOfView").toFloat(),
                                     m_Camera->property("fieldOfViewOrientation").toInt() != 0,
                                     m_Camera->property("clipNear").toFloat(),
                                     m_Camera->property("clipFar").toFloat()};
    const QMatrix4x4 projection =
        room::lensProjection(lens, static_cast<float>(pixels.width()) / static_cast<float>(pixels.height()));
    // The inverse of the camera's scene transform carries scene points into camera space, and the
    // projection then takes them to clip space.
    const QMatrix4x4 fromScene =
        projection * m_Camera->property("sceneTransform").value<QMatrix4x4>().inverted();
    const std::array<QVector3D, 8> corners = room::sceneCornersOf(m_Screen->glass());
    const QRect covered =
        room::coveredPixels({corners.begin(), corners.end()}, fromScene, pixels, SupersamplingGrid);
    const QMatrix4x4 cropped = room::croppedProjection(projection, covered, pixels);
    // Signals only a real change, since Place also runs for changes that leave the projection as
    // it was.
    if (cropped != m_Projection) {
        m_Projection = cropped;
        Q_EMIT projectionChanged();
    }
    return covered;
}

} // namespace pneumora
