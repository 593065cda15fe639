#pragma once

// The attached properties that make any scene object (a QQuickItem, later also a 3D node) take part in the
// component lifecycle:
//
//   Item { SceneObject.active: false; SceneObject.tag: "Ventilator" }
//
// `active` is the object's own flag; the object is active in the hierarchy when it and every scene-object
// ancestor are active. Changing the flag runs the components' enabled or disabled hooks down the subtree at
// once (the same value does nothing), and the layer sets the object's `visible` from it. Neither is QML's
// `visible` or `enabled`: a hidden item may be active.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace platform {

class SceneObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SceneObject is an attached type")
    QML_ATTACHED(SceneObject)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool activeInHierarchy READ isActiveInHierarchy NOTIFY activeInHierarchyChanged)
    Q_PROPERTY(QString tag READ tag WRITE setTag NOTIFY tagChanged)

public:
    explicit SceneObject(QObject* object);

    static SceneObject* qmlAttachedProperties(QObject* object);

    // The attached object of `object`; with `create` false, nullptr when it has none yet.
    static SceneObject* of(const QObject* object, bool create = true);
    // Whether `object` and its scene-object ancestors are active (an object without attached flag is active).
    static bool isActiveInHierarchy(const QObject* object);
    static void setActive(QObject* object, bool active);
    static QString tagOf(const QObject* object);

    QObject* object() const { return parent(); }

    bool isActive() const { return active_; }
    void setActive(bool active);
    bool isActiveInHierarchy() const;

    QString tag() const { return tag_; }
    void setTag(const QString& tag);

Q_SIGNALS:
    void activeChanged();
    void activeInHierarchyChanged();
    void tagChanged();

private:
    bool active_ = true;
    QString tag_;
};

} // namespace platform
