/*
 * Keeps the latest MDL_O_F_SPONT value from the simulator and reads its two thresholds from the
 * closed loop's outputs; the constructor registers the listener, and Clear, which the destructor
 * also calls, removes it.
 */
#include "SpontModel.h"

#include "AutoviaModel.h"
#include "ClosedLoopArrays.h"
#include "ModelOutputMessage.h"
#include "mdlSimulatorConnector.h"

namespace pneumora {

SpontModel::SpontModel(mdlSimulatorConnector* connector, const AutoviaModel& autovia)
    : connector_(connector)
    , autovia_(autovia) {
    if (connector_ != nullptr) {
        connector_->AddModelOutputListener(this, &SpontModel::OnSpontChange,
                                           mdl_outNum_full_set::MDL_O_F_SPONT);
    }
}

SpontModel::~SpontModel() {
    Clear();
}

// Nulling the connector makes a second call do nothing, so an explicit Clear before destruction
// removes the listener just once.
void SpontModel::Clear() {
    if (connector_ != nullptr) {
        connector_->RemoveModelOutputListener(this, &SpontModel::OnSpontChange,
                                              mdl_outNum_full_set::MDL_O_F_SPONT);
        connector_ = nullptr;
    }
}

void SpontModel::OnSpontChange(const mdlModelOutputMessage& message) {
    if (message.ModelOutputType == mdl_outNum_full_set::MDL_O_F_SPONT) {
        spont_ = message.FloatValue;
    }
}

// Read from the outputs on each call, not cached.
float SpontModel::SpontLowerThreshold() const {
    return autovia_.getOutput(AKRL_CO2_SPONT_LOWER_THREASHOLD);
}

float SpontModel::SpontUpperThreshold() const {
    return autovia_.getOutput(AKRL_CO2_SPONT_UPPER_THREASHOLD);
}

} // namespace pneumora
