/*
 * Paints a square RGBA texture on the CPU, one flat colour whose alpha fades from the centre.
 * Construction and each real change of strength or colour repaint all the pixels through opacityAt
 * and hand them to Qt Quick 3D.
 */
#include "SoftShadowTexture.h"

#include <QByteArray>
#include <QSize>
#include <algorithm>
#include <cmath>

namespace pneumora {

namespace {
constexpr int Side = 128;
}

SoftShadowTexture::SoftShadowTexture(QQuick3DObject* parent)
    : QQuick3DTextureData(parent) {
    rebuild();
}

void SoftShadowTexture::setStrength(float strength) {
    if (strength != m_Strength) {
        m_Strength = strength;
        Q_EMIT strengthChanged();
        rebuild();
    }
}

void SoftShadowTexture::setColor(const QColor& color) {
    if (color != m_Color) {
        m_Color = color;
        Q_EMIT strengthChanged();
        rebuild();
    }
}

// The falloff is a smoothstep of one minus the distance from the centre, so it flattens out at
// both ends. With strength 0.55, the point (0.75, 0.5) has distance 0.5 and gets 0.275. The
// corners lie beyond distance 1 and are capped to zero.
float SoftShadowTexture::opacityAt(float u, float v, float strength) {
    const float x = u * 2.0F - 1.0F;
    const float y = v * 2.0F - 1.0F;
    const float distance = std::min(1.0F, std::sqrt(x * x + y * y));
    const float falloff = 1.0F - distance;
    return std::clamp(strength, 0.0F, 1.0F) * falloff * falloff * (3.0F - 2.0F * falloff);
}

void SoftShadowTexture::rebuild() {
    QByteArray pixels(Side * Side * 4, Qt::Uninitialized);
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            // Half a texel is added to sample at texel centres, which keeps the spot symmetric.
            const float opacity = opacityAt((static_cast<float>(column) + 0.5F) / Side,
                                            (static_cast<float>(row) + 0.5F) / Side, m_Strength);
            char* pixel = pixels.data() + (row * Side + column) * 4;
            pixel[0] = static_cast<char>(m_Color.red());
            pixel[1] = static_cast<char>(m_Color.green());
            pixel[2] = static_cast<char>(m_Color.blue());
            pixel[3] = static_cast<char>(std::lround(opacity * 255.0F));
        }
    }
    setSize(QSize(Side, Side));
    setFormat(QQuick3DTextureData::RGBA8);
    setHasTransparency(true);
    setTextureData(pixels);
}

} // namespace pneumora
