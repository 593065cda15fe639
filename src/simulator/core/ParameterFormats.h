#pragma once

#include <QString>

namespace pneumora {

// The display formatters and unit conversions of the display parameters. Every formatter shows an invalid
// value (not above -1000000) as "---"; numbers use "." whatever the culture.
namespace ParameterFormats {

using Formatter = QString (*)(float value);
using Conversion = float (*)(float value);

inline constexpr float NEGATIVE_INVALID = -1000000.0F;
inline constexpr float MINIMUM_VALID = -999990.0F;
QString invalidText(); // "---"

QString formatInteger(float value);
QString format1f(float value);
QString format2f(float value);
QString format3f(float value);
QString formatI2E(float ratio); // a plain inspiratory-to-expiratory ratio, shown within 0.01 to 99
QString formatTime_HHNN(float seconds);
QString formatIBW(float kilograms);

float convert_1(float value);
float convert_cm_inch(float value);
float convert_mmHg_Torr(float value);
float convert_mmHg_kPa(float value);
float convert_mbar_cmH2O(float value);
float convert_mbar_hPa(float value);

} // namespace ParameterFormats

// The ratio text of an I:E quotient (inspiration over expiration), shared by the setting, output and
// display formatters; ratios below 0.01 or above `highest` give "---".
QString ratioText(float ratio, float highest);

// The CO2 unit conversions the alarm limits and the breath controller use; no invalid-value check.
struct mdlUnitConverter {
    static float Convert_mmHg_to_kPa(float mmHg) { return mmHg * 0.13332239F; }
    static float Convert_kPa_to_mmHg(float kPa) { return kPa * 7.50062F; }
};

} // namespace pneumora
