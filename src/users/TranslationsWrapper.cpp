/*
 * Resolves a key through two hashes, first to an entry id and then to this language's text, either
 * of which may miss.
 */
#include "TranslationsWrapper.h"

namespace pneumora {

std::optional<QString> TranslationsWrapper::Get(const QString& key) const {
    const auto id = m_Mappings->constFind(key);
    if (id == m_Mappings->constEnd()) {
        return std::nullopt;
    }
    const auto text = m_Translations->constFind(*id);
    if (text == m_Translations->constEnd()) {
        return std::nullopt;
    }
    return *text;
}

} // namespace pneumora
