#include "ShaderHarvest.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick3D/private/qquick3dobject_p.h>
#include <QtQuick3D/private/qquick3dscenerenderer_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>
#include <QtQuick3DRuntimeRender/private/qssglayerrenderdata_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrenderableobjects_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrendercontextcore_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrenderer_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrenderlayer_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrendershadercache_p.h>
#include <QtQuick3DUtils/private/qqsbcollection_p.h>
#include <QtShaderTools/private/qshaderbaker_p.h>

namespace pneumora::shaderbake {

namespace {

// The OpenGL shading languages that the application may draw with on any machine, not only this one's:
// those of OpenGL ES 3.0 and OpenGL 3.1, which the 3D renderer also generates for itself, the second
// also on desktop drivers of a later version or a core profile. Other graphics backends' languages
// would only weigh on every start (with them, the screen held 12 MB more), and the application hands
// the collection over only to OpenGL.
void bakeForOpenGl(QShaderBaker* baker, QRhi*) {
    baker->setGeneratedShaders({
        {QShader::GlslShader, QShaderVersion(300, QShaderVersion::GlslEs)},
        {QShader::GlslShader, QShaderVersion(140)},
    });
    baker->setGeneratedShaderVariants({QShader::StandardShader});
}

void findViews(QQuickItem* item, QList<QQuick3DViewport*>& views) {
    if (auto* view = qobject_cast<QQuick3DViewport*>(item)) {
        views.append(view);
    }
    for (QQuickItem* child : item->childItems()) {
        findViews(child, views);
    }
}

// The renderer keeps each view's layer to itself. Explicit instantiation may name private members, and
// these friends hand out a pointer to the view's renderer accessor and to the renderer's layer.
template <typename Tag, typename Tag::type Member> struct Reach {
    friend typename Tag::type reach(Tag) { return Member; }
};
struct ViewRenderer {
    using type = QQuick3DSceneRenderer* (QQuick3DViewport::*)() const;
    friend type reach(ViewRenderer);
};
struct RendererLayer {
    using type = QSSGRenderLayer* QQuick3DSceneRenderer::*;
    friend type reach(RendererLayer);
};
template struct Reach<ViewRenderer, &QQuick3DViewport::getRenderer>;
template struct Reach<RendererLayer, &QQuick3DSceneRenderer::m_layer>;

QSSGRenderLayer* layerOf(const QQuick3DViewport* view) {
    QQuick3DSceneRenderer* renderer = (view->*reach(ViewRenderer{}))();
    return renderer != nullptr ? renderer->*reach(RendererLayer{}) : nullptr;
}

QMap<QByteArray, bool> featureDefines(const QSSGShaderFeatures& features) {
    QMap<QByteArray, bool> defines;
    for (quint32 i = 0; i < QSSGShaderFeatures::Count; ++i) {
        const QSSGShaderFeatures::Feature feature = QSSGShaderFeatures::fromIndex(i);
        defines.insert(QByteArray(QSSGShaderFeatures::asDefineString(feature)), features.isSet(feature));
    }
    return defines;
}

} // namespace

void ShaderHarvest::collect(QQuickWindow& window) {
    QSSGRenderContextInterface* context = QSSGRenderContextInterface::renderContextForWindow(window);
    if (context == nullptr) {
        return;
    }
    QList<QQuick3DViewport*> views;
    findViews(window.contentItem(), views);
    const QSSGRef<QSSGShaderCache> cache(new QSSGShaderCache(context->rhiContext(), &bakeForOpenGl));
    for (QQuick3DViewport* view : std::as_const(views)) {
        if (QSSGRenderLayer* layer = layerOf(view)) {
            // The scene is prepared again here, since what the last frame prepared is already let go.
            context->beginFrame(layer);
            context->prepareLayerForRender(*layer);
            if (layer->renderData != nullptr) {
                collectLayer(*context, cache, *layer->renderData);
            }
            context->endFrame(layer);
        }
    }
}

void ShaderHarvest::collectLayer(QSSGRenderContextInterface& context, const QSSGRef<QSSGShaderCache>& cache,
                                 QSSGLayerRenderData& data) {
    const QSSGShaderFeatures features = data.features;
    for (const auto* list : {&data.opaqueObjects, &data.transparentObjects, &data.screenTextureObjects}) {
        for (const QSSGRenderableObjectHandle& handle : *list) {
            if (!handle.obj->renderableFlags.isDefaultMaterialMeshSubset()) {
                continue;
            }
            QByteArray key;
            const QSSGRef<QSSGRhiShaderPipeline> pipeline = QSSGRenderer::generateRhiShaderPipelineImpl(
                static_cast<QSSGSubsetRenderable&>(*handle.obj), context.shaderLibraryManager(), cache,
                context.shaderProgramGenerator(), context.renderer()->defaultMaterialShaderKeyProperties(),
                features, key);
            if (pipeline.isNull() || pipeline->vertexStage() == nullptr ||
                pipeline->fragmentStage() == nullptr) {
                continue;
            }
            entries_.insert(QSSGShaderCacheKey::generateHashCode(key, features),
                            {key, featureDefines(features), pipeline->vertexStage()->shader(),
                             pipeline->fragmentStage()->shader()});
        }
    }
}

bool ShaderHarvest::write(const QString& path) const {
    QQsbCollection collection(path);
    if (!collection.map(QQsbCollection::Write)) {
        return false;
    }
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        collection.addQsbEntry(it->key, it->features, it->vertex, it->fragment, it.key());
    }
    collection.unmap();
    return true;
}

} // namespace pneumora::shaderbake
