#include "VentilatorLocales.h"

namespace pneumora {

LocaleInfoList VentilatorLocaleInfos() {
    static const char* const table[][2] = {
        {"en", "English"},      {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
        {"el", "Greek"},        {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},
        {"hr", "Croatian"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"},
        {"ja", "Japanese"},     {"ko", "Korean"},     {"nl", "Dutch"},      {"no", "Norwegian"},
        {"pl", "Polish"},       {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
        {"sk", "Slovak"},       {"sr", "Serbian"},    {"sv", "Swedish"},    {"tr", "Turkish"},
        {"zh-Hans", "Chinese"},
    };
    LocaleInfoList infos;
    for (const auto& row : table) {
        infos.push_back({QString::fromLatin1(row[0]), QString::fromLatin1(row[1])});
    }
    return infos;
}

} // namespace pneumora
