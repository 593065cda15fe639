#pragma once

#include "mdlLanguageData.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class ContentFolder;
} // namespace platform

namespace pneumora {

// The ventilator screen's languages as the content holds them ("languages/ventilator/languages.json"):
// every language code with the address of its table. Codes without a table of their own name the
// English one, so every code the language preferences offer finds a table.
class VentilatorLanguageCatalog {
public:
    struct Entry {
        QString languageCode;
        QString table; // content address
    };

    static QString address() { return QStringLiteral("languages/ventilator/languages.json"); }

    // Reads the list; a missing or malformed list is logged with its file and field and gives none.
    static VentilatorLanguageCatalog read(const platform::ContentFolder& content);

    const std::vector<Entry>& entries() const { return entries_; }
    // The first entry whose code equals code, letter case aside.
    const Entry* find(const QString& code) const;
    // The table of an entry, its code the entry's; none when the table cannot be read.
    std::shared_ptr<const mdlLanguageData> load(const Entry& entry) const;

private:
    QString root_; // the content folder the list came from
    std::vector<Entry> entries_;
};

} // namespace pneumora
