#pragma once

#include "Component.h"
#include "mdlModeInfo.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace platform {
class ContentLoader;
}

namespace pneumora {

// The scene's mode descriptions. Each asset of `modeInfoAssets` (a content address) holds one description
// under "ModeInfo" or a list under "ModeInfos"; they are read once, in list order, when the component is
// injected or when the scene's composition asks first.
class mdlModeData : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ModeData)
    Q_PROPERTY(QStringList modeInfoAssets MEMBER ModeInfoAssetsList)

public:
    using platform::Component::Component;

    QStringList ModeInfoAssetsList;
    std::vector<mdlModeInfo> ModeInfoList;

    // The first description of the mode, or none.
    const mdlModeInfo* GetModeInfo(VentModeID mode) const;
    void Load(const platform::ContentLoader& content);
    // Reads one asset's descriptions; a missing or malformed asset gives none and is logged.
    static std::vector<mdlModeInfo> ReadAsset(const nlohmann::ordered_json& asset, const QString& address);

protected:
    void inject(platform::Injector& injector) override;

private:
    bool _loaded = false;
};

} // namespace pneumora
