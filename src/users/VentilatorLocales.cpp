/*
 * Walks a fixed table of language codes and gives one entry per row, so the table alone decides
 * which languages appear and in which order.
 */
#include "VentilatorLocales.h"

#include <algorithm>

namespace pneumora {

LocaleInfoList VentilatorLocaleInfos(const LocaleInfoList& named) {
    // Code and the language's own name, as its speakers look for it in a list.
    static const char* const table[][2] = {
        {"en", "English"},       {"cs", "Čeština"},   {"da", "Dansk"},      {"de", "Deutsch"},
        {"el", "Ελληνικά"},      {"es", "Español"},   {"fi", "Suomi"},      {"fr", "Français"},
        {"hr", "Hrvatski"},      {"hu", "Magyar"},    {"id", "Indonesia"},  {"it", "Italiano"},
        {"ja", "日本語"},        {"ko", "한국어"},    {"nl", "Nederlands"}, {"no", "Norsk"},
        {"pl", "Polski"},        {"pt", "Português"}, {"ro", "Română"},     {"ru", "Русский"},
        {"sk", "Slovenčina"},    {"sr", "Српски"},    {"sv", "Svenska"},    {"tr", "Türkçe"},
        {"zh-Hans", "简体中文"},
    };
    LocaleInfoList infos;
    for (const auto& [code, ownName] : table) {
        const QString localeCode = QString::fromLatin1(code);
        // The code must match exactly, including case, and the first match with a non-empty name
        // wins. An entry with an empty name is passed over, so it cannot blank out the table's
        // name.
        const auto given = std::find_if(named.begin(), named.end(), [&localeCode](const LocaleInfo& info) {
            return info.LocaleCode == localeCode && !info.LocaleName.isEmpty();
        });
        // The table's names are UTF-8, unlike the plain ASCII codes.
        infos.push_back({localeCode, given != named.end() ? given->LocaleName : QString::fromUtf8(ownName)});
    }
    return infos;
}

} // namespace pneumora
