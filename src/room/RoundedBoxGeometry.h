#pragma once

#include <QQuick3DGeometry>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A box with rounded edges and corners, centred on its node: the device housing, the screen bezel, the
// mattress. `radius` is clamped to half the smallest side; `segments` divides each rounded quarter.
class RoundedBoxGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(float radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int segments READ segments WRITE setSegments NOTIFY segmentsChanged)

public:
    explicit RoundedBoxGeometry(QQuick3DObject* parent = nullptr);

    QVector3D size() const { return m_Size; }
    void setSize(const QVector3D& size);
    float radius() const { return m_Radius; }
    void setRadius(float radius);
    int segments() const { return m_Segments; }
    void setSegments(int segments);

Q_SIGNALS:
    void sizeChanged();
    void radiusChanged();
    void segmentsChanged();

private:
    void rebuild();

    QVector3D m_Size{1.0F, 1.0F, 1.0F};
    float m_Radius = 0.1F;
    int m_Segments = 4;
};

} // namespace pneumora
