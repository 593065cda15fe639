/*
 * Derives one display value for the two buttons from the closed loop, the CO2 sensor and the share
 * of spontaneous breaths, and passes presses on to the model. Model output messages, a polled
 * change of trial state, enabling and each press all lead to UpdateButtons, which signals only
 * when the value changes. Injection supplies the model and the sensors together, while the
 * connector is fetched on enabling.
 */
#include "ManualSBTButtons.h"

#include "AutoviaModel.h"
#include "AutoviaSensors.h"
#include "Injector.h"
#include "ModelOutputMessage.h"
#include "mdlSimulatorConnector.h"

namespace pneumora {

ManualSBTButtons::~ManualSBTButtons() = default;

void ManualSBTButtons::inject(platform::Injector& injector) {
    if (injector.canProvide<AutoviaModel>()) {
        autovia_ = &injector.get<AutoviaModel>();
        sensors_ = &injector.get<IAutoviaSensors>();
    }
}

void ManualSBTButtons::onEnabled() {
    connector_ = mdlSimulatorConnector::Instance();
    if (connector_ != nullptr) {
        connector_->OnModelOutputChangeEvent->subscribe(this, &ManualSBTButtons::OnModelOutputChange);
    }
    UpdateButtons();
}

// Mirrors the subscription made in onEnabled; connector_ is a QPointer, so it reads null if the
// connector was destroyed in between.
void ManualSBTButtons::onDisabled() {
    if (connector_ != nullptr) {
        connector_->OnModelOutputChangeEvent->unsubscribe(this, &ManualSBTButtons::OnModelOutputChange);
    }
}

void ManualSBTButtons::OnModelOutputChange(const mdlModelOutputMessage& message) {
    if (message.ModelOutputType == mdl_outNum_full_set::MDL_O_F_TOTAL ||
        message.ModelOutputType == mdl_outNum_full_set::MDL_O_F_SPONT) {
        UpdateButtons();
    }
}

void ManualSBTButtons::onUpdate(double) {
    if (autovia_ != nullptr && autovia_->SBTState() != lastState_) {
        lastState_ = autovia_->SBTState();
        UpdateButtons();
    }
}

// Any unmet condition leaves 0. When the rest holds, a share of 80 gives 1 during a trial and 2
// otherwise, while 74 gives 0. sensors_ is set together with autovia_, so the one null check
// covers both.
void ManualSBTButtons::UpdateButtons() {
    int display = 0;
    if (autovia_ != nullptr) {
        const bool usable =
            autovia_->AutoviaState() == static_cast<int>(AKRL_State::running) &&
            sensors_->CO2SensorActive() && connector_ != nullptr &&
            connector_->GetModelOutput(mdl_outNum_full_set::Fspont_2_Ftotal) >= spontaneousShareNeeded;
        if (usable) {
            display = autovia_->SBTState() == SBT_State::running ? 1 : 2;
        }
    }
    if (display != display_) {
        display_ = display;
        Q_EMIT displayChanged();
    }
}

void ManualSBTButtons::StartSBTButtonPressed() {
    if (autovia_ != nullptr) {
        autovia_->ManualStartSBT();
    }
    UpdateButtons();
}

void ManualSBTButtons::StopSBTButtonPressed() {
    if (autovia_ != nullptr) {
        autovia_->ManualStopSBT();
    }
    UpdateButtons();
}

} // namespace pneumora
