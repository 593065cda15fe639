/*
 * Builds the short version text from the first version of the record, with the patch number only
 * when it is not zero, and with a tag and build number for the types other than Release.
 */
#include "mdlBuildData.h"

namespace pneumora {
namespace {

QString BuildTypeTag(mdlBuildType buildType) {
    switch (buildType) {
    case mdlBuildType::Development:
        return QStringLiteral("Dev");
    case mdlBuildType::Beta:
        return QStringLiteral("Beta");
    case mdlBuildType::Alpha:
        return QStringLiteral("Alpha");
    case mdlBuildType::Release_Candidate:
        return QStringLiteral("RC");
    case mdlBuildType::Release:
        // Release ends in the empty string, which makes GetBuildVersionString leave out the build
        // number as well.
        break;
    }
    return QString();
}

} // namespace

QString mdlBuildData::GetBuildVersionString() const {
    const auto* version = build.CurrentVersion();
    if (version == nullptr) {
        return QString();
    }
    QString text = QStringLiteral("%1.%2").arg(version->Major).arg(version->Minor);
    if (version->Patch != 0) {
        text += QStringLiteral(".%1").arg(version->Patch);
    }
    text += QLatin1Char(' ');
    if (const QString tag = BuildTypeTag(version->buildType); !tag.isEmpty()) {
        text += tag + QString::number(version->Build);
    }
    return text;
}

} // namespace pneumora
