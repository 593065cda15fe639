#pragma once

#include "ModelPropertyType.h"

#include <QString>
#include <QStringView>

namespace pneumora {

// A typed patient-model property as read from a scenario line. The value sits in the slot that
// `ValueType()` names; the static lookups map between the property types and their scenario names.
class mdlModelProperty {
public:
    explicit mdlModelProperty(mdlModelPropertyType type)
        : MdlModelPropertyType(type) {}

    mdlModelPropertyType MdlModelPropertyType;
    int IntValue = 0;
    float FloatValue = 0.0F;
    QString StringValue;
    QString Comment;      // the scenario line's comment
    QString PropertyName; // the name as the scenario wrote it

    mdlModelPropertyValueType ValueType() const { return GetModelPropertyValueType(MdlModelPropertyType); }
    int Decimals() const { return GetModelPropertyTypeDecimals(MdlModelPropertyType); }
    QString Name() const { return GetModelPropertyName(MdlModelPropertyType); }

    // The property a scenario name denotes: the first type, in ascending value order, whose lower-case
    // name starts the trimmed text. The test is case-sensitive and a shorter name shadows a longer one
    // (pmus_use_mx gives pmus_use), as stored scenarios expect; no match gives `unknown`.
    static mdlModelPropertyType GetModelPropertyType(QStringView text);
    static QString GetModelPropertyName(mdlModelPropertyType type);
    static mdlModelPropertyValueType GetModelPropertyValueType(mdlModelPropertyType type);
    static int GetModelPropertyTypeDecimals(mdlModelPropertyType type);
};

} // namespace pneumora
