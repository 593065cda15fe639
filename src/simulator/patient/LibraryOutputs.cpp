/*
 * Holds plain buffers for the model's results and puts them back to their starting values on a
 * reset.
 */
#include "LibraryOutputs.h"

#include "mdlUtility.h"

namespace pneumora {

LibraryOutputs::LibraryOutputs() {
    ResetOutputs();
}

void LibraryOutputs::ResetOutputs() {
    // A reset makes a new array, so a pointer taken earlier still shows the old values.
    m_modelOutputs = std::make_shared<mdlModelOutputArray>(98);
    mdlUtility::invalidateValues(*m_modelOutputs);
    m_autoSet.fill(0.0F);
    m_spont.fill(0.0F);
    m_apnea.fill(0.0F);
}

} // namespace pneumora
