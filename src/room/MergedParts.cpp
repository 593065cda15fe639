/*
 * Replaces many small models under a root by a few meshes, one for each group of parts whose
 * materials draw alike. Changes of root, active state or kept parts queue one update, which first
 * undoes the old merge and then, if active, gathers the parts, groups them by material key, joins
 * their vertices in the root's space and hides the originals. m_Hidden and m_Meshes record what a
 * merge did, and unmerge relies on them to put everything back.
 */
#include "MergedParts.h"

#include <QDebug>
#include <QMatrix4x4>
#include <QMetaProperty>
#include <QQmlListReference>
#include <QVector3D>
#include <QtQuick3D/QQuick3DObject>
#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace pneumora {

namespace {

// The layout every generated mesh of the room hands over (MeshBuilder): position, normal, texture
// coordinate as floats, 32-bit indices. A part in any other layout stays a model of its own.
constexpr int kStride = 8 * sizeof(float);

// Accepts a mesh only if append can read its bytes as they stand: the stride, the offsets and the
// index type are taken for granted there.
bool hasRoomLayout(const QQuick3DGeometry& geometry) {
    if (geometry.stride() != kStride ||
        geometry.primitiveType() != QQuick3DGeometry::PrimitiveType::Triangles) {
        return false;
    }
    // Index, position and normal each add 1 when they are right and take off 10 when wrong, so
    // only all three right give 3. A 16-bit index beside a right position and normal gives 2 - 10
    // = -8. Other attributes do not count.
    int matched = 0;
    for (int index = 0; index < geometry.attributeCount(); ++index) {
        const auto attribute = geometry.attribute(index);
        using A = QQuick3DGeometry::Attribute;
        if (attribute.semantic == A::IndexSemantic) {
            matched += attribute.componentType == A::U32Type ? 1 : -10;
        } else if (attribute.semantic == A::PositionSemantic) {
            matched += attribute.offset == 0 ? 1 : -10;
        } else if (attribute.semantic == A::NormalSemantic) {
            matched += attribute.offset == 3 * sizeof(float) ? 1 : -10;
        }
    }
    return matched == 3 && !geometry.indexData().isEmpty();
}

// Materials that draw alike share a key: the same type and the same settings, and no texture (a texture
// is most often a live one, as the screen's). Empty when the material cannot be shared.
QString materialKey(const QObject* material) {
    // The key is text: the class name, then each setting's name and value in the meta-object's
    // fixed order, so equal settings give equal keys. Names and values of the scene object's own
    // properties stay out and do not split a group.
    QString key;
    QDebug out(&key);
    out << material->metaObject()->className();
    const QMetaObject* meta = material->metaObject();
    // The material's own settings: those after the scene object's (parent, children, states).
    for (int index = QQuick3DObject::staticMetaObject.propertyCount(); index < meta->propertyCount();
         ++index) {
        const QMetaProperty property = meta->property(index);
        const QVariant value = property.read(material);
        // An object-valued setting that is set, such as a texture, rules the material out; an
        // unset one says nothing and is left out of the key.
        if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
            if (value.value<QObject*>() != nullptr) {
                return {};
            }
            continue;
        }
        out << property.name() << value;
    }
    return key;
}

// Plain pointers without ownership, used only within one merge call.
struct Part {
    QObject* model;
    QQuick3DGeometry* geometry;
    QObject* material;
};

bool isModel(const QObject* object) {
    return object->inherits("QQuick3DModel");
}

// A model that draws exactly as a piece of a merged mesh would: defaults for shadows and opacity, one
// material without textures, a generated mesh.
bool mergeable(QObject* model, Part& part) {
    // One merged model stands for all its parts, so a part with its own shadow, opacity or
    // instancing settings could not keep them.
    if (!model->property("castsShadows").toBool() || !model->property("receivesShadows").toBool() ||
        model->property("opacity").toReal() < 1.0 ||
        model->property("instancing").value<QObject*>() != nullptr) {
        return false;
    }
    auto* geometry = qobject_cast<QQuick3DGeometry*>(model->property("geometry").value<QObject*>());
    QQmlListReference materials(model, "materials");
    // A merged mesh's own model (one not yet gone after a change of `keep`) is never merged again.
    if (geometry == nullptr || qobject_cast<MergedMesh*>(geometry) != nullptr || !hasRoomLayout(*geometry) ||
        materials.count() != 1 || materials.at(0) == nullptr) {
        return false;
    }
    part = {model, geometry, materials.at(0)};
    return true;
}

// Walks the tree below the node, not the node itself. A kept, hidden or see-through child is
// passed over with its whole subtree, as visibility and opacity carry down to its children. A
// model that cannot be merged is still searched for parts below it.
void gather(QQuick3DObject* node, const QList<QObject*>& keep, std::vector<Part>& parts) {
    for (QQuick3DObject* child : node->childItems()) {
        if (keep.contains(child) || !child->property("visible").toBool() ||
            child->property("opacity").toReal() < 1.0) {
            continue;
        }
        Part part{};
        if (isModel(child) && mergeable(child, part)) {
            parts.push_back(part);
        }
        gather(child, keep, parts);
    }
}

// The parts' vertices carried into the root's space and their triangles after one another.
void append(const Part& part, const QMatrix4x4& toRoot, QByteArray& vertices, QByteArray& indices) {
    const QMatrix4x4 transform = toRoot * part.model->property("sceneTransform").value<QMatrix4x4>();
    // Normals need the inverse transpose of the transform: under uneven scaling the plain matrix
    // would tilt them off their surface. They are normalised again below.
    const QMatrix3x3 normalMatrix = transform.normalMatrix();
    const QByteArray source = part.geometry->vertexData();
    // Number of vertices already in the buffer, which shifts this part's indices: after 24
    // vertices, its index 5 becomes 29.
    const auto first = static_cast<std::uint32_t>(vertices.size() / kStride);
    const qsizetype start = vertices.size();
    vertices.append(source);
    // The pointer is taken after the append, which may move the buffer to new memory.
    auto* vertex = reinterpret_cast<float*>(vertices.data() + start);
    for (qsizetype count = source.size() / kStride; count > 0; --count, vertex += kStride / sizeof(float)) {
        const QVector3D position = transform.map(QVector3D(vertex[0], vertex[1], vertex[2]));
        const float* m = normalMatrix.constData(); // column-major
        QVector3D normal(m[0] * vertex[3] + m[3] * vertex[4] + m[6] * vertex[5],
                         m[1] * vertex[3] + m[4] * vertex[4] + m[7] * vertex[5],
                         m[2] * vertex[3] + m[5] * vertex[4] + m[8] * vertex[5]);
        normal.normalize();
        const float carried[6] = {position.x(), position.y(), position.z(),
                                  normal.x(),   normal.y(),   normal.z()};
        // Overwrites the first six floats of the vertex; the two texture coordinates behind them
        // stay as copied.
        std::memcpy(vertex, carried, sizeof(carried));
    }
    const QByteArray sourceIndices = part.geometry->indexData();
    const auto* in = reinterpret_cast<const std::uint32_t*>(sourceIndices.constData());
    const qsizetype count = sourceIndices.size() / qsizetype(sizeof(std::uint32_t));
    const bool mirrored = transform.determinant() < 0; // a mirror turns the triangles' faces round
    for (qsizetype index = 0; index + 2 < count; index += 3) {
        // For a mirrored part the second and third index change places, so 0, 1, 2 becomes 0, 2, 1
        // and the face still points outwards.
        const std::uint32_t triangle[3] = {first + in[index], first + in[mirrored ? index + 2 : index + 1],
                                           first + in[mirrored ? index + 1 : index + 2]};
        indices.append(reinterpret_cast<const char*>(triangle), sizeof(triangle));
    }
}

// Describes the same layout that hasRoomLayout demands; the two and append must change together.
void fill(QQuick3DGeometry& mesh, const QByteArray& vertices, const QByteArray& indices) {
    using A = QQuick3DGeometry::Attribute;
    // The box starts inside out, so the first vertex sets both corners; coordinates are taken to
    // lie within 1e9.
    QVector3D low(1e9F, 1e9F, 1e9F);
    QVector3D high = -low;
    const auto* vertex = reinterpret_cast<const float*>(vertices.constData());
    for (qsizetype count = vertices.size() / kStride; count > 0; --count, vertex += kStride / sizeof(float)) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], vertex[axis]);
            high[axis] = std::max(high[axis], vertex[axis]);
        }
    }
    mesh.setStride(kStride);
    mesh.setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    mesh.addAttribute(A::PositionSemantic, 0, A::F32Type);
    mesh.addAttribute(A::NormalSemantic, 3 * sizeof(float), A::F32Type);
    mesh.addAttribute(A::TexCoordSemantic, 6 * sizeof(float), A::F32Type);
    mesh.addAttribute(A::IndexSemantic, 0, A::U32Type);
    mesh.setVertexData(vertices);
    mesh.setIndexData(indices);
    mesh.setBounds(low, high);
}

} // namespace

MergedMesh::MergedMesh(QObject* material, QQuick3DObject* parent)
    : QQuick3DGeometry(parent)
    , m_Material(material) {}

MergedParts::MergedParts(QObject* parent)
    : QObject(parent) {}

MergedParts::~MergedParts() {
    unmerge();
}

void MergedParts::setRoot(QObject* root) {
    // The old root's parts are shown again before the new root is announced, so none stays hidden
    // there.
    if (root != m_Root) {
        unmerge();
        m_Root = root;
        Q_EMIT rootChanged();
        scheduleUpdate();
    }
}

void MergedParts::setActive(bool active) {
    if (active != m_Active) {
        m_Active = active;
        Q_EMIT activeChanged();
        if (!active) {
            unmerge(); // at once: the close view shows its full-detail parts from its first frame
        }
        scheduleUpdate();
    }
}

void MergedParts::setKeep(const QList<QObject*>& keep) {
    if (keep != m_Keep) {
        // A part that is now to be kept may be one this object has hidden, so all parts come back
        // at once rather than with the queued update.
        unmerge();
        m_Keep = keep;
        Q_EMIT keepChanged();
        scheduleUpdate();
    }
}

// Several changes in one turn of the event loop lead to a single update, which runs after all of
// them have been made.
void MergedParts::scheduleUpdate() {
    if (!m_Scheduled) {
        m_Scheduled = true;
        QMetaObject::invokeMethod(this, &MergedParts::update, Qt::QueuedConnection);
    }
}

void MergedParts::update() {
    // Cleared first, so that a change made in answer to the signals below can queue another
    // update.
    m_Scheduled = false;
    // Must come before merge: gather skips invisible models, so parts still hidden by the last
    // merge would be left out of the new one.
    unmerge();
    if (m_Active) {
        merge();
    }
}

void MergedParts::merge() {
    auto* root = qobject_cast<QQuick3DObject*>(m_Root);
    if (root == nullptr) {
        return;
    }
    std::vector<Part> parts;
    gather(root, m_Keep, parts);
    // The groups point into `parts`, which must not grow from here on.
    std::map<QString, std::vector<const Part*>> groups;
    for (const Part& part : parts) {
        const QString key = materialKey(part.material);
        // A part without a key is in no group and stays visible as its own model.
        if (!key.isEmpty()) {
            groups[key].push_back(&part);
        }
    }
    // The merged vertices are in the root's space, so a model that draws them belongs directly
    // under the root with no transform of its own.
    const QMatrix4x4 toRoot = root->property("sceneTransform").value<QMatrix4x4>().inverted();
    for (const auto& [key, group] : groups) {
        QByteArray vertices;
        QByteArray indices;
        for (const Part* part : group) {
            append(*part, toRoot, vertices, indices);
            part->model->setProperty("visible", false);
            // Remembers only the models hidden here, so unmerge does not reveal one that was
            // already invisible.
            m_Hidden.append(part->model);
        }
        // The group's materials have equal settings, so the first one serves for all. The root
        // becomes the mesh's parent.
        auto* mesh = new MergedMesh(group.front()->material, root);
        fill(*mesh, vertices, indices);
        m_Meshes.append(mesh);
    }
    // Sent once, after all the meshes are filled, so readers never see part of a merge.
    Q_EMIT meshesChanged();
}

// May be called at any time: with nothing merged it changes nothing and sends no signal.
void MergedParts::unmerge() {
    for (const QPointer<QObject>& model : std::as_const(m_Hidden)) {
        // A model may have been destroyed since it was hidden; its QPointer is then null.
        if (model != nullptr) {
            model->setProperty("visible", true);
        }
    }
    m_Hidden.clear();
    if (m_Meshes.isEmpty()) {
        return;
    }
    // The list is emptied before the signal, so whoever reads it in answer already finds no
    // meshes.
    const QList<QObject*> meshes = std::exchange(m_Meshes, {});
    Q_EMIT meshesChanged(); // the models drawing them go first
    for (QObject* mesh : meshes) {
        // Deletion waits for the event loop, so a mesh outlives the code that is still reacting to
        // the signal.
        mesh->deleteLater();
    }
}

} // namespace pneumora
