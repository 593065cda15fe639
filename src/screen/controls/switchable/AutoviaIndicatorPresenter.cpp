/*
 * Passes each indicator state on to the bound view and drops it while View is null; a dropped
 * state is not replayed when a view is bound later.
 */
#include "AutoviaIndicatorPresenter.h"

namespace pneumora {

void AutoviaIndicatorPresenter::SwitchToStable() {
    if (View != nullptr) {
        View->SwitchToStable();
    }
}

void AutoviaIndicatorPresenter::SwitchToIncreasing(float outChangeValue) {
    if (View != nullptr) {
        View->SwitchToIncreasing(outChangeValue);
    }
}

void AutoviaIndicatorPresenter::SwitchToDecreasing(float outChangeValue) {
    if (View != nullptr) {
        View->SwitchToDecreasing(outChangeValue);
    }
}

} // namespace pneumora
