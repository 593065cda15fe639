#pragma once

#include "ModelProperty.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace pneumora {

// One parameter line of a scenario: an initial value (time 0) or a change at a time of the patient
// library's scenario clock. `SortOrder` is the line's index in the source text.
class mdlScenarioEvent {
public:
    // The property that the name denotes; the name is kept exactly as written.
    explicit mdlScenarioEvent(const QString& propertyName);
    explicit mdlScenarioEvent(mdlModelPropertyType type);

    std::int32_t Time = 0;
    std::int32_t SortOrder = 0;
    mdlModelProperty MdlModelProperty;

    // By time, then by line; a missing event sorts first (the result is +1).
    int CompareTo(const mdlScenarioEvent* other) const;

    // Reads the value by the property's value type (nothing for an unknown one); raises
    // `ScenarioFormatError` for a number of the wrong form.
    void ReadValue(QStringView text);
    // The value as the scenario text writes it.
    QString ValueText() const;
};

} // namespace pneumora
