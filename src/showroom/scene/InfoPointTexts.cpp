/*
 * Turns CSV text into the pages of info points. The parser walks the text once, character by
 * character, and the page builder takes each record's position in the result as the point's id.
 * The import step replaces the stored pages and then emits the signal that tells QML to read the
 * page count again.
 */
#include "InfoPointTexts.h"

namespace pneumora {

QList<QStringList> ParseCsv(const QString& text) {
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // Set by an opening quote as well as by text, so an empty quoted field at the very end still
    // counts. Once it is set, a further quote is plain text, as in 5" wide.
    bool fieldStarted = false;
    const auto endField = [&] {
        record.append(field);
        field.clear();
        fieldStarted = false;
    };
    const auto endRecord = [&] {
        endField();
        records.append(record);
        record.clear();
    };
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar c = text[index];
        if (quoted) {
            if (c == QLatin1Char('"') && index + 1 < text.size() && text[index + 1] == QLatin1Char('"')) {
                field.append(c);
                ++index;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field.append(c);
            }
        } else if (c == QLatin1Char('"') && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == QLatin1Char(',')) {
            endField();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && index + 1 < text.size() && text[index + 1] == QLatin1Char('\n')) {
                ++index;
            }
            endRecord();
        } else {
            field.append(c);
            fieldStarted = true;
        }
    }
    // Picks up a last record without a line break; after a closing line break all three tests fail
    // and no blank record is added.
    if (fieldStarted || !field.isEmpty() || !record.isEmpty()) {
        endRecord();
    }
    return records;
}

QList<mdlInfoPointsText> InfoPointTextsFromCsv(const QString& text) {
    QList<mdlInfoPointsText> pages;
    const QList<QStringList> records = ParseCsv(text);
    for (qsizetype row = 1; row < records.size(); ++row) {
        const QStringList& fields = records[row];
        // A skipped record still uses up its row number, so the ids of later points do not shift.
        if (fields.size() < 3) {
            continue;
        }
        QStringList bodies;
        // "A<break><break>B" gives two pages, A with SubId 0 and B with SubId 1.
        for (const QString& piece : fields[2].split(QStringLiteral("<break>"))) {
            if (!piece.isEmpty()) {
                bodies.append(piece);
            }
        }
        if (bodies.isEmpty()) {
            bodies.append(QString());
        }
        for (qsizetype page = 0; page < bodies.size(); ++page) {
            pages.append({static_cast<int>(row), static_cast<int>(page), fields[1], bodies[page]});
        }
    }
    return pages;
}

void mdlVentilatorInfoPoints::Import(const QString& csvText) {
    if (csvSource.isEmpty()) {
        return;
    }
    infoPointText = InfoPointTextsFromCsv(csvText);
    Q_EMIT imported();
}

} // namespace pneumora
