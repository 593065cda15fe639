#pragma once

#include <QString>

namespace pneumora {

// A data asset naming one source of the application's localization: the content address of the string
// table that a language is built from. It has no behaviour, and nothing loads it.
struct mdlLocalizationSourceData {
    QString LanguageSourceAsset;
};

} // namespace pneumora
