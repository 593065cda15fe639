/*
 * Defines the one category object that the header's declaration refers to.
 */
#include "PlatformLog.h"

namespace platform {

Q_LOGGING_CATEGORY(platformLog, "pneumora.platform")

} // namespace platform
