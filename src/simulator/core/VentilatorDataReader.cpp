/*
 * Turns the JSON text of a ventilator definition into an mdlVentilatorData record, or into an
 * error text with no data. The field helpers throw a Refusal that carries the path of the bad
 * field; readVentilatorData catches it and builds the message. readRecord fills the whole record
 * first, then refuses cyclic defaults, and last runs the expressions mode by mode. A cycle ends
 * the read, whereas a failing expression costs just the modes it fails in.
 */
#include "VentilatorDataReader.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace pneumora {

namespace {

using Json = nlohmann::ordered_json;
using Type = mdlVentilatorParameterType;

// A refusal: the path of the offending field and what is wrong with it.
struct Refusal : std::runtime_error {
    Refusal(const std::string& field, const std::string& problem)
        : std::runtime_error(problem)
        , field(field) {}
    std::string field;
};

// Fetches a required key. The path is extended with a dot and the key, so a root field asked for
// with an empty path is reported as '.Parameters'. The returned reference points into object,
// which must outlive it.
const Json& member(const Json& object, const std::string& key, const std::string& path) {
    if (!object.is_object() || !object.contains(key)) {
        throw Refusal(path + "." + key, "is missing");
    }
    return object.at(key);
}

template <typename Enum> Enum enumField(const Json& value, const std::string& path) {
    if (!value.is_string()) {
        throw Refusal(path, "should be a name");
    }
    const auto found = enumFromName<Enum>(value.get<std::string>());
    if (!found) {
        throw Refusal(path, "names no known value: '" + value.get<std::string>() + "'");
    }
    return *found;
}

float numberField(const Json& value, const std::string& path) {
    if (!value.is_number()) {
        throw Refusal(path, "should be a number");
    }
    return value.get<float>();
}

// An empty list is accepted here, unlike in modeList. Elements are checked under their own index,
// so a wrong third entry is reported as, say, Parameters[0].Default.Uses[2].
std::vector<Type> typeList(const Json& value, const std::string& path) {
    std::vector<Type> types;
    if (!value.is_array()) {
        throw Refusal(path, "should be a list of settings");
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        types.push_back(enumField<Type>(value[i], path + "[" + std::to_string(i) + "]"));
    }
    return types;
}

std::vector<VentModeID> modeList(const Json& value, const std::string& path) {
    std::vector<VentModeID> modes;
    if (value.is_string() && value.get<std::string>() == "all") {
        // Counting starts at 1, so "all" leaves out the mode with value 0; _COUNT is the exclusive
        // end.
        for (int mode = 1; mode < static_cast<int>(VentModeID::_COUNT); ++mode) {
            modes.push_back(static_cast<VentModeID>(mode));
        }
        return modes;
    }
    if (!value.is_array() || value.empty()) {
        throw Refusal(path, "should be \"all\" or a list of modes");
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        modes.push_back(enumField<VentModeID>(value[i], path + "[" + std::to_string(i) + "]"));
    }
    return modes;
}

// A number, or { "Lua": chunk, "Uses": [...] }.
void readValue(const Json& value, const std::string& path, mdlVentilatorValueType& kind, float& fixed,
               std::string& script, std::vector<Type>& uses) {
    // The kind tells which output counts. A plain number leaves script and uses as the caller had
    // them, which for a fresh definition means their initial values.
    if (value.is_number()) {
        kind = mdlVentilatorValueType::Float;
        fixed = value.get<float>();
        return;
    }
    if (!value.is_object() || !value.contains("Lua") || !value.at("Lua").is_string()) {
        throw Refusal(path, "should be a number or an object with a text \"Lua\"");
    }
    kind = mdlVentilatorValueType::Calculated;
    script = value.at("Lua").get<std::string>();
    if (value.contains("Uses")) {
        uses = typeList(value.at("Uses"), path + ".Uses");
    }
}

void readDefault(const Json& value, const std::string& path, mdlVentilatorParameterDefinition& definition) {
    // Choice is tested first, so an object holding both Choice and Lua becomes a text default and
    // its Lua is ignored.
    if (value.is_object() && value.contains("Choice")) {
        definition.DefaultValueType = mdlVentilatorDefaultValueType::StringList;
        if (!value.at("Choice").is_string()) {
            throw Refusal(path + ".Choice", "should be a text");
        }
        definition.DefaultStringValue = QString::fromStdString(value.at("Choice").get<std::string>());
        const auto& choices = member(value, "Choices", path);
        if (!choices.is_array()) {
            throw Refusal(path + ".Choices", "should be a list of texts");
        }
        // An entry that is not a text makes get throw a JSON exception rather than a Refusal;
        // readVentilatorData catches that too, but without a path from this reader.
        for (const auto& choice : choices) {
            definition.DefaultValueList.append(QString::fromStdString(choice.get<std::string>()));
        }
        return;
    }
    mdlVentilatorValueType kind{};
    readValue(value, path, kind, definition.DefaultFloatValue, definition.DefaultValueScript,
              definition.DefaultValueParameterTypeList);
    definition.DefaultValueType = kind == mdlVentilatorValueType::Float
                                      ? mdlVentilatorDefaultValueType::Float
                                      : mdlVentilatorDefaultValueType::Calculated;
}

// Unit, Decimals, MinOff and MaxOff may be missing; the other fields are required. The first bad
// field throws, so a read reports one problem at a time.
mdlVentilatorParameterDefinition readDefinition(const Json& row, const std::string& path) {
    mdlVentilatorParameterDefinition definition;
    definition.VentilatorParameterType = enumField<Type>(member(row, "Setting", path), path + ".Setting");
    // Indices, flags and kilograms have no unit of their own.
    if (row.contains("Unit")) {
        definition.VentilatorParameterUnit =
            enumField<mdlVentilatorParameterUnit>(row.at("Unit"), path + ".Unit");
    }
    definition.VentilatorModeList = modeList(member(row, "Modes", path), path + ".Modes");
    readDefault(member(row, "Default", path), path + ".Default", definition);
    readValue(member(row, "Min", path), path + ".Min", definition.MinValueType, definition.MinFloatValue,
              definition.MinValueScript, definition.MinValueParameterTypeList);
    readValue(member(row, "Max", path), path + ".Max", definition.MaxValueType, definition.MaxFloatValue,
              definition.MaxValueScript, definition.MaxValueParameterTypeList);
    readValue(member(row, "Resolution", path), path + ".Resolution", definition.ResolutionValueType,
              definition.ResolutionFloatValue, definition.ResolutionValueScript,
              definition.ResolutionValueParameterTypeList);
    if (row.contains("Decimals")) {
        readValue(row.at("Decimals"), path + ".Decimals", definition.DecimalsValueType,
                  definition.DecimalsFloatValue, definition.DecimalsValueScript,
                  definition.DecimalsValueParameterTypeList);
    }
    definition.MinOff =
        row.contains("MinOff") ? static_cast<int>(numberField(row.at("MinOff"), path + ".MinOff")) : 0;
    definition.MaxOff =
        row.contains("MaxOff") ? static_cast<int>(numberField(row.at("MaxOff"), path + ".MaxOff")) : 0;
    return definition;
}

// Accepts letters, digits and underscores with no leading digit: peep_2 passes, 2peep and the
// empty text do not. The casts are needed because the cctype functions are undefined for negative
// char values, which UTF-8 bytes can be.
bool isIdentifier(const std::string& name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) != 0) {
        return false;
    }
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; });
}

// Refuses a default that depends, through the definitions found first in one mode, on itself.
void refuseCycles(const mdlVentilatorData& data) {
    // Modes are searched separately because a setting can have another definition, and so other
    // dependencies, in each.
    for (int modeValue = 0; modeValue < static_cast<int>(VentModeID::_COUNT); ++modeValue) {
        const auto mode = static_cast<VentModeID>(modeValue);
        std::map<Type, int> state; // 1 on the path, 2 done
        // Depth-first walk over the Uses lists of defaults; those of Min, Max, Resolution and
        // Decimals are not followed. If TI uses Rate and Rate uses TI, the walk marks TI 1, then
        // Rate 1, and reaches TI again while it is still 1, so the refusal names TI. A setting
        // with no definition in the mode ends its branch.
        std::function<void(Type)> visit = [&](Type type) {
            const auto* definition = data.GetDefinition(type, mode);
            // state[type] creates a 0 entry for a setting not seen yet. Finished settings return
            // here, so a dependency shared by several defaults is walked once per mode and is not
            // mistaken for a cycle.
            if (definition == nullptr || state[type] == 2) {
                return;
            }
            // The subtraction needs GetDefinition to return a pointer into this very list. The
            // index equals the row's position in the file, as readRecord adds one definition per
            // row in order.
            const auto index = definition - data.VentilatorParameterDefinitionList.data();
            if (state[type] == 1) {
                throw Refusal("Parameters[" + std::to_string(index) + "].Default.Uses",
                              "makes the default of " + std::string(enumName(type)) +
                                  " depend on itself in mode " + std::string(enumName(mode)));
            }
            state[type] = 1;
            for (const auto dependency : definition->DefaultValueParameterTypeList) {
                visit(dependency);
            }
            state[type] = 2;
        };
        for (const auto& definition : data.VentilatorParameterDefinitionList) {
            visit(definition.VentilatorParameterType);
        }
    }
}

// Every expression is run once per mode, as a mode switch would run it, with the globals of the file (and
// an adult's IBW when the file sets none, as the patient does once loaded). One that fails or gives no
// finite number takes its definition out of that mode and refuses the mode, so the mode is not offered
// rather than running on 0.
void refuseFailingExpressions(mdlVentilatorData& data) {
    // The trial weight is written into the record itself, so the list is copied first and put back
    // after the runs; otherwise an IBW of 70 would stay in the data.
    const auto globals = data.GlobalParameterList;
    if (!mdlVentilatorParameterDefinition::hasParameter(globals, "IBW")) {
        data.SetGlobalParameter("IBW", 70.0F);
    }
    struct Refused {
        std::size_t index;
        VentModeID mode;
        std::string part;
        std::string error;
    };
    // Failures are collected first and applied after the loops. Taking a mode out of a definition
    // during the run would change what GetDefinition returns for the settings still to be checked.
    std::vector<Refused> refused;
    for (int modeValue = 1; modeValue < static_cast<int>(VentModeID::_COUNT); ++modeValue) {
        const auto mode = static_cast<VentModeID>(modeValue);
        for (const auto* definition : data.GetParameterPerMode(mode)) {
            const Type type = definition->VentilatorParameterType;
            if (data.GetDefinition(type, mode) != definition) {
                continue; // an earlier definition serves this mode
            }
            const std::pair<const char*, std::function<void()>> parts[] = {
                {"Default", [&] { data.GetDefaultFloatValue(type, mode); }},
                {"Min", [&] { data.GetMinFloatValue(type, mode); }},
                {"Max", [&] { data.GetMaxFloatValue(type, mode); }},
                {"Resolution", [&] { data.GetResolutionFloatValue(type, mode); }},
                {"Decimals", [&] { data.GetDecimalsFloatValue(type, mode); }},
            };
            for (const auto& [part, evaluate] : parts) {
                ExpressionFailures failures;
                evaluate();
                for (const auto& failure : failures.failures()) {
                    // A dependency's own default may be the one that failed.
                    const auto* failing = data.GetDefinition(failure.type, mode);
                    // When the Max of TI is tried and the default of Rate that it uses fails,
                    // failure.type is Rate. The entry then points at Rate's definition and the
                    // part Default, so the message names the source and not TI.
                    refused.push_back(
                        {static_cast<std::size_t>(failing - data.VentilatorParameterDefinitionList.data()),
                         mode, failure.type == type ? part : "Default", failure.error});
                }
            }
        }
    }
    data.GlobalParameterList = globals;
    // One failure can be listed repeatedly, for instance through several settings that use it.
    // Erasing again does nothing, and emplace keeps the first reason for a mode. Indices stay
    // valid because definitions lose modes but stay in the list.
    for (const auto& each : refused) {
        auto& definition = data.VentilatorParameterDefinitionList[each.index];
        std::erase(definition.VentilatorModeList, each.mode);
        const std::string text = "field 'Parameters[" + std::to_string(each.index) + "]." + each.part +
                                 "' (" + std::string(enumName(definition.VentilatorParameterType)) + " in " +
                                 std::string(enumName(each.mode)) + "): " + each.error;
        data.RefusedModes.emplace(each.mode, QString::fromStdString(text));
    }
}

std::shared_ptr<mdlVentilatorData> readRecord(const Json& root) {
    auto data = std::make_shared<mdlVentilatorData>();
    data->VentilatorName = QString::fromStdString(member(root, "VentilatorName", "").get<std::string>());
    data->VersionNumber = static_cast<int>(numberField(member(root, "VersionNumber", ""), ".VersionNumber"));
    if (root.contains("Id")) {
        data->Id = QString::fromStdString(root.at("Id").get<std::string>());
    }
    if (root.contains("VentilatorID")) {
        data->VentilatorID = static_cast<int>(numberField(root.at("VentilatorID"), ".VentilatorID"));
    }
    if (root.contains("DeviceModel")) {
        data->VentilatorModelTemplate = QString::fromStdString(root.at("DeviceModel").get<std::string>());
    }
    if (root.contains("Globals")) {
        for (const auto& [name, value] : root.at("Globals").items()) {
            if (!isIdentifier(name)) {
                throw Refusal(".Globals." + name, "is not a plain name");
            }
            data->GlobalParameterList.push_back({name, numberField(value, ".Globals." + name)});
        }
    }
    const auto& rows = member(root, "Parameters", "");
    if (!rows.is_array()) {
        throw Refusal(".Parameters", "should be a list");
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        data->VentilatorParameterDefinitionList.push_back(
            readDefinition(rows[i], "Parameters[" + std::to_string(i) + "]"));
    }
    // Cycles must be ruled out before the trial runs, because working out a value can lead on to
    // the defaults of the settings it uses.
    refuseCycles(*data);
    refuseFailingExpressions(*data);
    return data;
}

} // namespace

VentilatorDataReadResult readVentilatorData(const QByteArray& json, const QString& fileName) {
    // The last argument turns parser exceptions off, so bad JSON comes back as a discarded value
    // and is handled before the try block.
    const auto root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return {nullptr, fileName + ": not a JSON object"};
    }
    try {
        auto data = readRecord(root);
        for (auto& [mode, why] : data->RefusedModes) {
            why = fileName + QStringLiteral(": ") + why;
        }
        return {std::move(data), {}};
    } catch (const Refusal& refusal) {
        auto field = QString::fromStdString(refusal.field);
        // Root fields come with a leading dot, rows do not: '.VentilatorName' is shown as
        // 'VentilatorName', while 'Parameters[0].Min' stays as it is.
        if (field.startsWith('.')) {
            field.remove(0, 1);
        }
        return {nullptr,
                QStringLiteral("%1: field '%2' %3").arg(fileName, field, QString::fromUtf8(refusal.what()))};
    } catch (const Json::exception& error) {
        return {nullptr, QStringLiteral("%1: %2").arg(fileName, QString::fromUtf8(error.what()))};
    }
}

// Messages carry the bare file name without its folder. A file that cannot be opened gives null
// data and an error, just like a refused one.
VentilatorDataReadResult readVentilatorDataFile(const QString& path) {
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        return {nullptr, name + ": cannot be read: " + file.errorString()};
    }
    return readVentilatorData(file.readAll(), name);
}

} // namespace pneumora
