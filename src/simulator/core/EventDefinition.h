#pragma once

#include <QString>

namespace pneumora {

// Names of the breath state machine's named navigation events. Starting ventilation sends "SetRun" then
// "StartFSM"; entering standby sends "SetStandBy" then "StopFSM".
struct mdlEventDefinition {
    static QString StartFSM() { return QStringLiteral("StartFSM"); }
    static QString StopFSM() { return QStringLiteral("StopFSM"); }
    static QString PauseSim() { return QStringLiteral("PauseSim"); }
    static QString ResumeSim() { return QStringLiteral("ResumeSim"); }
    static QString SetStandBy() { return QStringLiteral("SetStandBy"); }
    static QString SetRun() { return QStringLiteral("SetRun"); }
};

// Two message names kept with the vocabulary; only the name-keyed event manager's test components,
// which no scene holds, use the first.
struct mdlMessagesVentilator {
    static QString PeepChange() { return QStringLiteral("PeepChange"); }
    static QString PinspChange() { return QStringLiteral("PinspChange"); }
};

} // namespace pneumora
