#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The breath-pattern family a mode's sub graph belongs to. Descriptive data of the graph files; nothing
// decides on it at run time.
// clang-format off
#define PNEUMORA_BREATH_LAYERS(X)                                                                            \
    X(BPG_void, 0)                                                                                           \
    X(BPG_pcv, 1)                                                                                            \
    X(BPG_cmv, 2)                                                                                            \
    X(BPG_psimv, 3)                                                                                          \
    X(BPG_simv, 4)                                                                                           \
    X(BPG_krl, 5)                                                                                            \
    X(BPG_neo_niv, 6)                                                                                        \
    X(BPG_psv, 7)                                                                                            \
    X(BPG_twinlo, 8)                                                                                         \
    X(BPG_aprv, 9)                                                                                           \
    X(BPG_ncpap_pc, 10)                                                                                      \
    X(BPG_ncpapa, 11)                                                                                        \
    X(BPG_cost_flow, 12)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlBreathLayer, std::int32_t, PNEUMORA_BREATH_LAYERS);

} // namespace pneumora
