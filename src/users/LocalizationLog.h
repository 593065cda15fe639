#pragma once

#include <QLoggingCategory>

namespace pneumora {

// Where the locale loader and the panel localizers write.
Q_DECLARE_LOGGING_CATEGORY(localizationLog)

} // namespace pneumora
