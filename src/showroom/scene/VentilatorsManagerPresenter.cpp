/*
 * Switches a view's light probes off under image-based lighting, and to blended probes otherwise.
 */
#include "VentilatorsManagerPresenter.h"

#include "mdlVentilatorExplore.h"

namespace pneumora {

void VentilatorsManagerPresenter::VentilatorInstantiated(IVentilatorView& view) const {
    if (_useIBL) {
        view.SetLightProbesToOff();
    } else {
        view.SetLightProbesToBlendProbes();
    }
}

} // namespace pneumora
