/*
 * Abstract logging interface with separate calls for plain messages, warnings and errors,
 * deletable through the base.
 */
#pragma once

#include <QString>

namespace pneumora {

class ImdlLoggerService {
public:
    virtual ~ImdlLoggerService() = default;
    virtual void Log(const QString& message) = 0;
    virtual void LogError(const QString& message) = 0;
    virtual void LogWarning(const QString& message) = 0;
};

} // namespace pneumora
