#pragma once

#include "AlarmID.h"
#include "ModelOutput.h"
#include "VentilatorParameterType.h"

#include <QColor>
#include <QVariant>
#include <vector>

namespace pneumora {

// What labels and images of the screen ask the alarm list: whether something should show an alarm's
// colour now, which colour, and which limit marker. The alarm list implements it; labels find it
// among the loaded scenes and show their own colours while there is none.
class IAlarmColorSource {
public:
    virtual ~IAlarmColorSource() = default;

    virtual bool HasAlarmColor(const std::vector<AlarmID>& alarms) const = 0;
    virtual bool HasAlarmColor(mdl_outNum_full_set output) const = 0;
    virtual bool HasAlarmColor(mdlVentilatorParameterType setting) const = 0;
    virtual QColor GetAlarmTextColor(const std::vector<AlarmID>& alarms) const = 0;
    virtual QColor GetAlarmTextColor(mdl_outNum_full_set output) const = 0;
    virtual QColor GetAlarmTextColor(mdlVentilatorParameterType setting) const = 0;
    virtual QVariant GetAlarmLimitTopSprite(const std::vector<AlarmID>& alarms) const = 0;
    virtual QVariant GetAlarmLimitBottomSprite(const std::vector<AlarmID>& alarms) const = 0;
    // The low-priority background colour.
    virtual QColor AlarmColorLp() const = 0;

    // The alarm list of the loaded scenes, or none.
    static IAlarmColorSource* Find();
};

} // namespace pneumora
