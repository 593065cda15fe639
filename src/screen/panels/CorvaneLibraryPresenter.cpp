/*
 * Keeps the closed-loop library's settings in step with the store and has the model rebuild the
 * tables that depend on them. Enable subscribes to the relevant settings and applies the current
 * state, and Disable ends the subscriptions. Library settings are written before the tables are
 * read, because the tables come from that same library.
 */
#include "CorvaneLibraryPresenter.h"

#include "CorvaneLibrary.h"
#include "Selectors.h"

namespace pneumora {

using Type = mdlVentilatorParameterType;

CorvaneLibraryPresenter::CorvaneLibraryPresenter(CorvaneLibraryModel& model, MainStore& store)
    : _model(model)
    , _store(store) {}

// The callbacks capture this, so they must not outlive the presenter.
CorvaneLibraryPresenter::~CorvaneLibraryPresenter() {
    Disable();
}

// Each call adds a full set of subscriptions, so a second Enable needs a Disable in between.
void CorvaneLibraryPresenter::Enable() {
    const auto value = [](Type type) { return Selectors::GetParameterValueSelector(type); };
    _unsubscriberList.push_back(
        _store.Subscribe(Selectors::GetPatientConditionsSelector(),
                         [this](const PatientConditions&) { ParameterForZelviModeChanged(); }));
    _unsubscriberList.push_back(
        _store.Subscribe(value(Type::Min_Oxygen), [this](float v) { MinOxygenParameterChanged(v); }));
    _unsubscriberList.push_back(_store.Subscribe(value(Type::Target_shift_SpO2),
                                                 [this](float v) { _model.UpdateSpO2ThresholdsBuffers(v); }));
    _unsubscriberList.push_back(
        _store.Subscribe(value(Type::Target_shift_etCO2), [this](float) { UpdateCO2Buffers(); }));
    // Both limits are read again from the store.
    for (Type limit : {Type::High_PEEP_limit, Type::Low_PEEP_limit}) {
        _unsubscriberList.push_back(_store.Subscribe(value(limit), [this](float) { SetZelviMode(); }));
    }
    SetZelviMode();
    _model.UpdatePefiosIncBuffers();
    _model.UpdatePefiosDecBuffers();
}

// Ends the subscriptions only; the model keeps its last tables.
void CorvaneLibraryPresenter::Disable() {
    for (const MainStore::Unsubscribe& unsubscribe : _unsubscriberList) {
        unsubscribe();
    }
    _unsubscriberList.clear();
}

bool CorvaneLibraryPresenter::IsAutoPeepEnabled() const {
    // The order here is ARDS, COPD, brain injury, as the library calls take them; it is not the
    // bit order of Patient_Condition.
    const auto [ards, copd, brainInjury] = Selectors::GetPatientConditionsShort(*_store.State());
    return CorvaneLibrary::isPEEPAutoAllowed(ards, copd, brainInjury) == 1;
}

void CorvaneLibraryPresenter::SetLobrel(bool enabled) {
    CorvaneLibrary::setLobrel(enabled ? 1 : 0);
    // The rebuild passes the Lobrel value from the store, not the enabled argument.
    UpdateCO2Buffers();
}

void CorvaneLibraryPresenter::SetZelviMode() {
    const auto [ards, copd, brainInjury] = Selectors::GetPatientConditionsShort(*_store.State());
    CorvaneLibrary::setZelviMode(ards, copd, brainInjury, 0, StoreValue(Type::Low_PEEP_limit),
                                 StoreValue(Type::High_PEEP_limit));
}

void CorvaneLibraryPresenter::MinOxygenParameterChanged(float value) {
    // The store holds percent, the library a fraction.
    CorvaneLibrary::setO2CtrLowerFiO2Limit(value * 0.01F);
    // Both tables are read again after the new lower oxygen limit is set; a stored 30 reaches the
    // library as 0.3.
    _model.UpdatePefiosIncBuffers();
    _model.UpdatePefiosDecBuffers();
}

// The mode goes to the library first, so that both threshold tables are read under the new
// conditions.
void CorvaneLibraryPresenter::ParameterForZelviModeChanged() {
    SetZelviMode();
    _model.UpdateSpO2ThresholdsBuffers(StoreValue(Type::Target_shift_SpO2));
    UpdateCO2Buffers();
}

void CorvaneLibraryPresenter::UpdateCO2Buffers() {
    _model.UpdateCO2ThresholdsBuffers(StoreValue(Type::Target_shift_etCO2), StoreValue(Type::Lobrel));
}

float CorvaneLibraryPresenter::StoreValue(Type type) const {
    return Selectors::GetParameterValue(*_store.State(), type);
}

} // namespace pneumora
