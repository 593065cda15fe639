/*
 * Writes and reads the build record, leaving the XML of each version to mdlAppVersion. The base
 * class calls the hooks on the outer record alone, so both hooks here pass the call on to the
 * versions. The list keeps its order in both directions, and CurrentVersion relies on that order.
 */
#include "mdlBuild.h"

namespace pneumora {

void mdlBuild::PreSerialize() {
    XmlSerializableData::PreSerialize();
    // Without this pass, versions would be written with an outdated dateString.
    for (auto& version : versions) {
        version.PreSerialize();
    }
}

void mdlBuild::PostDeserialize() {
    XmlSerializableData::PostDeserialize();
    for (auto& version : versions) {
        version.PostDeserialize();
    }
}

void mdlBuild::WriteXml(QXmlStreamWriter& writer) const {
    writer.writeStartElement(QStringLiteral("mdlBuild"));
    writer.writeTextElement(QStringLiteral("xmlVersion"), QString::number(xmlVersion));
    writer.writeStartElement(QStringLiteral("versions"));
    for (const auto& version : versions) {
        version.WriteXml(writer);
    }
    writer.writeEndElement();
    writer.writeTextElement(QStringLiteral("releaseNotes"), releaseNotes);
    writer.writeEndElement();
}

void mdlBuild::ReadXml(QXmlStreamReader& reader) {
    ReadChildren(reader, [&](const QString& name) {
        if (name == QLatin1String("xmlVersion")) {
            xmlVersion = reader.readElementText().toInt();
        } else if (name == QLatin1String("versions")) {
            ReadChildren(reader, [&](const QString& versionName) {
                if (versionName != QLatin1String("mdlAppVersion")) {
                    return false;
                }
                mdlAppVersion version;
                // The reader stands on the version's start tag here, and ReadXml leaves it on the
                // matching end tag.
                version.ReadXml(reader);
                versions.append(version);
                return true;
            });
        } else if (name == QLatin1String("releaseNotes")) {
            releaseNotes = reader.readElementText();
        } else {
            return false;
        }
        return true;
    });
}

} // namespace pneumora
