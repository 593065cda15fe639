#pragma once

#include <QQuick3DGeometry>
#include <QVector4D>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A flat quad of `width` by `height` scene units centred on its node, facing +z, with texture
// coordinates over the whole picture: a panel or board in the 3D scene. `nineSlice` builds the 4 x 4
// grid whose corners keep their size (`border`, the picture's `nineSlices`) instead.
class NineSliceRenderer : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float width MEMBER m_Width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(float height MEMBER m_Height WRITE setHeight NOTIFY changed)
    Q_PROPERTY(QVector4D nineSlices MEMBER m_NineSlices NOTIFY changed)
    Q_PROPERTY(QVector4D border MEMBER m_Border NOTIFY changed)
    Q_PROPERTY(float minWidth READ minWidth NOTIFY changed)
    Q_PROPERTY(float minHeight READ minHeight NOTIFY changed)

public:
    explicit NineSliceRenderer(QQuick3DObject* parent = nullptr);

    void setWidth(float width);
    void setHeight(float height);
    float minWidth() const { return m_Border.x() + m_Border.y(); }
    float minHeight() const { return m_Border.z() + m_Border.w(); }
    // The nine-slice grid for an object of that scale; nothing builds it by itself.
    Q_INVOKABLE void UpdateMesh(float scaleX, float scaleY);

Q_SIGNALS:
    void changed();

private:
    void rebuildQuad();

    float m_Width = 1;
    float m_Height = 1;
    QVector4D m_NineSlices{0.1F, 0.1F, 0.1F, 0.1F};
    QVector4D m_Border{0.1F, 0.1F, 0.1F, 0.1F};
};

} // namespace pneumora
