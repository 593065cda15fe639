/*
 * Ties a raw value to the display unit the user chose: the constructor picks a formatter and a
 * conversion once, and the text getter applies them on demand and caches the result.
 */
#include "IndicatedParameter.h"

#include "NumberText.h"
#include "SettingsStore.h"

namespace pneumora {

using namespace ParameterFormats;

DisplayUnitPreferences DisplayUnitPreferences::read(const platform::SettingsStore& store) {
    return {store.getString(QStringLiteral("cmCode")), store.getString(QStringLiteral("pressure")),
            store.getString(QStringLiteral("CO2"))};
}

namespace {

Conversion conversionFor(ParamUnit unit, const DisplayUnitPreferences& preferences) {
    switch (unit) {
    case ParamUnit::CENTIMETERS:
        return preferences.cmCode == QLatin1String("inches") ? convert_cm_inch : convert_1;
    case ParamUnit::MILLIBARS:
        if (preferences.pressure == QLatin1String("hPa")) {
            return convert_mbar_hPa;
        }
        // Any other text, even an empty one, selects cmH2O, so mbar must be named explicitly; the
        // other units fall back to convert_1.
        return preferences.pressure == QLatin1String("mbar") ? convert_1 : convert_mbar_cmH2O;
    case ParamUnit::MMHG:
        if (preferences.co2 == QLatin1String("Torr")) {
            return convert_mmHg_Torr;
        }
        return preferences.co2 == QLatin1String("kPa") ? convert_mmHg_kPa : convert_1;
    default:
        return convert_1;
    }
}

} // namespace

// Formats is indexed by the unit's number, so its rows must follow the order of ParamUnit.
IndicatedParameter::IndicatedParameter(int id, ParamUnit unit, const DisplayUnitPreferences& preferences)
    : m_Format(Formats.at(static_cast<std::size_t>(unit)))
    , m_Convert(conversionFor(unit, preferences))
    , m_displayUnit(unit) {
    m_ID = id;
    m_unit = unitText(unit);
}

int IndicatedParameter::GetCurrentValueInt() const {
    return toIntClamped(m_value);
}

QString IndicatedParameter::GetCurrentValueString() {
    // Code that changes m_value must clear m_haveDisplay, or the old text is returned.
    if (!m_haveDisplay) {
        m_display = formatValue(GetCurrentValueFloat());
        m_haveDisplay = true;
    }
    return m_display;
}

} // namespace pneumora
