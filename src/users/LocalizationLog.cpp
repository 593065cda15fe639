/*
 * Defines the logging category through which localization output can be filtered.
 */
#include "LocalizationLog.h"

namespace pneumora {

Q_LOGGING_CATEGORY(localizationLog, "pneumora.localization")

} // namespace pneumora
