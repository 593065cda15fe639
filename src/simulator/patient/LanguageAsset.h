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
// one text per id. A list that is not of that shape, or whose length differs from the screen's id list (the
// packaged default table), is logged with its file and field and gives none.
std::shared_ptr<const mdlLanguageData> languageDataFromJson(const nlohmann::ordered_json& json,
                                                            const QString& address);
std::shared_ptr<const mdlLanguageData> languageDataFromAsset(const platform::AssetLoad& asset);
// The packaged English table, shown in place of a refused one.
std::shared_ptr<const mdlLanguageData> englishFallback();

} // namespace pneumora
