#pragma once

#include "DisplayUnitPreferences.h"
#include "Parameter.h"

namespace pneumora {

// A displayed value in its display unit: the raw value is converted by the unit the user chose when the
// parameter was built, and its text is cached until the value changes.
class IndicatedParameter : public Parameter {
public:
    IndicatedParameter(int id, ParamUnit unit, const DisplayUnitPreferences& preferences = {});

    bool HasValidValue() const { return IsValidValue(m_value); }
    float GetCurrentValueFloat() const override { return m_Convert(m_value); }
    int GetCurrentValueInt() const override;
    QString GetCurrentValueString() override;
    virtual QString formatValue(float value) const { return m_Format(value); }

    ParamUnit DisplayUnit() const { return m_displayUnit; }

protected:
    float m_value = NEGATIVE_INVALID;
    ParameterFormats::Formatter m_Format;
    ParameterFormats::Conversion m_Convert;
    QString m_display;
    bool m_haveDisplay = false;

private:
    ParamUnit m_displayUnit;
};

} // namespace pneumora
