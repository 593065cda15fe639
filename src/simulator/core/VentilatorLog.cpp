/*
 * Defines the logging category pneumora.ventilator, which the ventilator code writes its warnings
 * to.
 */
#include "VentilatorLog.h"

namespace pneumora {

Q_LOGGING_CATEGORY(ventilatorLog, "pneumora.ventilator")

} // namespace pneumora
