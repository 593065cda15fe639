/*
 * Rebuilds the whole mesh through roundedBox() at construction and whenever a property really
 * changes. The change signal goes out before the rebuild, so a handler reads the new value while
 * the old mesh is still in place.
 */
#include "RoundedBoxGeometry.h"

#include "MeshBuilder.h"

namespace pneumora {

RoundedBoxGeometry::RoundedBoxGeometry(QQuick3DObject* parent)
    : QQuick3DGeometry(parent) {
    rebuild();
}

void RoundedBoxGeometry::setSize(const QVector3D& size) {
    if (size != m_Size) {
        m_Size = size;
        Q_EMIT sizeChanged();
        rebuild();
    }
}

void RoundedBoxGeometry::setRadius(float radius) {
    if (radius != m_Radius) {
        m_Radius = radius;
        Q_EMIT radiusChanged();
        rebuild();
    }
}

void RoundedBoxGeometry::setSegments(int segments) {
    // A count of zero or less is ignored and the last one stays.
    if (segments != m_Segments && segments > 0) {
        m_Segments = segments;
        Q_EMIT segmentsChanged();
        rebuild();
    }
}

void RoundedBoxGeometry::rebuild() {
    room::roundedBox(m_Size, m_Radius, m_Segments).applyTo(*this);
}

} // namespace pneumora
