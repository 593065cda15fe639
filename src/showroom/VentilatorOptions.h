#pragma once

#include "mdlVentilatorId.h"

#include <span>

namespace pneumora {

// One device model in one software version: what the simulator can be started for.
struct VentilatorOption {
    mdlVentilatorId Id = mdlVentilatorId::None;
    mdlVentilatorSoftwareVersion SoftwareVersion = mdlVentilatorSoftwareVersion::None;

    friend bool operator==(const VentilatorOption&, const VentilatorOption&) = default;
};

// The eleven options, in the order of the device ids: Z9, Y6 and W8 have one software (None); Y7, QK7,
// N7K and N7 come in the versions Two and Three.
std::span<const VentilatorOption> VentilatorOptions();

// Whether a device model comes in the versions Two and Three.
bool HasSelectableSoftwareVersion(mdlVentilatorId id);

// Whether (id, version) is one of the eleven options.
bool IsVentilatorOption(mdlVentilatorId id, mdlVentilatorSoftwareVersion version);

} // namespace pneumora
