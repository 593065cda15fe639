/*
 * Writes one of two translated height texts, chosen by the length unit, on settings and language
 * changes alike; without a connector the old text stays.
 */
#include "mdlHeightTranslationLabelUpdater.h"

#include "ItemWrites.h"
namespace pneumora {

using controls::setText;

namespace {

constexpr int heightInInchText = 489;

constexpr int heightInCmText = 507;

} // namespace

void mdlHeightTranslationLabelUpdater::Refresh() {
    if (Connector() != nullptr) {
        setText(TargetText,
                Connector()->GetTranslatedText(LengthInInch() ? heightInInchText : heightInCmText));
    }
}

} // namespace pneumora
