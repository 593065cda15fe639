#pragma once

// Reading and moving Qt Quick 3D nodes through their meta-object: the node, model, camera and view
// classes are not public API in Qt 6.4, but their properties and invokable methods are what QML uses.

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVariant>
#include <QVector3D>
#include <array>

class QObject;
class QQuick3DObject;
class QQuickItem;

namespace pneumora::room {

bool isNode(const QObject* object);
bool isView(const QObject* object);

// The root node of a View3D's own scene.
QQuick3DObject* sceneOf(const QObject* view);

QVector3D vectorOf(const QObject* object, const char* property);
QQuaternion rotationOf(const QObject* object, const char* property);

// A node's position given in scene space, in its parent's space (the scene's, for a top-level node).
QVector3D mapFromScene(const QObject* node, const QVector3D& scenePosition);
QVector3D mapToScene(const QObject* node, const QVector3D& localPosition);

// The eight corners of a model's local bounds, carried through its scene transform.
std::array<QVector3D, 8> sceneCornersOf(const QObject* model);

// A model's box in scene space: its local bounds carried through its scene transform.
struct Box {
    QVector3D centre;
    QVector3D size;
};
Box sceneBoxOf(const QObject* model);

} // namespace pneumora::room
