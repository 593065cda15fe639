#pragma once

#include <QString>

namespace pneumora {

// Which decimal separator a number text takes: the current culture's (setting and output texts) or
// always "." (I:E ratios and the display-parameter formats).
enum class NumberCulture { Current, Invariant };

// The one fixed-point writer ("F0".."Fn") of the simulator's texts: the value rounded half to even at
// the given decimals (negative counts as 0), no group separators, and never "-0".
QString fixedPointText(double value, int decimals, NumberCulture culture);

// Rounds half to even, as every rounding of the simulator does.
double roundHalfToEven(double value);

// A float as an int without undefined behaviour: NaN gives 0, values beyond the int range its bounds.
int toIntClamped(double value);

} // namespace pneumora
