#pragma once

// The logging category of the platform layer: lifecycle, routines, scenes and the frame loop write here.

#include <QLoggingCategory>

namespace platform {

Q_DECLARE_LOGGING_CATEGORY(platformLog)

} // namespace platform
