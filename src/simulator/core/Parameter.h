/*
 * Provides the shared part of display parameters: identity texts for derived classes to fill in,
 * value getters for them to implement, per-unit formatting, and change notification. Code that
 * changes several things at once brackets them with beginUpdate and endUpdate, and subscribers
 * then get one call with the combined flags.
 */
#pragma once

#include "Event.h"
#include "ParameterFormats.h"
#include "ParameterUnit.h"

#include <QString>
#include <array>

namespace pneumora {

// Base of the display parameters: a named value that formats itself for its display unit and tells a
// change handler what changed, collecting the changes of a nested update into one call.
class Parameter {
public:
    using ChangeEvent = platform::Event<Parameter*, ParameterEvents>;

    static constexpr float NEGATIVE_INVALID = ParameterFormats::NEGATIVE_INVALID;
    static constexpr float MINIMUM_VALID = ParameterFormats::MINIMUM_VALID;
    static QString INVALID_VALUE_DISPLAY() { return QStringLiteral("---"); }
    static QString OFF_VALUE_DISPLAY() { return QStringLiteral("OFF"); }

    static const std::array<ParameterFormats::Formatter, ParamUnitCount> Formats;
    static const std::array<const char*, ParamUnitCount> UNIT_STR;

    // The unit's formatter applied to value; "." is the decimal separator in every culture.
    static QString format(ParamUnit unit, float value);
    static QString unitText(ParamUnit unit);
    // The comparison is strict, so the marker itself is invalid, and so is NaN, which compares
    // false.
    static bool IsValidValue(float value) { return value > NEGATIVE_INVALID; }

    Parameter() = default;
    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;
    virtual ~Parameter() = default;

    int ID() const { return m_ID; }
    const QString& Name() const { return m_name; }
    const QString& LabelID() const { return m_labelID; }
    const QString& UniqueID() const { return m_uniqueID; }
    const QString& Unit() const { return m_unit; }
    float GetValue() const { return GetCurrentValueFloat(); }

    virtual float GetCurrentValueFloat() const = 0;
    virtual int GetCurrentValueInt() const = 0;
    virtual QString GetCurrentValueString() = 0;

    template <typename Target, typename Class>
    void registerEventHandler(Target* target, void (Class::*method)(Parameter*, ParameterEvents)) {
        m_changeHandler.subscribe(target, method);
    }
    // Needs the same target and method pair that was registered.
    template <typename Target, typename Class>
    void removeEventHandler(Target* target, void (Class::*method)(Parameter*, ParameterEvents)) {
        m_changeHandler.unsubscribe(target, method);
    }
    ChangeEvent& changeHandler() { return m_changeHandler; }

    // Each call needs a matching endUpdate; while the count is above zero, events are only
    // collected, so a missing one holds them back.
    void beginUpdate() { ++m_updating; }
    void endUpdate();
    void dispatchEvent(ParameterEvents events);
    // An override must still call this version, since it alone clears the private pending flags
    // and raises the handler.
    virtual void dispatchEvents(ParameterEvents events);

protected:
    QString m_name;
    QString m_labelID;
    QString m_uniqueID;
    QString m_unit;
    int m_ID = 0;

private:
    int m_updating = 0;
    ChangeEvent m_changeHandler;
    // Bits combined with OR, so the same event raised twice within an update is reported once.
    std::uint32_t m_changeFlags = 0;
};

} // namespace pneumora
