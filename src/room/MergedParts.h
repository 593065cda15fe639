#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuick3DGeometry>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// One merged mesh: the triangles of every gathered part drawn with the same material, in the root's space.
class MergedMesh : public QQuick3DGeometry {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* material READ material CONSTANT)

public:
    MergedMesh(QObject* material, QQuick3DObject* parent);
    QObject* material() const { return m_Material; }

private:
    QObject* m_Material;
};

// Draws the still parts under `root` as one model per material while `active`, instead of one model per
// part: from afar, each draw's set-up costs far more than its few triangles. The parts gathered are the
// visible models with a generated geometry and a material without textures, outside `keep` (the screen,
// anything that moves or changes colour); they are hidden while merged and shown again when `active`
// goes off, so the close views keep the separate parts as they were. QML draws `meshes`, one model
// each, directly under `root`.
class MergedParts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QList<QObject*> keep READ keep WRITE setKeep NOTIFY keepChanged)
    Q_PROPERTY(QList<QObject*> meshes READ meshes NOTIFY meshesChanged)

public:
    explicit MergedParts(QObject* parent = nullptr);
    ~MergedParts() override;

    QObject* root() const { return m_Root; }
    void setRoot(QObject* root);
    bool active() const { return m_Active; }
    void setActive(bool active);
    QList<QObject*> keep() const { return m_Keep; }
    void setKeep(const QList<QObject*>& keep);
    QList<QObject*> meshes() const { return m_Meshes; }

Q_SIGNALS:
    void rootChanged();
    void activeChanged();
    void keepChanged();
    void meshesChanged();

private:
    // Merged once the bindings that `active` sets off (the parts' own coarse meshes) have all run.
    void scheduleUpdate();
    void update();
    void merge();
    void unmerge();

    QObject* m_Root = nullptr;
    bool m_Active = false;
    bool m_Scheduled = false;
    QList<QObject*> m_Keep;
    QList<QObject*> m_Meshes;
    QList<QPointer<QObject>> m_Hidden;
};

} // namespace pneumora
