/*
 * Picks the height setting by length unit and writes its value in the default locale's number
 * format.
 */
#include "mdlHeightParameterValueLabelUpdater.h"

#include "ItemWrites.h"

#include <QLocale>
#include <cmath>

namespace pneumora {

using controls::setText;

void mdlHeightParameterValueLabelUpdater::Refresh() {
    if (Connector() == nullptr) {
        return;
    }
    const mdlVentilatorParameterType type =
        LengthInInch() ? mdlVentilatorParameterType::Height_inch : mdlVentilatorParameterType::Height_cm;
    // The decimal count arrives as a number to be rounded to an int, so 1.0 gives one decimal
    // place.
    const auto decimals =
        static_cast<int>(std::nearbyint(Connector()->GetVentilatorParameterDecimalValue(type)));
    const QString text = QLocale().toString(
        static_cast<double>(Connector()->GetVentilatorParameterValue(type)), 'f', decimals);
    // Only one target is written: the rich text serves just when no plain one is set.
    setText(TargetText != nullptr ? TargetText : TargetRichText, text);
}

} // namespace pneumora
