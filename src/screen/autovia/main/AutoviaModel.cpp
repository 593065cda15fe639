/*
 * Keeps the latest SpO2 and PetCO2 from the connector's output messages and passes other questions
 * on to the closed-loop controller. The two published values are pushed in by listeners and
 * cached, while controller values are fetched on each call. The controller may turn up late, so
 * its readers go through controller(), and each has an answer for the case that there is none.
 */
#include "AutoviaModel.h"

#include "ClosedLoopArrays.h"
#include "IAutoviaController.h"
#include "MainStore.h"
#include "ModelOutputMessage.h"
#include "mdlSettingsManager.h"
#include "mdlSimulatorConnector.h"

namespace pneumora {

namespace {

// 1 kPa is 7.50062 mmHg, so a published 5.0 kPa is stored as about 37.5.
constexpr float kPaToMmHg = 7.50062F;
constexpr float absent = -1000000.0F;

} // namespace

AutoviaModel::AutoviaModel(MainStore& store, mdlSimulatorConnector* connector, IAutoviaController* controller)
    : store_(store)
    , connector_(connector)
    , controller_(controller) {
    // A controller passed in takes precedence; the connector is asked only when none was given.
    if (controller_ == nullptr && connector_ != nullptr) {
        controller_ = dynamic_cast<IAutoviaController*>(connector_->GetAKRLController());
    }
    if (connector_ == nullptr) {
        return;
    }
    connector_->AddModelOutputListener(this, &AutoviaModel::OnSpO2Change, mdl_outNum_full_set::MDL_O_SPO2);
    connector_->AddModelOutputListener(this, &AutoviaModel::OnEtCO2Change, mdl_outNum_full_set::MDL_O_ETCO2);
    // Reads both outputs once so the cache does not stay at zero until the first message arrives.
    RefreshSpO2(connector_->GetModelOutput(mdl_outNum_full_set::MDL_O_SPO2));
    RefreshEtCO2(connector_->GetModelOutput(mdl_outNum_full_set::MDL_O_ETCO2));
}

// The connector outlives the scene's models: leaving listeners behind would call a deleted model.
AutoviaModel::~AutoviaModel() {
    // The connector is held in a QPointer, so this test also covers one that was destroyed first.
    // The removals name the same method and output as the registrations in the constructor; a
    // listener added there needs its counterpart here.
    if (connector_ != nullptr) {
        connector_->RemoveModelOutputListener(this, &AutoviaModel::OnSpO2Change,
                                              mdl_outNum_full_set::MDL_O_SPO2);
        connector_->RemoveModelOutputListener(this, &AutoviaModel::OnEtCO2Change,
                                              mdl_outNum_full_set::MDL_O_ETCO2);
    }
}

void AutoviaModel::OnSpO2Change(const mdlModelOutputMessage& message) {
    if (message.ModelOutputType == mdl_outNum_full_set::MDL_O_SPO2) {
        RefreshSpO2(message.FloatValue);
    }
}

void AutoviaModel::OnEtCO2Change(const mdlModelOutputMessage& message) {
    if (message.ModelOutputType == mdl_outNum_full_set::MDL_O_ETCO2) {
        RefreshEtCO2(message.FloatValue);
    }
}

// The unit setting is looked up for each value as it arrives. An absent value is stored unscaled,
// because multiplying the marker would turn it into a different number.
void AutoviaModel::RefreshEtCO2(float valueInUserUnit) {
    etCO2_ = IsPetCO2KPa() && valueInUserUnit > absent ? valueInUserUnit * kPaToMmHg : valueInUserUnit;
}

// Taken from the connector; a model built before the simulation was loaded takes it at its first use.
IAutoviaController* AutoviaModel::controller() const {
    if (controller_ == nullptr && connector_ != nullptr) {
        controller_ = dynamic_cast<IAutoviaController*>(connector_->GetAKRLController());
    }
    return controller_;
}

// Comes straight from the controller and not from the cached PetCO2. Without a controller the
// absent marker is returned, which formatOneDecimal prints as "---".
float AutoviaModel::ConvertedPetCO2() const {
    return controller() != nullptr ? controller()->getEtCO2() : absent;
}

// Goes through getOutput, so a missing controller gives 0 here, whereas PPeak gives the absent
// marker.
float AutoviaModel::Peep() const {
    return getOutput(AKRL_PEEP);
}

float AutoviaModel::PPeak() const {
    return controller() != nullptr ? controller()->getPMax() : absent;
}

// The store's mode is checked as well, so a state the controller still reports after a switch to
// another mode is not passed on.
int AutoviaModel::AutoviaState() const {
    if (controller() == nullptr || store_.State()->ActiveVentMode != VentModeID::AKRL) {
        return static_cast<int>(AKRL_State::idle);
    }
    return static_cast<int>(controller()->GetAKRLState());
}

bool AutoviaModel::IsCO2EliminationSpontBased() const {
    return getOutput(AKRL_CO2_IS_SPONT) > 0.0F;
}

bool AutoviaModel::IsPetCO2KPa() {
    return mdlSettingsManager::GetCO2Unit() == mdlSettingCO2::kPa;
}

SBT_State AutoviaModel::SBTState() const {
    return controller() != nullptr ? controller()->GetSBTState() : SBT_State::idle;
}

void AutoviaModel::ManualStartSBT() {
    if (controller() != nullptr) {
        controller()->ManualStartSBT();
    }
}

void AutoviaModel::ManualStopSBT() {
    if (controller() != nullptr) {
        controller()->ManualStopSBT();
    }
}

// The pointer refers to an object inside the controller, so callers must not delete it and have to
// test it for null.
SBT_Status* AutoviaModel::SBTStatus() const {
    return controller() != nullptr ? &controller()->GetSBTStatus() : nullptr;
}

float AutoviaModel::getOutput(int output) const {
    return controller() != nullptr ? controller()->getOutput(output) : 0.0F;
}

} // namespace pneumora
