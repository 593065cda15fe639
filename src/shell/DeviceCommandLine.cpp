/*
 * Finds the start device by comparing every argument with the option names built from a table of
 * devices. The table holds what differs between devices: the version behind the plain option and
 * whether a version-two option exists.
 */
#include "DeviceCommandLine.h"

#include "EnumNames.h"

#include <array>

namespace pneumora {

namespace {

struct DeviceOptions {
    mdlVentilatorId id;
    // The version that "--<id>-simulator" selects.
    mdlVentilatorSoftwareVersion simulatorVersion;
    // Whether "--<id>-v2-simulator" exists.
    bool hasVersionTwoOption;
};

// The order decides which device wins when several match: each match overwrites the one before, so
// N7 at the end beats all the others.
constexpr std::array kDevices{
    DeviceOptions{mdlVentilatorId::Z9, mdlVentilatorSoftwareVersion::None, false},
    DeviceOptions{mdlVentilatorId::Y7, mdlVentilatorSoftwareVersion::Three, true},
    DeviceOptions{mdlVentilatorId::Y6, mdlVentilatorSoftwareVersion::None, false},
    DeviceOptions{mdlVentilatorId::W8, mdlVentilatorSoftwareVersion::None, false},
    DeviceOptions{mdlVentilatorId::QK7, mdlVentilatorSoftwareVersion::Three, true},
    DeviceOptions{mdlVentilatorId::N7K, mdlVentilatorSoftwareVersion::Three, true},
    DeviceOptions{mdlVentilatorId::N7, mdlVentilatorSoftwareVersion::Three, true},
};

QString lowerCaseName(mdlVentilatorId id) {
    const std::string_view name = enumName(id);
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).toLower();
}

} // namespace

std::optional<DeviceSelection> DeviceFromCommandLine(const QStringList& arguments) {
    std::optional<DeviceSelection> selected;
    for (const DeviceOptions& device : kDevices) {
        const QString name = lowerCaseName(device.id);
        const QString option = QStringLiteral("--%1-simulator").arg(name);
        const QString versionTwoOption = QStringLiteral("--%1-v2-simulator").arg(name);
        for (const QString& argument : arguments) {
            const QString lowered = argument.toLower();
            // The hyphen after the name keeps similar ids apart: "--n7k-simulator" does not
            // contain "--n7-simulator", and neither does "--n7-v2-simulator", so the order of the
            // two tests does not matter.
            if (lowered.contains(option)) {
                selected = DeviceSelection{device.id, device.simulatorVersion};
            } else if (device.hasVersionTwoOption && lowered.contains(versionTwoOption)) {
                // "--y7-simulator" followed by "--y7-v2-simulator" ends with version two, the
                // reverse order with version three.
                selected = DeviceSelection{device.id, mdlVentilatorSoftwareVersion::Two};
            }
        }
    }
    // Stays empty when no argument matched, which differs from a selection holding the id None.
    return selected;
}

} // namespace pneumora
