/*
 * Passes show and hide on to the bound view, and does nothing while none is bound.
 */
#include "CircleButtonManualPresenter.h"

namespace pneumora {

void CircleButtonManualPresenter::Show() {
    if (View != nullptr) {
        View->Show();
    }
}

void CircleButtonManualPresenter::Hide() {
    if (View != nullptr) {
        View->Hide();
    }
}

} // namespace pneumora
