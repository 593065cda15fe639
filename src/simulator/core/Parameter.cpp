/*
 * Looks up a unit's format and text, and gathers change flags for the handlers. Outside an update
 * dispatchEvent sends at once; inside one the flags wait for the outermost endUpdate.
 */
#include "Parameter.h"

namespace pneumora {

using namespace ParameterFormats;

// In the order of ParamUnit.
const std::array<Formatter, ParamUnitCount> Parameter::Formats = {
    format1f,      formatInteger, formatI2E,     formatInteger, formatInteger, formatInteger,
    formatInteger, format2f,      format1f,      formatInteger, formatInteger, formatTime_HHNN,
    formatInteger, formatInteger, formatInteger, formatInteger, formatInteger, formatInteger,
    format1f,      format1f,      format1f,      formatInteger, format1f,      format1f,
    format1f,      format1f,      format1f,      format1f,      formatInteger,
};

// Indexed by ParamUnit like Formats, so a change to the enum's order needs both tables changed
// alike.
const std::array<const char*, ParamUnitCount> Parameter::UNIT_STR = {
    "",       "",          "",      "%",      "cm",          "inch",     "ms",    "s",
    "s",      "s",         "min",   "",       "cmH2O",       "mmHg",     "ml",    "cmH2O/s",
    "1/min",  "b/min",     "l/min", "ml/min", "cmH2O/(l/s)", "ml/cmH2O", "ml/kg", "mbar/s",
    "%CO2/l", "1/(l/min)", "g/dl",  "ml/dl",  "kg",
};

QString Parameter::format(ParamUnit unit, float value) {
    const auto index = static_cast<std::size_t>(unit);
    return index < Formats.size() ? Formats.at(index)(value) : format1f(value);
}

QString Parameter::unitText(ParamUnit unit) {
    const auto index = static_cast<std::size_t>(unit);
    return index < UNIT_STR.size() ? QString::fromUtf8(UNIT_STR.at(index)) : QString();
}

// At depth 2 the first call only lowers the count and the second sends, provided a flag is
// pending. A call without an open update does nothing.
void Parameter::endUpdate() {
    if (m_updating > 0 && --m_updating == 0 && m_changeFlags != 0) {
        dispatchEvents(static_cast<ParameterEvents>(m_changeFlags));
    }
}

void Parameter::dispatchEvent(ParameterEvents events) {
    m_changeFlags |= static_cast<std::uint32_t>(events);
    if (m_updating == 0) {
        dispatchEvents(static_cast<ParameterEvents>(m_changeFlags));
    }
}

void Parameter::dispatchEvents(ParameterEvents events) {
    // Cleared before the handlers run, so flags raised by a handler start a new set instead of
    // being wiped afterwards.
    m_changeFlags = 0;
    m_changeHandler.raise(this, events);
}

} // namespace pneumora
