#pragma once

#include <QQuick3DGeometry>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A closed cylinder along y, centred on its node, in metres: poles, stems, axles, knobs and ports. Its
// own mesh rather than the built-in one, so that a small or far part takes only the sides it needs.
class CylinderGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(float length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(int sides READ sides WRITE setSides NOTIFY sidesChanged)

public:
    explicit CylinderGeometry(QQuick3DObject* parent = nullptr);

    float radius() const { return m_Radius; }
    void setRadius(float radius);
    float length() const { return m_Length; }
    void setLength(float length);
    int sides() const { return m_Sides; }
    void setSides(int sides);

Q_SIGNALS:
    void radiusChanged();
    void lengthChanged();
    void sidesChanged();

private:
    void rebuild();

    float m_Radius = 0.01F;
    float m_Length = 0.1F;
    int m_Sides = 24;
};

} // namespace pneumora
