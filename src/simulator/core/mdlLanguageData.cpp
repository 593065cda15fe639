/*
 * Turns a text with one translation per line into a list indexed by text id, and serves the
 * packaged default table from it. FromText stores the source and imports it, and Translation then
 * answers lookups.
 */
#include "mdlLanguageData.h"

#include <QDebug>
#include <QFile>

namespace pneumora {

void mdlLanguageData::LoadSourceFile() {
    if (!SourceTextResource) {
        return;
    }
    qInfo().noquote() << "Imported language data: " + SourceTextResource->name;
    TranslationList = SourceTextResource->text.split(QLatin1Char('\n'));
    // With the text "\nStart\nStop" the empty first entry goes and id 0 is "Start". Only one line
    // is dropped, and later empty lines stay because they hold their id's place.
    if (!TranslationList.isEmpty() && TranslationList.front().trimmed().isEmpty()) {
        TranslationList.removeFirst();
    }
    LanguageCode = SourceTextResource->name;
}

std::optional<QString> mdlLanguageData::Translation(int id) const {
    // A negative id would index before the table: it is not found, like one past its end.
    if (id < 0 || id >= TranslationList.size()) {
        return std::nullopt;
    }
    // Works on a copy, so the table keeps the two-character form.
    QString text = TranslationList.at(id);
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return text;
}

mdlLanguageData mdlLanguageData::FromText(const QString& code, const QString& text) {
    mdlLanguageData data;
    data.SourceTextResource = SourceText{code, text};
    data.LoadSourceFile();
    return data;
}

const mdlLanguageData* mdlDefaultTranslation::LoadDefaultLanguage() {
    // The result of the first call is kept, a failed open included: the file is not tried again in
    // this process.
    static const std::optional<mdlLanguageData> table = []() -> std::optional<mdlLanguageData> {
        QFile file(QStringLiteral(":/Pneumora/Simulator/Core/DefaultLanguage.txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << "The default ventilator-screen language is missing";
            return std::nullopt;
        }
        return mdlLanguageData::FromText(QStringLiteral("DefaultLanguage"),
                                         QString::fromUtf8(file.readAll()));
    }();
    return table ? &*table : nullptr;
}

QString mdlDefaultTranslation::GetTranslatedText(int id) {
    const mdlLanguageData* table = LoadDefaultLanguage();
    return table == nullptr ? QString() : table->Translation(id).value_or(QString());
}

} // namespace pneumora
