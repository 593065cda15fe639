#pragma once

#include "Note.h"
#include "XmlSerializableData.h"
#include "mdlBuildType.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace pneumora {

// One released or built version of the application.
class mdlAppVersion : public XmlSerializableData<mdlAppVersion> {
public:
    static inline const QString kDateFormat = QStringLiteral("yyyy_MM_dd__HH_mm");

    int Major = 0;
    int Minor = 0;
    int Patch = 0;
    mdlBuildType buildType = mdlBuildType::Development;
    int Build = 0;
    QDateTime date;
    QString dateString;
    QList<Note> notes;

    // The long form: "2.1.0 (Beta 17)"; a release has no build part and ends with a blank.
    QString ToString();

    void PreSerialize() override;
    void PostDeserialize() override;
    void WriteXml(QXmlStreamWriter& writer) const;
    void ReadXml(QXmlStreamReader& reader);
};

} // namespace pneumora
