#pragma once

#include "ImdlLoggerService.h"
#include "mdlIService.h"

namespace pneumora {

// Writes to the platform log at information, error and warning level, without a prefix.
class mdlLoggerService : public ImdlLoggerService, public mdlIService {
public:
    void Log(const QString& message) override;
    void LogError(const QString& message) override;
    void LogWarning(const QString& message) override;
};

} // namespace pneumora
