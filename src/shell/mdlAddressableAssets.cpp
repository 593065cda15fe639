/*
 * Turns the parsed JSON catalogue of content addresses, and the loading screen's status texts,
 * into plain structs. A JsonReader built with the asset's address walks each array and reads the
 * fields. Ventilator entries need both enum names to be known, while the other entries are
 * appended as read.
 */
#include "mdlAddressableAssets.h"

#include "EnumNames.h"
#include "JsonReader.h"

#include <optional>

namespace pneumora {

namespace {

template <typename TEnum> std::optional<TEnum> readEnum(const platform::JsonReader& entry, const char* key) {
    // The byte array has to be a named local: the string_view below points into it without owning
    // it.
    const QByteArray name = entry.text(key).toLatin1();
    const std::optional<TEnum> value = enumFromName<TEnum>(std::string_view(name.constData(), name.size()));
    // The caller gets an empty optional as well as the report, so it can skip the entry and carry
    // on.
    if (!value) {
        entry.reportInvalid(key, QStringLiteral("is no known name"));
    }
    return value;
}

} // namespace

mdlAddressableAssets mdlAddressableAssets::Read(const nlohmann::ordered_json& asset, const QString& address) {
    mdlAddressableAssets assets;
    const platform::JsonReader reader(asset, address);
    for (const platform::JsonReader& entry : reader.array("ventilators")) {
        const auto id = readEnum<mdlVentilatorId>(entry, "ventilatorId");
        const auto version = readEnum<mdlVentilatorSoftwareVersion>(entry, "ventilatorSoftwareVersion");
        // Both names are read before this test, so an entry with two unknown names has both
        // reported.
        if (id && version) {
            assets.ventilators.append({*id, *version, entry.text("ventilatorData")});
        }
    }
    for (const platform::JsonReader& entry : reader.array("environments")) {
        assets.environments.append(
            {entry.text("environmentName"), entry.integer("environmentId"), entry.text("environmentScene")});
    }
    for (const platform::JsonReader& entry : reader.array("scenarios")) {
        assets.scenarios.append({entry.text("scenarioName"), entry.text("scenarioData")});
    }
    for (const platform::JsonReader& entry : reader.array("languages")) {
        assets.languages.append({entry.text("languageCode"), entry.text("languageData")});
    }
    return assets;
}

mdlAddressableAssetsLoadingStatusStrings
mdlAddressableAssetsLoadingStatusStrings::Read(const nlohmann::ordered_json& asset, const QString& address) {
    const platform::JsonReader reader(asset, address);
    return {reader.text("loadingEnvironment"), reader.text("loadingVentilatorData"),
            reader.text("loadingScenarios"), reader.text("instantiatingVentilator"),
            reader.text("activatingScene")};
}

} // namespace pneumora
