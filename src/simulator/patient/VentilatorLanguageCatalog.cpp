/*
 * Reads the list of ventilator languages from the content folder and loads a language's table on
 * request. read builds the catalog and remembers the folder's root, find picks an entry by code,
 * and load opens that entry's table under the same root. Failures on the way are logged and give
 * an empty catalog or a null table, not an exception from this code.
 */
#include "VentilatorLanguageCatalog.h"

#include "ContentFolder.h"
#include "JsonReader.h"
#include "JsonText.h"

#include <QDebug>
#include <QFile>

namespace pneumora {

namespace {

std::optional<QByteArray> readFile(const platform::ContentFolder& content, const QString& address) {
    const std::optional<QString> path = content.filePath(address);
    QFile file(path.value_or(QString()));
    // An empty file is not a failure: it gives an empty byte array, while nullopt means that no
    // file could be opened.
    if (!path || !file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("Content '%1' failed to load: no such file").arg(address);
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

VentilatorLanguageCatalog VentilatorLanguageCatalog::read(const platform::ContentFolder& content) {
    VentilatorLanguageCatalog catalog;
    catalog.root_ = content.root();
    const std::optional<QByteArray> text = readFile(content, address());
    if (!text) {
        return catalog;
    }
    QString error;
    const std::optional<nlohmann::ordered_json> json = platform::parseJsonText(*text, error);
    if (!json) {
        qWarning().noquote() << QStringLiteral("Content '%1' failed to load: %2").arg(address(), error);
        return catalog;
    }
    const platform::JsonReader reader(*json, address());
    for (const platform::JsonReader& entry : reader.array("languages")) {
        Entry read{entry.text("languageCode"), entry.text("table")};
        // An entry needs both a code and a table address; one with either of them empty is left
        // out of the list.
        if (!read.languageCode.isEmpty() && !read.table.isEmpty()) {
            catalog.entries_.push_back(std::move(read));
        }
    }
    return catalog;
}

const VentilatorLanguageCatalog::Entry* VentilatorLanguageCatalog::find(const QString& code) const {
    for (const Entry& entry : entries_) {
        if (entry.languageCode.compare(code, Qt::CaseInsensitive) == 0) {
            // Points into the catalog's own vector, so the result is valid only as long as the
            // catalog is.
            return &entry;
        }
    }
    return nullptr;
}

std::shared_ptr<const mdlLanguageData> VentilatorLanguageCatalog::load(const Entry& entry) const {
    // Nothing is cached: each call reads the file again and returns a new table.
    const std::optional<QByteArray> text = readFile(platform::ContentFolder(root_), entry.table);
    if (!text) {
        return nullptr;
    }
    return std::make_shared<const mdlLanguageData>(
        mdlLanguageData::FromText(entry.languageCode, QString::fromUtf8(*text)));
}

} // namespace pneumora
