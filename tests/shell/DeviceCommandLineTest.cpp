#include "DeviceCommandLine.h"

#include <gtest/gtest.h>

namespace pneumora {
namespace {

using Id = mdlVentilatorId;
using Version = mdlVentilatorSoftwareVersion;

TEST(DeviceCommandLine, OptionsSelectTheDeviceAndVersion) {
    struct Case {
        QStringList arguments;
        std::optional<DeviceSelection> expected;
    };
    const Case cases[] = {
        {{"--Y7-V2-SIMULATOR"}, DeviceSelection{Id::Y7, Version::Two}},
        {{"--y7-simulator"}, DeviceSelection{Id::Y7, Version::Three}},
        {{"--z9-simulator"}, DeviceSelection{Id::Z9, Version::None}},
        {{"--z9-v2-simulator"}, std::nullopt},
        // Devices are tried in id order: the higher id wins whatever the order of the arguments.
        {{"--y7-simulator", "--z9-simulator"}, DeviceSelection{Id::Y7, Version::Three}},
        {{"--z9-simulator", "--y7-simulator"}, DeviceSelection{Id::Y7, Version::Three}},
        // Within one device the last matching argument decides.
        {{"--n7-simulator", "--n7-v2-simulator"}, DeviceSelection{Id::N7, Version::Two}},
        {{"x--w8-simulatorx"}, DeviceSelection{Id::W8, Version::None}},
        {{"pneumora", "--settings-file", "a.json"}, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.arguments.join(' ').toStdString());
        EXPECT_EQ(DeviceFromCommandLine(each.arguments), each.expected);
    }
}

} // namespace
} // namespace pneumora
