#pragma once

#include <QString>

namespace pneumora {

// A number as the patient panel's scene data asks for it: an empty format is the general one (the
// shortest text that reads back as the same float: 6, 0.65, 1.2E-05 as 1.2e-05), "F<n>" is fixed point
// with n decimals, rounded half to even, in the current culture.
QString FormatNumber(float value, const QString& format);

// The general format alone.
QString GeneralNumber(float value);

} // namespace pneumora
