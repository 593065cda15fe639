/*
 * Hands the work to the current frame loop's guard or, when there is no loop, catches and logs
 * here what the work throws.
 */
#include "GuardedCall.h"

#include "FrameLoop.h"

#include <QLoggingCategory>
#include <exception>

namespace platform {

Q_LOGGING_CATEGORY(guardedCallLog, "pneumora.ui")

void runGuarded(const char* where, const QObject* who, const std::function<void()>& work) {
    if (FrameLoop* loop = FrameLoop::current()) {
        loop->guard(where, who, work);
        return;
    }
    try {
        work();
    } catch (const std::exception& error) {
        qCWarning(guardedCallLog) << where << (who ? who->objectName() : QString())
                                  << "failed:" << error.what();
    } catch (...) {
        // Something thrown that is not a std::exception has no message to add.
        qCWarning(guardedCallLog) << where << (who ? who->objectName() : QString()) << "failed";
    }
}

} // namespace platform
