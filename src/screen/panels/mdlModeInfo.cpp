/*
 * Converts one JSON mode description into an mdlModeInfo, falling back field by field instead of
 * rejecting the whole description. Read passes each key to a small helper that tests the JSON type
 * before taking the value. Names go through enumOf, which logs the ones it cannot match, while
 * absent keys and wrongly typed flags or numbers take their defaults silently. Controls later
 * joins the setting list and the variant list by index, so those two depend on matching positions.
 */
#include "mdlModeInfo.h"

#include <QDebug>
#include <algorithm>

namespace pneumora {

namespace {

using Json = nlohmann::ordered_json;

// The type test matters because get would throw on a number or an object.
QString textOf(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

template <typename Enum> Enum enumOf(const Json& value, const QString& address, Enum fallback) {
    const QString name = textOf(value);
    if (const auto found = enumFromName<Enum>(name.toStdString())) {
        return *found;
    }
    qWarning().noquote()
        << QStringLiteral("Content '%1': unknown name '%2' in a mode description").arg(address, name);
    return fallback;
}

template <typename Enum>
Enum readEnum(const Json& object, const char* key, const QString& address, Enum fallback) {
    // An absent key is a normal case and gives the fallback without a log entry; only a present
    // but unknown name is reported.
    const auto found = object.find(key);
    return found == object.end() ? fallback : enumOf(*found, address, fallback);
}

bool readFlag(const Json& object, const char* key) {
    const auto found = object.find(key);
    // Only a JSON true counts; 1 or "true" reads as false.
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

const Json& arrayOf(const Json& object, const char* key) {
    // Static, because the function returns a reference and a local empty array would be gone
    // before the caller's loop used it.
    static const Json empty = Json::array();
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : empty;
}

std::vector<mdlVentilatorParameterType> readTypes(const Json& object, const char* key,
                                                  const QString& address) {
    std::vector<mdlVentilatorParameterType> types;
    for (const Json& element : arrayOf(object, key)) {
        const auto type = enumOf(element, address, mdlVentilatorParameterType::Invalid);
        // Invalid marks a name that was not recognised, and such entries are dropped, so the
        // resulting list never holds Invalid.
        if (type != mdlVentilatorParameterType::Invalid) {
            types.push_back(type);
        }
    }
    return types;
}

std::vector<int> readIntegers(const Json& object, const char* key) {
    std::vector<int> values;
    for (const Json& element : arrayOf(object, key)) {
        // A non-integer becomes 0 instead of being skipped, so later variants keep their index:
        // [2, "x", 1] gives 2, 0, 1.
        values.push_back(element.is_number_integer() ? element.get<int>() : 0);
    }
    return values;
}

std::vector<ParameterTypeWithUIVariant> readPairs(const Json& object, const char* key,
                                                  const QString& address) {
    std::vector<ParameterTypeWithUIVariant> pairs;
    for (const Json& element : arrayOf(object, key)) {
        // On an element that is not an object, find returns end, so the pair becomes Invalid with
        // variant 0 and is still added.
        const auto variant = element.find("UIVariant");
        pairs.push_back({readEnum(element, "ParameterType", address, mdlVentilatorParameterType::Invalid),
                         variant != element.end() && variant->is_number_integer() ? variant->get<int>() : 0});
    }
    return pairs;
}

} // namespace

bool mdlModeInfo::HasVentilatorParameterType(mdlVentilatorParameterType type) const {
    return std::ranges::find(VentilatorParameterTypeList, type) != VentilatorParameterTypeList.end();
}

std::vector<ParameterTypeWithUIVariant> mdlModeInfo::Controls() const {
    std::vector<ParameterTypeWithUIVariant> controls;
    for (std::size_t index = 0; index < VentilatorParameterTypeList.size(); ++index) {
        // With three settings and the variants {2}, the pairs get variants 2, 0 and 0; surplus
        // variants are ignored.
        controls.push_back(
            {VentilatorParameterTypeList[index], index < UIVariantList.size() ? UIVariantList[index] : 0});
    }
    return controls;
}

mdlModeInfo mdlModeInfo::Read(const Json& value, const QString& address) {
    mdlModeInfo info;
    if (!value.is_object()) {
        qWarning().noquote()
            << QStringLiteral("Content '%1': a mode description is not an object").arg(address);
        // The caller still receives a description, with mode VOID, all flags off and empty lists.
        return info;
    }
    // The enum is written with its namespace because the member of the same name hides it inside
    // this class.
    info.VentModeID = readEnum(value, "VentModeID", address, pneumora::VentModeID::VOID);
    info.Basic = readFlag(value, "Basic");
    info.More = readFlag(value, "More");
    info.Apnea = readFlag(value, "Apnea");
    info.TRC = readFlag(value, "TRC");
    info.Patient = readFlag(value, "Patient");
    info.UsePSync = readFlag(value, "UsePSync");
    info.UseSigh = readFlag(value, "UseSigh");
    info.HasCannoraWarning = readFlag(value, "HasCannoraWarning");
    info.HasAdditionalControlsInfo = readFlag(value, "HasAdditionalControlsInfo");
    info.HasAdditionalPatientInfo = readFlag(value, "HasAdditionalPatientInfo");
    info.BackupVentModeID = readEnum(value, "BackupVentModeID", address, pneumora::VentModeID::VOID);
    info.VentilatorParameterTypeList = readTypes(value, "VentilatorParameterTypeList", address);
    info.UIVariantList = readIntegers(value, "UIVariantList");
    info.BackupParameterTypeList = readTypes(value, "BackupParameterTypeList", address);
    info.RestoredFromBackupParameterTypeList =
        readTypes(value, "RestoredFromBackupParameterTypeList", address);
    info.PSyncOnParameterTypeList = readPairs(value, "PSyncOnParameterTypeList", address);
    info.PSyncOffParameterTypeList = readPairs(value, "PSyncOffParameterTypeList", address);
    return info;
}

} // namespace pneumora
