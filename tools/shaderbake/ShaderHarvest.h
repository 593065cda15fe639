#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QtGui/private/qshader_p.h>

class QQuickWindow;
class QSSGLayerRenderData;
class QSSGRenderContextInterface;
class QSSGShaderCache;
template <typename T> class QSSGRef;

namespace pneumora::shaderbake {

// Collects the material shaders that the 3D views of a window draw with, each under the key that the
// renderer looks it up by, baked for every OpenGL shading language that the application may meet
// rather than for this machine's driver only. The renderer finds them in the collection written here
// and skips generating and compiling them while the application runs. Custom materials' shaders are
// made by another part of the renderer and are not collected.
class ShaderHarvest {
public:
    // Reads the views' scenes as they are drawn now; call right after a frame.
    void collect(QQuickWindow& window);
    int size() const { return static_cast<int>(entries_.size()); }
    bool write(const QString& path) const;

private:
    // Generates the shaders of every material that the layer's last preparation draws.
    void collectLayer(QSSGRenderContextInterface& context, const QSSGRef<QSSGShaderCache>& cache,
                      QSSGLayerRenderData& data);

    struct Entry {
        QByteArray key;
        QMap<QByteArray, bool> features;
        QShader vertex;
        QShader fragment;
    };

    QHash<size_t, Entry> entries_;
};

} // namespace pneumora::shaderbake
