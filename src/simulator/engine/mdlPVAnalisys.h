#pragma once

#include "PVAnalysis.h"

namespace pneumora {

// The pressure-volume fit under its older name, with the same members; nothing calls it.
class mdlPVAnalisys : public PVAnalysis {};

} // namespace pneumora
