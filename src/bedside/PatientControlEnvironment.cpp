/*
 * Resolves the native parameters, the running state and the simulator at the moment of each call:
 * an injected override wins, otherwise the shared or scene-wide instance is looked up again, so no
 * looked-up instance is kept here.
 */
#include "PatientControlEnvironment.h"

#include "FrameLoop.h"
#include "LogEventData.h"
#include "LoopClock.h"
#include "SimulatorManager.h"
#include "VentilatorModel.h"

namespace pneumora {

IPatientParameterAccess& PatientControlEnvironment::Parameters() const {
    return parameters_ != nullptr ? *parameters_ : LibraryPatientParameters::Shared();
}

bool PatientControlEnvironment::IsRunning() const {
    if (running_) {
        return running_();
    }
    // Without a ventilator model the answer is false, the same as for a ventilator that stands by.
    const mdlVentilatorModel* settings = mdlVentilatorModel::Instance();
    return settings != nullptr && settings->IsRunning();
}

ISimulator* PatientControlEnvironment::Simulator() const {
    return simulator_ != nullptr ? simulator_ : mdlSimulatorManager::Instance();
}

QDateTime PatientControlEnvironment::Now() const {
    return platform::loopNow(loop_, "The patient controls");
}

void PatientControlEnvironment::Log(const QString& text) const {
    mdlLogEventData entry;
    entry.LogTime = Now().toLocalTime();
    entry.LogText = text;
    // A sink replaces the simulator's event, so an entry never goes to both.
    if (logSink_) {
        logSink_(entry);
    } else if (ISimulator* simulator = Simulator()) {
        simulator->OnNewLogEvent()->raise(entry);
    }
}

} // namespace pneumora
