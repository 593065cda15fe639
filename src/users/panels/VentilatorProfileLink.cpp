/*
 * Hands one profile object to the three simulation objects while the component is enabled and
 * takes it away again when it is disabled. In between, two events on the ventilator bus are
 * translated into direct calls on the ventilator model. The scene objects are held as plain
 * QObjects and cast at each use, so one that is unset, destroyed or of another type is skipped.
 */
#include "VentilatorProfileLink.h"

#include "Injector.h"
#include "PatientModel.h"
#include "PreferenceChangeMessages.h"
#include "SimulatorManager.h"
#include "VentilatorModel.h"
#include "mdlSettingsManager.h"

namespace pneumora {

void VentilatorProfileLink::inject(platform::Injector& injector) {
    _ventilatorEvents = &injector.get<EventManager<VentilatorEventType>>();
}

void VentilatorProfileLink::attach(bool on) {
    // With on false the profile is null, and null stays null as an interface pointer, so the same
    // three calls also detach.
    auto* profile = on ? qobject_cast<mdlSettingsManager*>(_settingsObject) : nullptr;
    IVentilatorPreferences* preferences = profile;
    if (auto* facade = qobject_cast<mdlSimulatorManager*>(_facadeObject)) {
        facade->setPreferences(preferences);
    }
    if (auto* model = qobject_cast<mdlVentilatorModel*>(_modelObject)) {
        model->setPreferences(preferences);
    }
    if (auto* patient = qobject_cast<mdlPatientModel*>(_patientObject)) {
        patient->setPreferences(preferences);
    }
}

void VentilatorProfileLink::onEnabled() {
    attach(true);
    _ventilatorEvents->Subscribe(VentilatorEventType::TIMING_PHILOSOPHY_CHANGED, this,
                                 &VentilatorProfileLink::OnTimingPhilosophyChanged);
    _ventilatorEvents->Subscribe(VentilatorEventType::HEIGHT_UNIT_CHANGED, this,
                                 &VentilatorProfileLink::OnHeightUnitChanged);
}

void VentilatorProfileLink::onDisabled() {
    attach(false);
    _ventilatorEvents->Unsubscribe(VentilatorEventType::TIMING_PHILOSOPHY_CHANGED, this,
                                   &VentilatorProfileLink::OnTimingPhilosophyChanged);
    _ventilatorEvents->Unsubscribe(VentilatorEventType::HEIGHT_UNIT_CHANGED, this,
                                   &VentilatorProfileLink::OnHeightUnitChanged);
}

void VentilatorProfileLink::OnTimingPhilosophyChanged(TimingPhilosophyChangedEventMessage& message) {
    if (auto* model = qobject_cast<mdlVentilatorModel*>(_modelObject)) {
        // The cast carries the number over unchanged, so both enums must give each philosophy the
        // same value.
        model->OnTimingPhilosophyChanged(static_cast<TimingPhilosophy>(message.Philosophy));
    }
}

void VentilatorProfileLink::OnHeightUnitChanged(HeightUnitChangedEventMessage& message) {
    if (auto* model = qobject_cast<mdlVentilatorModel*>(_modelObject)) {
        // The model takes a flag instead of the enum: inch gives true, cm gives false.
        model->OnHeightUnitChanged(message.Length == mdlSettingLength::inch);
    }
}

} // namespace pneumora
