#pragma once

#include "LocaleInfo.h"

namespace pneumora {

// The ventilator screen's languages, in the order of its translation tables.
LocaleInfoList VentilatorLocaleInfos();

} // namespace pneumora
