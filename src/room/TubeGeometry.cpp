/*
 * Turns a list of QVariant points into a tube mesh and loads it into this geometry. The setters
 * store a value, signal it and rebuild the whole mesh, so setting several properties in turn
 * builds it several times.
 */
#include "TubeGeometry.h"

#include "MeshBuilder.h"

#include <QVector3D>

namespace pneumora {

TubeGeometry::TubeGeometry(QQuick3DObject* parent)
    : QQuick3DGeometry(parent) {}

// Unlike the other setters this one makes no comparison, so an equal path also signals and
// rebuilds.
void TubeGeometry::setPath(const QVariantList& path) {
    m_Path = path;
    Q_EMIT pathChanged();
    rebuild();
}

void TubeGeometry::setRadius(float radius) {
    if (radius != m_Radius) {
        m_Radius = radius;
        Q_EMIT radiusChanged();
        rebuild();
    }
}

void TubeGeometry::setSides(int sides) {
    if (sides != m_Sides) {
        m_Sides = sides;
        Q_EMIT sidesChanged();
        rebuild();
    }
}

void TubeGeometry::setSamplesPerSpan(int samples) {
    if (samples != m_SamplesPerSpan) {
        m_SamplesPerSpan = samples;
        Q_EMIT samplesPerSpanChanged();
        rebuild();
    }
}

void TubeGeometry::rebuild() {
    std::vector<QVector3D> points;
    for (const QVariant& point : m_Path) {
        // A value that does not convert to QVector3D becomes the origin and is not skipped.
        points.push_back(point.value<QVector3D>());
    }
    room::tube(points, m_Radius, m_Sides, m_SamplesPerSpan).applyTo(*this);
}

} // namespace pneumora
