#pragma once

#include <QLoggingCategory>

namespace pneumora {

// The settings model, its definition data and the simulator facade write their warnings here.
Q_DECLARE_LOGGING_CATEGORY(ventilatorLog)

} // namespace pneumora
