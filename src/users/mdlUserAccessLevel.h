#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The access level of the last login. It is recorded and stored, and no right depends on it.
// clang-format off
#define PNEUMORA_USER_ACCESS_LEVELS(X)                                                                       \
    X(Basic, 0)                                                                                              \
    X(Advanced, 1)                                                                                           \
    X(Expert, 2)                                                                                             \
    X(NONE, 3)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlUserAccessLevel, std::int32_t, PNEUMORA_USER_ACCESS_LEVELS);

} // namespace pneumora
