#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

namespace pneumora {

// Entry ids of the application's string table: one per key, shared by every language.
using TranslationMappings = QHash<QString, qint64>;
using Translations = QHash<qint64, QString>;

// One language's texts of the application. The key-to-id map is one object shared by the tables of
// all languages, since all of them have the same keys.
class TranslationsWrapper {
public:
    TranslationsWrapper(std::shared_ptr<const Translations> translations,
                        std::shared_ptr<const TranslationMappings> mappings)
        : m_Translations(std::move(translations))
        , m_Mappings(std::move(mappings)) {}

    // The text of a key, or none when the key or its entry is missing.
    std::optional<QString> Get(const QString& key) const;

    const Translations& TranslationsTable() const { return *m_Translations; }
    const TranslationMappings& Mappings() const { return *m_Mappings; }

private:
    std::shared_ptr<const Translations> m_Translations;
    std::shared_ptr<const TranslationMappings> m_Mappings;
};

using TranslationsWrapperPointer = std::shared_ptr<const TranslationsWrapper>;

} // namespace pneumora
