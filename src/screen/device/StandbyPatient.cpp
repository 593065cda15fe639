/*
 * Keeps a copy of three connector settings, gender, height and ideal body weight, for the scene to
 * show. Connecting, the frame update and both setters lead to Refresh, the one place where the
 * copy changes and the signal is sent.
 */
#include "StandbyPatient.h"

#include "NumberText.h"
#include "VentilatorParameterType.h"
#include "mdlSimulatorConnector.h"

#include <algorithm>

namespace pneumora {

using Type = mdlVentilatorParameterType;

void StandbyPatient::onConnected(mdlSimulatorConnector& /*connector*/) {
    Refresh();
}

void StandbyPatient::onUpdate(double /*seconds*/) {
    Refresh();
}

void StandbyPatient::setGender(int gender) {
    // Values other than 0 and 1 are ignored.
    if (connector() != nullptr && (gender == 0 || gender == 1)) {
        connector()->SetVentilatorParameterValue(Type::Gender, static_cast<float>(gender));
        Refresh();
    }
}

void StandbyPatient::stepHeight(int direction) {
    mdlSimulatorConnector* source = connector();
    if (source == nullptr || direction == 0) {
        return;
    }
    const float height = source->GetVentilatorParameterValue(Type::Height_cm);
    // A step is at least 1 even where the resolution is finer: from 170 with a resolution of 0.5,
    // one step up gives 171.
    const float step = std::max(source->GetVentilatorParameterResolutionValue(Type::Height_cm, height), 1.0F);
    const float lowest = source->GetVentilatorParameterMinValue(Type::Height_cm);
    const float highest = source->GetVentilatorParameterMaxValue(Type::Height_cm);
    // The inner max keeps the upper bound from lying below the lower one, for which std::clamp is
    // undefined.
    const float next = std::clamp(height + (direction > 0 ? step : -step), lowest, std::max(lowest, highest));
    if (next != height) {
        source->SetVentilatorParameterValue(Type::Height_cm, next);
        Refresh();
    }
}

void StandbyPatient::Refresh() {
    mdlSimulatorConnector* source = connector();
    if (source == nullptr) {
        return;
    }
    const int gender = toIntClamped(source->GetVentilatorParameterValue(Type::Gender));
    const QString height = source->GetVentilatorParameterValueFormatted(Type::Height_cm, 0);
    const QString weight = source->GetVentilatorParameterValueFormatted(Type::IBW, 0);
    // Height and weight are compared as formatted texts, so a change that leaves the text alike
    // sends no signal.
    if (gender != m_gender || height != m_heightText || weight != m_weightText) {
        m_gender = gender;
        m_heightText = height;
        m_weightText = weight;
        Q_EMIT patientChanged();
    }
}

} // namespace pneumora
