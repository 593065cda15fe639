#pragma once

#include <memory>

namespace pneumora {

class ImdlLoggerService;

// Helpers over the service locator. Its Logger is the facade that the application hands its
// diagnostic texts to; by design it writes them nowhere. Code that must reach the log writes to the
// platform log directly.
class mdlServiceHelper {
public:
    class Logger {
    public:
        template <typename TMessage> static void Log(const TMessage&) { Initialize(); }
        template <typename TMessage> static void LogError(const TMessage&) { Initialize(); }
        template <typename TMessage> static void LogWarning(const TMessage&) { Initialize(); }

        // Whether the first use found a logger service in the locator; nothing else reads it.
        static bool ServiceIsLoaded() { return serviceIsLoaded; }

    private:
        static void Initialize();

        static inline std::shared_ptr<ImdlLoggerService> _cachedService;
        static inline bool serviceIsLoaded = false;
        static inline bool initialized = false;
    };
};

} // namespace pneumora
