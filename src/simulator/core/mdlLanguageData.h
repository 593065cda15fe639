#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace pneumora {

// One language of the ventilator screen: one translation per line, the line being the text's id.
// A translation writes a line break as backslash + n; it becomes a line feed when handed out.
class mdlLanguageData {
public:
    // The text a table is imported from: its name becomes the language code.
    struct SourceText {
        QString name;
        QString text;
    };

    QString LanguageCode;
    QStringList TranslationList;
    std::optional<SourceText> SourceTextResource;

    // Imports the source text: the lines split at line feeds, a first line that is empty after trimming
    // dropped (the ids then count from the second line). Without a source nothing happens.
    void LoadSourceFile();

    // The translation of id, or none for an id outside the table (negative ones included).
    std::optional<QString> Translation(int id) const;

    static mdlLanguageData FromText(const QString& code, const QString& text);
};

// The table packaged with the application ("DefaultLanguage", English), answering when no simulator is
// loaded. It is loaded on first use and never remapped.
class mdlDefaultTranslation {
public:
    // The text of id, or the empty text when the id lies outside the table.
    static QString GetTranslatedText(int id);
    static const mdlLanguageData* LoadDefaultLanguage();
};

} // namespace pneumora
