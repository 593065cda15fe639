/*
 * Implements the state bits' preset and default rules, and the setup that gives a parameter its
 * identity and initial state.
 */
#include "ControlledParameter.h"

namespace pneumora {

void ControlledParameterStates::SetPreset(bool on) {
    // Switching off leaves DefaultPreset as it was. From bits 17 (Standby, DefaultActive), on
    // gives 51 and off then gives 49.
    if (!on) {
        set(ControlledParameterState::Preset, false);
        return;
    }
    set(ControlledParameterState::Preset, true);
    set(ControlledParameterState::DefaultPreset, IsDefaultActive());
}

void ControlledParameterStates::SetDefault() {
    set(IsPreset() ? ControlledParameterState::DefaultPreset : ControlledParameterState::DefaultActive, true);
}

QString ControlledParameterStates::Format() const {
    QString text;
    text += IsStandby() ? QLatin1Char('S') : QLatin1Char('-');
    text += IsActive() ? QLatin1Char('A') : QLatin1Char('-');
    text += IsPreset() ? QLatin1Char('P') : QLatin1Char('-');
    return text;
}

void ControlledParameter::init(const QString& uniqueId, int id, unsigned modes,
                               std::vector<ControlledParameter*> siblings, const QString& name,
                               const QString& labelId) {
    m_uniqueID = uniqueId;
    m_ID = id;
    m_modes = modes;
    m_siblings = std::move(siblings);
    m_name = name;
    m_labelID = labelId;
    // The top bit of the modes mask marks a parameter that starts active. Standby isn't cleared,
    // so bits 1 become 5 and Format() gives "SA-".
    constexpr unsigned topBit = 1U << 31U;
    if ((modes & topBit) != 0) {
        m_State.SetActive(true);
    }
}

} // namespace pneumora
