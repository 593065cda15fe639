#pragma once

#include "ModelPropertyType.h"

#include <QString>

namespace pneumora {

// One patient-model property, published the same pooled way as a model output. The simulator fills only
// the type and `FloatValue`; the other fields keep whatever a previous use of the pooled message left.
struct mdlModelPropertyMessage {
    mdlModelPropertyType MdlModelPropertyType = mdlModelPropertyType::unknown;
    mdlModelPropertyValueType MdlModelPropertyValueType = mdlModelPropertyValueType::Unknown;
    int IntValue = 0;
    float FloatValue = 0.0F;
    QString StringValue;
};

} // namespace pneumora
