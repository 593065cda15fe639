#pragma once

#include "ModelOutput.h"

namespace pneumora {

// One changed model output. Published from a pool and returned right after publication: a listener may
// read it only during its callback and must not keep it.
struct mdlModelOutputMessage {
    mdl_outNum_full_set ModelOutputType = mdl_outNum_full_set::MDL_O_ETCO2;
    float FloatValue = 0.0F;
};

} // namespace pneumora
