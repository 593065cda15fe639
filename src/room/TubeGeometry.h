#pragma once

#include <QQuick3DGeometry>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A round tube through a list of points (vector3d values), smoothed between them: the breathing hoses
// and cables. Open at both ends, where it goes into a port.
class TubeGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(float radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int sides READ sides WRITE setSides NOTIFY sidesChanged)
    Q_PROPERTY(int samplesPerSpan READ samplesPerSpan WRITE setSamplesPerSpan NOTIFY samplesPerSpanChanged)

public:
    explicit TubeGeometry(QQuick3DObject* parent = nullptr);

    QVariantList path() const { return m_Path; }
    void setPath(const QVariantList& path);
    float radius() const { return m_Radius; }
    void setRadius(float radius);
    int sides() const { return m_Sides; }
    void setSides(int sides);
    int samplesPerSpan() const { return m_SamplesPerSpan; }
    void setSamplesPerSpan(int samples);

Q_SIGNALS:
    void pathChanged();
    void radiusChanged();
    void sidesChanged();
    void samplesPerSpanChanged();

private:
    void rebuild();

    QVariantList m_Path;
    float m_Radius = 0.011F;
    int m_Sides = 12;
    int m_SamplesPerSpan = 8;
};

} // namespace pneumora
