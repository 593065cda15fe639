#pragma once

#include <QColor>
#include <QQuick3DTextureData>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A soft, round contact shadow: black whose opacity falls from `strength` in the middle to nothing at the
// edge, for decals under the furniture. The room's light casts no shadow maps, which cost a software
// renderer a third of its frame rate; these few decals ground the furniture for the price of one
// blended quad each.
class SoftShadowTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float strength READ strength WRITE setStrength NOTIFY strengthChanged)
    // Black for a shadow; a light colour makes the same falloff a pool of light.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY strengthChanged)

public:
    explicit SoftShadowTexture(QQuick3DObject* parent = nullptr);

    QColor color() const { return m_Color; }
    void setColor(const QColor& color);
    float strength() const { return m_Strength; }
    void setStrength(float strength);

    // The opacity at a point of the unit square (0..1 on both axes): a smooth falloff over the ellipse.
    static float opacityAt(float u, float v, float strength);

Q_SIGNALS:
    void strengthChanged();

private:
    void rebuild();

    float m_Strength = 0.55F;
    QColor m_Color = Qt::black;
};

} // namespace pneumora
