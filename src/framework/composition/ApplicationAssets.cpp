/*
 * Reads named JSON assets from the packaged content into plain structs. Both Load methods go
 * through readAsset, which turns a name into an address and yields nothing when the document is
 * absent, and then take the fields through a JsonReader that is given the address as well. They
 * differ in how they treat absence: the rendering settings fall back to defaults, the registry has
 * none to offer.
 */
#include "ApplicationAssets.h"

#include "ContentLoader.h"
#include "JsonReader.h"

#include <QDebug>
#include <QFileInfo>

namespace pneumora {

namespace {

// The asset's document, or none when the packaged content lacks it (or it does not parse, which the
// loader reports).
std::optional<nlohmann::ordered_json> readAsset(const platform::ContentLoader& content, const QString& name) {
    const QString address = ApplicationAssetAddress(name);
    const std::optional<QString> file = content.folder().filePath(address);
    // Tested before reading, so that an absent file gives a plain nullopt and each caller chooses
    // how serious that is.
    if (!file || !QFileInfo::exists(*file)) {
        return std::nullopt;
    }
    return content.readJsonNow(address);
}

mdlAppVersion readVersion(const platform::JsonReader& reader) {
    mdlAppVersion version;
    version.Major = reader.integer("Major");
    version.Minor = reader.integer("Minor");
    version.Patch = reader.optionalInteger("Patch", 0);
    version.Build = reader.optionalInteger("Build", 0);
    const QString type = reader.text("buildType", QStringLiteral("Development"));
    static const std::pair<const char*, mdlBuildType> types[] = {
        {"Development", mdlBuildType::Development},
        {"Beta", mdlBuildType::Beta},
        {"Alpha", mdlBuildType::Alpha},
        {"Release_Candidate", mdlBuildType::Release_Candidate},
        {"Release", mdlBuildType::Release},
    };
    // Names are compared exactly, including case: "beta" matches nothing. An unknown name is
    // reported, and buildType keeps the value a new mdlAppVersion has.
    bool known = false;
    for (const auto& [name, value] : types) {
        if (type == QLatin1String(name)) {
            version.buildType = value;
            known = true;
        }
    }
    if (!known) {
        reader.reportInvalid("buildType", QStringLiteral("names no build type: '%1'").arg(type));
    }
    version.dateString = reader.optionalText("date", QString());
    // A text that does not fit the format gives an invalid QDateTime, while dateString still holds
    // what the file said.
    version.date = QDateTime::fromString(version.dateString, mdlAppVersion::kDateFormat);
    return version;
}

} // namespace

QString ApplicationAssetAddress(const QString& name) {
    // "GlobalAssetsRegistry" becomes "assets/GlobalAssetsRegistry.json".
    return QStringLiteral("assets/%1.json").arg(name);
}

RenderingSettingsAsset RenderingSettingsAsset::Load(const platform::ContentLoader& content) {
    RenderingSettingsAsset settings;
    const auto json = readAsset(content, kName);
    if (!json) {
        qWarning().noquote()
            << "RenderingSettingsManager not found in resources, default values used instead.";
        return settings;
    }
    const platform::JsonReader reader(*json, ApplicationAssetAddress(kName));
    // The struct's own initial value serves as the fallback, so the default is kept in one place.
    settings.useIBL = reader.boolean("useIBL", settings.useIBL);
    return settings;
}

std::optional<GlobalAssetsRegistryAsset>
GlobalAssetsRegistryAsset::Load(const platform::ContentLoader& content) {
    const auto json = readAsset(content, kName);
    if (!json) {
        qCritical().noquote() << "GlobalAssetsRegistry not found in resources. Please ensure "
                                 "GlobalAssetsRegistry asset exists in Resources folder.";
        return std::nullopt;
    }
    GlobalAssetsRegistryAsset registry;
    const platform::JsonReader reader(*json, ApplicationAssetAddress(kName));
    const platform::JsonReader build = reader.object("buildData").object("build");
    registry.buildData.build.xmlVersion = build.optionalInteger("xmlVersion", 1);
    registry.buildData.build.releaseNotes = build.optionalText("releaseNotes", QString());
    // The versions keep the order they have in the file.
    for (const platform::JsonReader& version : build.array("versions")) {
        registry.buildData.build.versions.append(readVersion(version));
    }
    return registry;
}

} // namespace pneumora
