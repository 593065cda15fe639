#pragma once

#include "AlarmID.h"

#include <QDateTime>
#include <QString>

namespace pneumora {

// One raised alarm. Its texts are translated once, when it is raised: a later language change leaves the
// record as the trainee first saw it.
struct mdlAlarmInfo {
    pneumora::AlarmID AlarmID = pneumora::AlarmID::NONE;
    mdlAlarmSeverity AlarmSeverity = mdlAlarmSeverity::ErrorLowPriority;
    QString AlarmText;
    QString AlarmHelpText;
    QDateTime AlarmDate; // local date and time at creation
};

// Newest first; the sort is stable, so two alarms of the same moment keep their order.
inline bool newerAlarmFirst(const mdlAlarmInfo& a, const mdlAlarmInfo& b) {
    return a.AlarmDate > b.AlarmDate;
}

} // namespace pneumora
