#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// What started a breath. It chooses the pressure target of the breath's model call: the support level,
// the support level on the upper pressure of the bilevel modes, or the mode's own target.
// clang-format off
#define PNEUMORA_TRIGGER_TYPES(X)                                                                            \
    X(VOID, 0)                                                                                               \
    X(TIME, 1)                 /* the breath cycle ended */                                                  \
    X(PATIENT_CYCLE, 2)        /* the patient triggered a mandatory breath */                                \
    X(PATIENT_SUPPORT, 3)      /* the patient triggered a supported breath */                                \
    X(PATIENT_SUPPORT_HIGH, 4) /* the patient triggered a supported breath on the upper pressure */
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlTriggerType, std::int32_t, PNEUMORA_TRIGGER_TYPES);

} // namespace pneumora
