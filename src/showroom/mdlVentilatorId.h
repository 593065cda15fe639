#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The device models of the line-up. The value is stored in the selection and read by the content loader,
// the command line and the mode names.
// clang-format off
#define PNEUMORA_VENTILATOR_IDS(X)                                                                           \
    X(None, 0)                                                                                               \
    X(Z9, 1)                                                                                                 \
    X(Y7, 2)                                                                                                 \
    X(Y6, 3)                                                                                                 \
    X(W8, 4)                                                                                                 \
    X(QK7, 5)                                                                                                \
    X(N7K, 6)                                                                                                \
    X(N7, 7)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlVentilatorId, std::int32_t, PNEUMORA_VENTILATOR_IDS);

// The software version of a device model, for models that come in two.
// clang-format off
#define PNEUMORA_VENTILATOR_SOFTWARE_VERSIONS(X)                                                             \
    X(None, 0)                                                                                               \
    X(Two, 1)                                                                                                \
    X(Three, 2)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlVentilatorSoftwareVersion, std::int32_t, PNEUMORA_VENTILATOR_SOFTWARE_VERSIONS);

} // namespace pneumora
