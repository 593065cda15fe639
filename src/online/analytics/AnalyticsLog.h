#pragma once

#include <QLoggingCategory>

namespace pneumora {

// Where the usage analytics write: what is queued, sent, stored and why a send failed.
Q_DECLARE_LOGGING_CATEGORY(analyticsLog)

} // namespace pneumora
