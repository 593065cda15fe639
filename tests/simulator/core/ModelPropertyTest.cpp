/*
 * Checks how a scenario line is matched to a property type and how that type decides the kind of
 * value and its decimals. An instance stores its type and answers from the same rules.
 */
#include "ModelProperty.h"

#include <gtest/gtest.h>

using namespace pneumora;
using Type = mdlModelPropertyType;

TEST(ModelProperty, ScenarioNamesResolveByFirstPrefixInValueOrder) {
    struct Row {
        const char* text;
        Type expected;
    };
    // Leading blanks are skipped and the rest of the line may follow the name. Matching goes by
    // prefix, so pmus_use also catches pmus_use_mx, and the order of the enum values decides the
    // result.
    const Row rows[] = {
        {"  age=42", Type::age},
        {"AGE=42", Type::unknown}, // case-sensitive
        {"cpt", Type::Cpt},
        {"Cpt", Type::unknown}, // only the lower-case form is a scenario name
        {"", Type::unknown},
        {"pmus_use_mx=3", Type::pmus_use}, // the shorter name comes first and shadows it
        {"unknown_thing", Type::unknown},
        {"\tcyc_recr_fct = 1 ", Type::cyc_recr_fct},
        {"spont_min_vent", Type::spont_min_vent},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(mdlModelProperty::GetModelPropertyType(QString::fromLatin1(row.text)), row.expected)
            << row.text;
    }
}

TEST(ModelProperty, ValueTypesAndDecimalsFollowTheTypeRanges) {
    struct Row {
        int type;
        mdlModelPropertyValueType expected;
    };
    // Plain numbers allow probing on both sides of a range: 71 is Float and 72 Unknown, 108 is
    // Float and 109 Unknown. Type 4 is an Int between Floats.
    const Row rows[] = {
        {0, mdlModelPropertyValueType::Unknown},   {1, mdlModelPropertyValueType::Float},
        {3, mdlModelPropertyValueType::Float},     {4, mdlModelPropertyValueType::Int},
        {5, mdlModelPropertyValueType::Float},     {71, mdlModelPropertyValueType::Float},
        {72, mdlModelPropertyValueType::Unknown},  {99, mdlModelPropertyValueType::Unknown},
        {100, mdlModelPropertyValueType::Float},   {108, mdlModelPropertyValueType::Float},
        {109, mdlModelPropertyValueType::Unknown}, {1000, mdlModelPropertyValueType::String},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(mdlModelProperty::GetModelPropertyValueType(static_cast<Type>(row.type)), row.expected)
            << row.type;
    }
    EXPECT_EQ(mdlModelProperty::GetModelPropertyTypeDecimals(Type::rq), 2);
    EXPECT_EQ(mdlModelProperty::GetModelPropertyTypeDecimals(Type::age), 0);
}

TEST(ModelProperty, InstanceReadsThroughItsType) {
    const mdlModelProperty property(Type::Cpt);
    // The name is the lower-case scenario form, not the spelling of the enum value.
    EXPECT_EQ(property.Name(), QStringLiteral("cpt"));
    EXPECT_EQ(property.ValueType(), mdlModelPropertyValueType::String);
    EXPECT_EQ(property.Decimals(), 0);
    // A new property has no text yet, even though its type holds a string.
    EXPECT_TRUE(property.StringValue.isEmpty());
}
