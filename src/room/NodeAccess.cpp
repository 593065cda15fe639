/*
 * Reaches Qt Quick 3D objects by the names of their classes, properties and methods, so it needs
 * no private headers. A misspelt or absent name is not caught by the compiler; the readers then
 * fall back to a default value. The box functions build on the same readers to carry a model's
 * bounds into scene space.
 */
#include "NodeAccess.h"

#include <QMetaProperty>
#include <QQuick3DObject>
#include <algorithm>
#include <limits>

namespace pneumora::room {

bool isNode(const QObject* object) {
    return object != nullptr && object->inherits("QQuick3DNode");
}

bool isView(const QObject* object) {
    return object != nullptr && object->inherits("QQuick3DViewport");
}

QQuick3DObject* sceneOf(const QObject* view) {
    return view != nullptr ? qobject_cast<QQuick3DObject*>(view->property("scene").value<QObject*>())
                           : nullptr;
}

// A null object or an unknown property gives the zero vector, which a caller cannot tell from a
// real zero. rotationOf() gives the identity rotation in the same way.
QVector3D vectorOf(const QObject* object, const char* property) {
    return object != nullptr ? object->property(property).value<QVector3D>() : QVector3D();
}

QQuaternion rotationOf(const QObject* object, const char* property) {
    return object != nullptr ? object->property(property).value<QQuaternion>() : QQuaternion();
}

namespace {

QVector3D mapped(const QObject* node, const char* method, const QVector3D& position) {
    // Starts as the input, so a null node or a failed call returns the position unchanged.
    QVector3D result = position;
    if (node != nullptr) {
        // The call must be direct, because its return value is needed at once.
        QMetaObject::invokeMethod(const_cast<QObject*>(node), method, Qt::DirectConnection,
                                  Q_RETURN_ARG(QVector3D, result), Q_ARG(QVector3D, position));
    }
    return result;
}

// The bounds arrive as a value type known only at run time, so its fields are read through the
// meta-object carried by the variant.
QVector3D gadgetVector(const QVariant& gadget, const char* name) {
    const QMetaObject* meta = gadget.metaType().metaObject();
    const int index = meta != nullptr ? meta->indexOfProperty(name) : -1;
    return index >= 0 ? meta->property(index).readOnGadget(gadget.constData()).value<QVector3D>()
                      : QVector3D();
}

} // namespace

QVector3D mapFromScene(const QObject* node, const QVector3D& scenePosition) {
    return mapped(node, "mapPositionFromScene", scenePosition);
}

QVector3D mapToScene(const QObject* node, const QVector3D& localPosition) {
    return mapped(node, "mapPositionToScene", localPosition);
}

// The model must not be null. The bits of the corner number choose low or high for x, y and z:
// corner 5 (binary 101) is high x, low y, high z.
std::array<QVector3D, 8> sceneCornersOf(const QObject* model) {
    const QVariant bounds = model->property("bounds");
    const QVector3D low = gadgetVector(bounds, "minimum");
    const QVector3D high = gadgetVector(bounds, "maximum");
    const auto transform = model->property("sceneTransform").value<QMatrix4x4>();
    std::array<QVector3D, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const QVector3D local((corner & 1) != 0 ? high.x() : low.x(), (corner & 2) != 0 ? high.y() : low.y(),
                              (corner & 4) != 0 ? high.z() : low.z());
        corners[static_cast<std::size_t>(corner)] = transform.map(local);
    }
    return corners;
}

Box sceneBoxOf(const QObject* model) {
    QVector3D boxLow(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::max());
    QVector3D boxHigh = -boxLow;
    // All eight corners count, since a rotation can make any of them the outermost. A unit cube
    // turned 45 degrees about y gets a box of about 1.414 x 1 x 1.414.
    for (const QVector3D& world : sceneCornersOf(model)) {
        for (int axis = 0; axis < 3; ++axis) {
            boxLow[axis] = std::min(boxLow[axis], world[axis]);
            boxHigh[axis] = std::max(boxHigh[axis], world[axis]);
        }
    }
    return {(boxLow + boxHigh) / 2.0F, boxHigh - boxLow};
}

} // namespace pneumora::room
