#pragma once

#include "mdlBuildData.h"

#include <QString>
#include <optional>

namespace platform {
class ContentLoader;
}

namespace pneumora {

// The editor-set data assets that the application composition root reads from the packaged content by
// name ("assets/<name>.json").

// How the 3D device models are lit.
struct RenderingSettingsAsset {
    static inline const QString kName = QStringLiteral("DefaultRenderingSettings");

    bool useIBL = false; // image-based lighting

    // Missing: a warning, and the values of a new asset.
    static RenderingSettingsAsset Load(const platform::ContentLoader& content);
};

// The registry of run-wide assets; its build record gives the version text of the application.
struct GlobalAssetsRegistryAsset {
    static inline const QString kName = QStringLiteral("GlobalAssetsRegistry");

    mdlBuildData buildData;

    // Missing: an error, and none.
    static std::optional<GlobalAssetsRegistryAsset> Load(const platform::ContentLoader& content);
};

// The address of a named asset.
QString ApplicationAssetAddress(const QString& name);

} // namespace pneumora
