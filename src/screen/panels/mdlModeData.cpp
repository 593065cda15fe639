/*
 * Gathers mode descriptions from JSON assets into one flat list, with a load-once flag shared by
 * injection and direct callers, and answers lookups by scanning that list from the front.
 */
#include "mdlModeData.h"

#include "ContentLoader.h"
#include "Injector.h"

#include <QDebug>
#include <utility>

namespace pneumora {

const mdlModeInfo* mdlModeData::GetModeInfo(VentModeID mode) const {
    for (const mdlModeInfo& info : ModeInfoList) {
        if (info.VentModeID == mode) {
            // The pointer refers into ModeInfoList, so it holds only until that vector next
            // changes.
            return &info;
        }
    }
    return nullptr;
}

std::vector<mdlModeInfo> mdlModeData::ReadAsset(const nlohmann::ordered_json& asset, const QString& address) {
    std::vector<mdlModeInfo> infos;
    if (const auto one = asset.find("ModeInfo"); one != asset.end()) {
        infos.push_back(mdlModeInfo::Read(*one, address));
    }
    if (const auto list = asset.find("ModeInfos"); list != asset.end() && list->is_array()) {
        for (const auto& element : *list) {
            // An element that is not an object still adds a default description, so the asset does
            // not count as empty below.
            infos.push_back(mdlModeInfo::Read(element, address));
        }
    }
    if (infos.empty()) {
        qWarning().noquote() << QStringLiteral("Content '%1' holds no mode description").arg(address);
    }
    return infos;
}

void mdlModeData::inject(platform::Injector& injector) {
    platform::Component::inject(injector);
    if (injector.canProvide<platform::ContentLoader>()) {
        Load(injector.get<platform::ContentLoader>());
    }
}

void mdlModeData::Load(const platform::ContentLoader& content) {
    // The flag is set before reading, so the asset addresses must be in place by the first call.
    if (std::exchange(_loaded, true)) {
        return;
    }
    for (const QString& address : ModeInfoAssetsList) {
        if (const auto asset = content.readJsonNow(address)) {
            const auto infos = ReadAsset(*asset, address);
            ModeInfoList.insert(ModeInfoList.end(), infos.begin(), infos.end());
        }
    }
}

} // namespace pneumora
