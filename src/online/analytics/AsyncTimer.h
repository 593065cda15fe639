#pragma once

#include "AnalyticsInterfaces.h"

#include <QObject>

namespace pneumora {

// Raises Started when started, then Elapsed every interval of loop time until stopped. Stop lets the
// current wait end without raising Elapsed; Dispose ends the loop at once. A handler that throws is logged
// and the loop goes on after a pause of one second.
class AsyncTimer final : public QObject, public IAsyncTimer {
public:
    explicit AsyncTimer(double intervalSeconds);
    ~AsyncTimer() override;
    void Start() override;
    void Stop() override { _isRunning = false; }
    void Dispose() override;
    bool IsDisposed() const { return _isDisposed; }
    bool IsRunning() const { return _isRunning; }

private:
    double _intervalSeconds;
    bool _isRunning = false;
    bool _isDisposed = false;
};

} // namespace pneumora
