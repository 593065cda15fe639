/*
 * Formats a version as text and carries it to and from XML. Enums travel as key names and the date
 * as the text in dateString, so PreSerialize must refresh that text before WriteXml, and
 * PostDeserialize rebuilds date once ReadXml has filled the fields. ReadXml takes the elements in
 * whatever order they come, through nested ReadChildren calls.
 */
#include "mdlAppVersion.h"

#include <QMetaEnum>

namespace pneumora {
namespace {

template <typename TEnum> QString EnumKey(TEnum value) {
    return QString::fromLatin1(QMetaEnum::fromType<TEnum>().valueToKey(static_cast<int>(value)));
}

// A key that the enum does not have yields fallback, so an unknown name in the XML does not fail
// the read.
template <typename TEnum> TEnum EnumValue(const QString& key, TEnum fallback) {
    bool found = false;
    const int value = QMetaEnum::fromType<TEnum>().keyToValue(key.toLatin1().constData(), &found);
    return found ? static_cast<TEnum>(value) : fallback;
}

} // namespace

QString mdlAppVersion::ToString() {
    // Formatting also refreshes dateString, which is why this method is not const. An invalid date
    // leaves the text as it was.
    if (date.isValid()) {
        dateString = date.toString(kDateFormat);
    }
    const QString buildPart = buildType == mdlBuildType::Release
                                  ? QString()
                                  : QStringLiteral("(%1 %2)").arg(EnumKey(buildType)).arg(Build);
    return QStringLiteral("%1.%2.%3 %4").arg(Major).arg(Minor).arg(Patch).arg(buildPart);
}

void mdlAppVersion::PreSerialize() {
    XmlSerializableData::PreSerialize();
    dateString = date.toString(kDateFormat);
}

void mdlAppVersion::PostDeserialize() {
    XmlSerializableData::PostDeserialize();
    // The format stops at minutes, so seconds are lost in a round trip: 09:05:30 is written as
    // 09_05 and comes back as 09:05:00. Text that does not match the format gives an invalid date.
    date = QDateTime::fromString(dateString, kDateFormat);
}

void mdlAppVersion::WriteXml(QXmlStreamWriter& writer) const {
    writer.writeStartElement(QStringLiteral("mdlAppVersion"));
    writer.writeTextElement(QStringLiteral("Major"), QString::number(Major));
    writer.writeTextElement(QStringLiteral("Minor"), QString::number(Minor));
    writer.writeTextElement(QStringLiteral("Patch"), QString::number(Patch));
    writer.writeTextElement(QStringLiteral("buildType"), EnumKey(buildType));
    writer.writeTextElement(QStringLiteral("Build"), QString::number(Build));
    writer.writeTextElement(QStringLiteral("dateString"), dateString);
    writer.writeStartElement(QStringLiteral("notes"));
    for (const auto& note : notes) {
        writer.writeStartElement(QStringLiteral("Note"));
        writer.writeTextElement(QStringLiteral("category"), EnumKey(note.category));
        writer.writeTextElement(QStringLiteral("description"), note.description);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
}

void mdlAppVersion::ReadXml(QXmlStreamReader& reader) {
    // readElementText leaves the reader on the element's end tag, from where the loop in
    // ReadChildren goes on to the next sibling. A branch that returns true must have consumed its
    // element; false makes ReadChildren skip it.
    ReadChildren(reader, [&](const QString& name) {
        if (name == QLatin1String("Major")) {
            // toInt gives 0 for text that is not a number.
            Major = reader.readElementText().toInt();
        } else if (name == QLatin1String("Minor")) {
            Minor = reader.readElementText().toInt();
        } else if (name == QLatin1String("Patch")) {
            Patch = reader.readElementText().toInt();
        } else if (name == QLatin1String("buildType")) {
            buildType = EnumValue(reader.readElementText(), mdlBuildType::Development);
        } else if (name == QLatin1String("Build")) {
            Build = reader.readElementText().toInt();
        } else if (name == QLatin1String("dateString")) {
            dateString = reader.readElementText();
        } else if (name == QLatin1String("notes")) {
            ReadChildren(reader, [&](const QString& noteName) {
                if (noteName != QLatin1String("Note")) {
                    return false;
                }
                Note note;
                ReadChildren(reader, [&](const QString& field) {
                    if (field == QLatin1String("category")) {
                        note.category = EnumValue(reader.readElementText(), Note::Category::General);
                    } else if (field == QLatin1String("description")) {
                        note.description = reader.readElementText();
                    } else {
                        return false;
                    }
                    return true;
                });
                // Notes are added to what the list holds, so the record must start empty; FromXML
                // and mdlBuild::ReadXml both read into a fresh one.
                notes.append(note);
                return true;
            });
        } else {
            return false;
        }
        return true;
    });
}

} // namespace pneumora
