#pragma once

#include "LocaleInfo.h"

namespace pneumora {

// The ventilator screen's languages, in the order of its translation tables, each named in itself (a
// German user looks for "Deutsch"): by the name the content gives it in `named`, otherwise by its own
// name in the table.
LocaleInfoList VentilatorLocaleInfos(const LocaleInfoList& named);

} // namespace pneumora
