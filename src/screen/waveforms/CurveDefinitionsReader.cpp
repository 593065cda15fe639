/*
 * Builds the curve definitions of the waveform screen from JSON. The root's "curves" array is
 * walked once, and curve() reads each entry with its scales and extra lines. Values the checks
 * here reject are reported through the JsonReader and then skipped or replaced by a default, so
 * one bad field does not drop its curve.
 */
#include "CurveDefinitionsReader.h"

#include "JsonReader.h"
#include "PlotItem.h"

#include <QColor>

namespace pneumora {

namespace {

// A list of numbers; the reader has reported a field of the wrong kind already.
std::vector<float> numbers(const platform::JsonReader& reader, const nlohmann::ordered_json& json,
                           const char* key) {
    std::vector<float> values;
    const auto found = json.find(key);
    // A missing key and a value that is not an array both give an empty list.
    if (found == json.end() || !found->is_array()) {
        return values;
    }
    for (const auto& element : *found) {
        if (!element.is_number()) {
            reader.reportInvalid(key, QStringLiteral("should hold numbers only"));
            // Only the bad element is left out: [0, "x", 20] gives 0 and 20, so later numbers move
            // up one place.
            continue;
        }
        values.push_back(element.get<float>());
    }
    return values;
}

MeshColor color(const platform::JsonReader& reader, const char* key) {
    const QColor parsed(reader.text(key, QStringLiteral("#FFFFFF")));
    if (!parsed.isValid()) {
        reader.reportInvalid(key, QStringLiteral("is not a colour"));
        return {};
    }
    return meshColor(parsed);
}

// Names must match the enum's own names. An unknown one is reported with its text and replaced by
// the caller's fallback.
template <typename Enum> Enum enumField(const platform::JsonReader& reader, const char* key, Enum fallback) {
    const QString name = reader.text(key);
    if (const auto value = enumFromName<Enum>(name.toStdString())) {
        return *value;
    }
    reader.reportInvalid(key, QStringLiteral("'%1' is not known").arg(name));
    return fallback;
}

CurveScaleType scaleType(const platform::JsonReader& reader) {
    const QString name = reader.optionalText("scaleType", QStringLiteral("PositiveOnly"));
    if (name == QLatin1String("Symmetric")) {
        return CurveScaleType::Symmetric;
    }
    if (name == QLatin1String("PositiveNegative")) {
        return CurveScaleType::PositiveNegative;
    }
    if (name != QLatin1String("PositiveOnly")) {
        // An unknown name is reported and then read as PositiveOnly, the same result as leaving
        // the field out.
        reader.reportInvalid("scaleType", QStringLiteral("'%1' is not a scale type").arg(name));
    }
    return CurveScaleType::PositiveOnly;
}

// Takes the same object twice: the reader for checked fields, and the raw JSON because numbers()
// looks up its arrays there.
CurveDefinition curve(const platform::JsonReader& reader, const nlohmann::ordered_json& json) {
    CurveDefinition definition;
    definition.ID = reader.text("ID");
    definition.ventCurveID = enumField(reader, "channel", VentCurveID::None);
    definition.DisplayName = reader.optionalText("name", {});
    definition.DisplayNameLanguageID = reader.optionalInteger("nameLanguageId", 0);
    definition.DisplayUnit = reader.optionalText("unit", {});
    definition.DisplayUnitLanguageID = reader.optionalInteger("unitLanguageId", 100000);
    definition.CurveColor = color(reader, "color");
    definition.myCurveScaleType = scaleType(reader);
    definition.DefaultScale = reader.optionalInteger("defaultScale", 0);
    const std::vector<platform::JsonReader> scales = reader.array("scales");
    for (std::size_t i = 0; i < scales.size(); ++i) {
        const platform::JsonReader& scale = scales[i];
        // The raw scale is fetched by the reader's index, so array() has to yield one reader per
        // element, in order.
        const nlohmann::ordered_json& raw = json.at("scales").at(i);
        // The braces fill ScaleDefinition by position: minimum, maximum, markers, labels.
        // Reordering its fields would mix them up without a compile error for the two lists.
        definition.ScaleDefinitions.push_back(
            {static_cast<float>(scale.number("min")), static_cast<float>(scale.number("max")),
             numbers(scale, raw, "markers"), numbers(scale, raw, "labels")});
    }
    if (reader.has("additionalLines")) {
        for (const platform::JsonReader& line : reader.array("additionalLines")) {
            // The line's yValue is not read from the JSON and starts at 0; the setting names the
            // parameter it belongs to.
            auto additional = std::make_shared<AdditionalLine>();
            additional->id = line.text("id");
            additional->lineColor = color(line, "color");
            additional->VentilatorParameterType =
                enumField(line, "setting", mdlVentilatorParameterType::Invalid);
            definition.AdditionalLines.push_back(std::move(additional));
        }
    }
    definition.HideXAxis = reader.optionalBoolean("hideXAxis", false);
    definition.ShowSpontTriggers = reader.optionalBoolean("showSpontTriggers", false);
    // Has to come before the defaultScale check: the added scale, 0 to 1 without markers or
    // labels, makes index 0 valid in every definition returned.
    if (definition.ScaleDefinitions.empty()) {
        reader.reportInvalid("scales", QStringLiteral("needs at least one scale"));
        definition.ScaleDefinitions.push_back({});
    }
    // With three scales, 0 to 2 are accepted; 3 or -1 is reported and becomes 0. The cast to int
    // keeps the comparison signed.
    if (definition.DefaultScale < 0 ||
        definition.DefaultScale >= static_cast<int>(definition.ScaleDefinitions.size())) {
        reader.reportInvalid("defaultScale", QStringLiteral("is not one of the scales"));
        definition.DefaultScale = 0;
    }
    return definition;
}

} // namespace

std::vector<CurveDefinition> readCurveDefinitions(const nlohmann::ordered_json& json,
                                                  const QString& address) {
    std::vector<CurveDefinition> definitions;
    const platform::JsonReader root(json, address);
    const std::vector<platform::JsonReader> curves = root.array("curves");
    for (std::size_t i = 0; i < curves.size(); ++i) {
        // Reader and raw JSON are paired by index here too, and the definitions keep the order of
        // the JSON.
        definitions.push_back(curve(curves[i], json.at("curves").at(i)));
    }
    return definitions;
}

} // namespace pneumora
