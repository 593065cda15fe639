#pragma once

#include "mdlVentilatorId.h"

#include <QStringList>
#include <optional>

namespace pneumora {

struct DeviceSelection {
    mdlVentilatorId id = mdlVentilatorId::None;
    mdlVentilatorSoftwareVersion version = mdlVentilatorSoftwareVersion::None;
    friend bool operator==(const DeviceSelection&, const DeviceSelection&) = default;
};

// The device that the command line asks the simulator to start with: "--<id>-simulator" picks the
// device's current version, "--<id>-v2-simulator" (for the devices with two versions) version two. An
// argument matches when it contains an option, in any letter case. Devices are tried in id order and a
// later match overrides an earlier one, so the highest matching id wins whatever the order of the
// arguments; within one device the last matching argument decides the version.
std::optional<DeviceSelection> DeviceFromCommandLine(const QStringList& arguments);

} // namespace pneumora
