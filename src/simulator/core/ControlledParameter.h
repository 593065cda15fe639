#pragma once

#include "Parameter.h"

#include <vector>

namespace pneumora {

// Where a settable parameter stands: idle in standby, active, being preset for a mode or edited.
enum class ControlledParameterState : std::uint32_t {
    Standby = 1,
    Preset = 2,
    Active = 4,
    Edit = 8,
    DefaultActive = 16,
    DefaultPreset = 32,
    Hidden = 64,
};

// Bit helpers over a state value.
class ControlledParameterStates {
public:
    explicit ControlledParameterStates(
        std::uint32_t bits = static_cast<std::uint32_t>(ControlledParameterState::Standby))
        : m_bits(bits) {}

    std::uint32_t bits() const { return m_bits; }
    bool containsAny(ControlledParameterState state) const { return (m_bits & bit(state)) != 0; }
    bool containsNot(ControlledParameterState state) const { return !containsAny(state); }
    bool IsStandby() const { return containsAny(ControlledParameterState::Standby); }
    bool IsActive() const { return containsAny(ControlledParameterState::Active); }
    bool IsPreset() const { return containsAny(ControlledParameterState::Preset); }
    bool IsActiveOrPreset() const { return IsActive() || IsPreset(); }
    bool IsEdit() const { return containsAny(ControlledParameterState::Edit); }
    bool IsHidden() const { return containsAny(ControlledParameterState::Hidden); }
    bool IsIdle() const { return !IsActiveOrPreset(); }
    bool IsDefaultActive() const { return containsAny(ControlledParameterState::DefaultActive); }

    void SetStandby(bool on) { set(ControlledParameterState::Standby, on); }
    void SetActive(bool on) { set(ControlledParameterState::Active, on); }
    void SetHidden(bool on) { set(ControlledParameterState::Hidden, on); }
    // Presetting remembers whether the parameter is active by default in place of the preset default.
    void SetPreset(bool on);
    void SetDefault();
    // "S"/"-", "A"/"-", "P"/"-".
    QString Format() const;

private:
    static std::uint32_t bit(ControlledParameterState state) { return static_cast<std::uint32_t>(state); }
    void set(ControlledParameterState state, bool on) {
        m_bits = on ? m_bits | bit(state) : m_bits & ~bit(state);
    }

    std::uint32_t m_bits;
};

// A settable display parameter: the base of setting controls with an edit value, an active value, limits
// and per-mode presets. No concrete kind exists yet; the operations a kind must provide are abstract.
class ControlledParameter : public Parameter {
public:
    void init(const QString& uniqueId, int id, unsigned modes, std::vector<ControlledParameter*> siblings,
              const QString& name, const QString& labelId);

    ControlledParameterStates& State() { return m_State; }
    unsigned Modes() const { return m_modes; }
    const std::vector<ControlledParameter*>& Siblings() const { return m_siblings; }

    virtual bool CanSwitchOff() const { return false; }
    virtual bool CurrentValueIsOff() const { return false; }
    virtual void SetValue(int value) { static_cast<void>(value); }
    virtual void SetValue(float value) { static_cast<void>(value); }
    virtual QString FormatValue(float value) const = 0;
    virtual float GetMinValue() const = 0;
    virtual float GetMaxValue() const = 0;
    virtual bool HasDynamicMax() const { return false; }
    virtual bool HasDynamicMin() const { return false; }
    virtual float GetDynamicMax() const { return NEGATIVE_INVALID; }
    virtual float GetDynamicMin() const { return NEGATIVE_INVALID; }
    virtual float GetCurrentEditValueFloat() const = 0;
    virtual float GetActiveValueFloat() const = 0;
    virtual void ChangeValue(float value) = 0;

    void AssignValue(const ControlledParameter& other) { SetValue(other.GetCurrentValueFloat()); }
    void SetValueIfValid(float value) {
        if (IsValidValue(value)) {
            SetValue(value);
        }
    }
    QString FinalizeEventLog() const { return FormatValue(m_lastActiveValue); }

protected:
    ControlledParameterStates m_State;
    unsigned m_modes = 0;
    std::vector<ControlledParameter*> m_siblings;
    float m_lastActiveValue = NEGATIVE_INVALID;
};

} // namespace pneumora
