#pragma once

#include "ModelOutput.h"
#include "VentilatorParameterType.h"

#include <QString>

namespace pneumora {

// Setting values as text, in the current culture: the I:E settings as ratios, the weaning-trial window
// times as hours and minutes, everything else with the given decimals ("F" + decimals).
struct mdlVentilatorParameterFormater {
    static constexpr float NEGATIVE_INVALID = -1000000.0F;

    static QString FormatVentilatorParameter(float value, mdlVentilatorParameterType type, int decimals);
    // The text of a signed I:E setting: x >= 0 is (x+1):1, below it 1:(1-x).
    static QString FormatSignedIE(float setting);
    // Minutes as "hh:mm".
    static QString FormatMinutesToTime(float minutes);
};

// Model outputs as text, in the current culture. The invalid marker shows as "---" with up to two
// decimals; with three or more it shows as the number, as the labels that show outputs use at most two.
struct mdlModelOutputFormater {
    static QString INVALID_VALUE_DISPLAY() { return QStringLiteral("---"); }

    static QString FormatModelOutput(float value, mdl_outNum_full_set output, int decimals);
    // A measured I:E quotient (inspiratory over expiratory time) as a ratio, within 0.01 to 99.
    static QString FormatI2E(float ratio);
};

} // namespace pneumora
