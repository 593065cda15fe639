/*
 * Defines the analytics log category, with messages enabled from info level.
 */
#include "AnalyticsLog.h"

namespace pneumora {

Q_LOGGING_CATEGORY(analyticsLog, "pneumora.analytics", QtInfoMsg)

} // namespace pneumora
