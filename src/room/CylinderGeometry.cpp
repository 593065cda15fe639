/*
 * Builds the mesh from radius, length and number of sides, once on construction and again after
 * each setter call that changes a value.
 */
#include "CylinderGeometry.h"

#include "MeshBuilder.h"

namespace pneumora {

CylinderGeometry::CylinderGeometry(QQuick3DObject* parent)
    : QQuick3DGeometry(parent) {
    rebuild();
}

void CylinderGeometry::setRadius(float radius) {
    if (radius != m_Radius) {
        m_Radius = radius;
        Q_EMIT radiusChanged();
        rebuild();
    }
}

void CylinderGeometry::setLength(float length) {
    if (length != m_Length) {
        m_Length = length;
        Q_EMIT lengthChanged();
        rebuild();
    }
}

// Fewer than three sides enclose no volume: such a count is ignored, without a signal, and the old
// one stays.
void CylinderGeometry::setSides(int sides) {
    if (sides != m_Sides && sides >= 3) {
        m_Sides = sides;
        Q_EMIT sidesChanged();
        rebuild();
    }
}

void CylinderGeometry::rebuild() {
    room::cylinder(m_Radius, m_Length, m_Sides).applyTo(*this);
}

} // namespace pneumora
