#pragma once

#include "mdlLanguageData.h"

#include <QString>
#include <memory>
#include <nlohmann/json.hpp>

namespace platform {
class AssetLoad;
} // namespace platform

namespace pneumora {

// A language of the ventilator screen as content holds it: {"LanguageCode": "de", "TranslationList": [...]},
// one text per id. A list that is not of that shape is logged with its file and field and gives none.
std::shared_ptr<const mdlLanguageData> languageDataFromJson(const nlohmann::ordered_json& json,
                                                            const QString& address);
std::shared_ptr<const mdlLanguageData> languageDataFromAsset(const platform::AssetLoad& asset);

} // namespace pneumora
