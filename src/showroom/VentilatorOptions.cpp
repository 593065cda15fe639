/*
 * Answers which device and version pairs exist from one constant table, which the queries below
 * share; its static storage keeps the returned span valid.
 */
#include "VentilatorOptions.h"

#include <algorithm>

namespace pneumora {

namespace {

using Id = mdlVentilatorId;
using Version = mdlVentilatorSoftwareVersion;

constexpr VentilatorOption kOptions[] = {
    {Id::Z9, Version::None},   {Id::Y7, Version::Two},  {Id::Y7, Version::Three},  {Id::Y6, Version::None},
    {Id::W8, Version::None},   {Id::QK7, Version::Two}, {Id::QK7, Version::Three}, {Id::N7K, Version::Two},
    {Id::N7K, Version::Three}, {Id::N7, Version::Two},  {Id::N7, Version::Three},
};

} // namespace

std::span<const VentilatorOption> VentilatorOptions() {
    return kOptions;
}

bool HasSelectableSoftwareVersion(mdlVentilatorId id) {
    // Testing Two is enough because each model listed with Two is also listed with Three; new rows
    // must keep that pairing.
    return IsVentilatorOption(id, Version::Two);
}

bool IsVentilatorOption(mdlVentilatorId id, mdlVentilatorSoftwareVersion version) {
    return std::find(std::begin(kOptions), std::end(kOptions), VentilatorOption{id, version}) !=
           std::end(kOptions);
}

} // namespace pneumora
