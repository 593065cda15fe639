/*
 * Translates model properties to and from their text names and gives their value type and
 * decimals, using the enum's own table and one short table of ranges.
 */
#include "ModelProperty.h"

namespace pneumora {

namespace {

using Type = mdlModelPropertyType;
using ValueType = mdlModelPropertyValueType;

// Value types by range of property values; anything outside these rows is Unknown.
struct ValueTypeRange {
    Type first;
    Type last;
    ValueType valueType;
};

// Both ends of a row are inclusive, so a property added between them takes that row's type without
// an edit here.
constexpr ValueTypeRange valueTypeRanges[] = {
    {Type::age, Type::weight, ValueType::Float}, {Type::gender, Type::gender, ValueType::Int},
    {Type::rq, Type::c_pos_z, ValueType::Float}, {Type::rcexp_mod, Type::cyc_recr_fct, ValueType::Float},
    {Type::Cpt, Type::Cpt, ValueType::String},
};

} // namespace

mdlModelPropertyType mdlModelProperty::GetModelPropertyType(QStringView text) {
    const QStringView trimmed = text.trimmed();
    // The table is in ascending value order, which decides which of two prefixes wins.
    for (const auto& row : enumTable<Type>()) {
        // Names are lower-cased but the match is case-sensitive, so a name typed with capitals is
        // not found; text after the name is ignored.
        if (trimmed.startsWith(GetModelPropertyName(row.value), Qt::CaseSensitive)) {
            return row.value;
        }
    }
    return Type::unknown;
}

QString mdlModelProperty::GetModelPropertyName(mdlModelPropertyType type) {
    const std::string_view name = enumName(type);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).toLower();
}

mdlModelPropertyValueType mdlModelProperty::GetModelPropertyValueType(mdlModelPropertyType type) {
    for (const auto& range : valueTypeRanges) {
        // The isEnumValue test turns away numbers that lie inside a range but belong to no
        // property.
        if (type >= range.first && type <= range.last && isEnumValue(type)) {
            return range.valueType;
        }
    }
    return ValueType::Unknown;
}

int mdlModelProperty::GetModelPropertyTypeDecimals(mdlModelPropertyType type) {
    return type == Type::rq ? 2 : 0;
}

} // namespace pneumora
