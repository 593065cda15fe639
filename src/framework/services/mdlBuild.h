#pragma once

#include "XmlSerializableData.h"
#include "mdlAppVersion.h"

#include <QList>
#include <QString>

namespace pneumora {

// The application's build record: its versions, the newest first.
class mdlBuild : public XmlSerializableData<mdlBuild> {
public:
    int xmlVersion = 1;
    QList<mdlAppVersion> versions;
    QString releaseNotes;

    // The newest version, or null when there is none.
    const mdlAppVersion* CurrentVersion() const { return versions.isEmpty() ? nullptr : &versions.first(); }

    void PreSerialize() override;
    void PostDeserialize() override;
    void WriteXml(QXmlStreamWriter& writer) const;
    void ReadXml(QXmlStreamReader& reader);
};

} // namespace pneumora
