/*
 * Turns the numeric gender setting into a translated word, leaving the label untouched while there
 * is no connector.
 */
#include "mdlGenderTranslationLabelUpdater.h"

#include "ItemWrites.h"
namespace pneumora {

using controls::setText;

namespace {

constexpr int maleText = 66;

constexpr int femaleText = 67;

} // namespace

void mdlGenderTranslationLabelUpdater::Refresh() {
    if (Connector() == nullptr) {
        return;
    }
    // Anything above zero counts as male: 1 picks text 66, 0 picks 67.
    const bool male = Connector()->GetVentilatorParameterValue(mdlVentilatorParameterType::Gender) > 0.0F;
    setText(TargetText, Connector()->GetTranslatedText(male ? maleText : femaleText));
}

} // namespace pneumora
