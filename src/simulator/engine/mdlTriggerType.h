#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// What started a breath: the ventilator's clock, or the patient (a spontaneous cycle, a supported breath, a
// supported breath on the high pressure level).
// clang-format off
#define PNEUMORA_TRIGGER_TYPES(X)                                                                            \
    X(VOID, 0)                                                                                               \
    X(TIME, 1)                                                                                               \
    X(PATIENT_CYCLE, 2)                                                                                      \
    X(PATIENT_SUPPORT, 3)                                                                                    \
    X(PATIENT_SUPPORT_HIGH, 4)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlTriggerType, std::int32_t, PNEUMORA_TRIGGER_TYPES);

} // namespace pneumora
