#pragma once

#include <QLoggingCategory>

namespace pneumora {

// Where the web services (login, runtime configuration, bug report, credential store) write: information
// lines are shown, so that a login's access level and a send's outcome can be followed in the log.
Q_DECLARE_LOGGING_CATEGORY(webLog)

} // namespace pneumora
