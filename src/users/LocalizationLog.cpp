#include "LocalizationLog.h"

namespace pneumora {

// Step by step lines are for diagnosis: shown when the rules ask for them.
Q_LOGGING_CATEGORY(localizationLog, "pneumora.localization", QtWarningMsg)

} // namespace pneumora
