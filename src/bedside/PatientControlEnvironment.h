#pragma once

#include "PatientParameterAccess.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace platform {
class FrameLoop;
}

namespace pneumora {

class ISimulator;
struct mdlLogEventData;

// What the patient controls reach besides the panel: the native parameters, whether the ventilator
// runs, the simulator's event log and local time. The scene's own unless a test gives others.
class PatientControlEnvironment {
public:
    IPatientParameterAccess& Parameters() const;
    void SetParameters(IPatientParameterAccess* parameters) { parameters_ = parameters; }

    bool IsRunning() const;
    void SetRunningProbe(std::function<bool()> probe) { running_ = std::move(probe); }

    // The simulator scene's facade; null outside one.
    ISimulator* Simulator() const;
    void SetSimulator(ISimulator* simulator) { simulator_ = simulator; }

    void SetLoop(platform::FrameLoop* loop) { loop_ = loop; }
    // Local time on the frame loop's wall clock; without a loop, `platform::MissingFrameLoop`.
    QDateTime Now() const;

    // An entry of the ventilator's event log, stamped with local time: raised on the simulator's log
    // event, or handed to the sink when one is set.
    void Log(const QString& text) const;
    void SetLogSink(std::function<void(const mdlLogEventData&)> sink) { logSink_ = std::move(sink); }

private:
    IPatientParameterAccess* parameters_ = nullptr;
    std::function<bool()> running_;
    ISimulator* simulator_ = nullptr;
    platform::FrameLoop* loop_ = nullptr;
    std::function<void(const mdlLogEventData&)> logSink_;
};

} // namespace pneumora
