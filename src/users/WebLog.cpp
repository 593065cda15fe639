/*
 * Defines the pneumora.web category with debug lines off by default.
 */
#include "WebLog.h"

namespace pneumora {

Q_LOGGING_CATEGORY(webLog, "pneumora.web", QtInfoMsg)

} // namespace pneumora
