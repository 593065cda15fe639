/*
 * Links two sensor flags with the automatic modes that depend on them, in both directions. A
 * positive applied mode value sets the flag and then asks the view to switch the device; a flag
 * that goes off sends 0 for its modes to the store. The circle ends because the model reports only
 * real changes and the store handlers ignore 0. The model reaches the presenter only between
 * Enable and Disable.
 */
#include "SensorStatusPresenter.h"

#include "ParameterUpdatedPayload.h"

namespace pneumora {

namespace {

// The applied value of a setting: the sensors follow what the ventilator runs, not what is staged.
auto appliedValue(mdlVentilatorParameterType type) {
    // A setting absent from the map reads as 0, which the handlers in Enable ignore.
    return [type](const MainState& state) {
        const auto found = state.VentilatorParameters.find(type);
        return found != state.VentilatorParameters.end() ? found->second.Value : 0.0F;
    };
}

} // namespace

void SensorStatusModel::SetSpO2SensorActive(bool active) {
    if (active == _spO2SensorActive) {
        return;
    }
    // The flag is stored before the listener is told, so a nested call with the same value returns
    // at the check above.
    _spO2SensorActive = active;
    if (_listener != nullptr) {
        _listener->OnSpO2SensorActiveChanged(active);
    }
}

void SensorStatusModel::SetCO2SensorActive(bool active) {
    if (active == _cO2SensorActive) {
        return;
    }
    _cO2SensorActive = active;
    if (_listener != nullptr) {
        _listener->OnCO2SensorActiveChanged(active);
    }
}

SensorStatusPresenter::SensorStatusPresenter(SensorStatusModel& model, MainStore& store)
    : _model(model)
    , _store(store) {}

SensorStatusPresenter::~SensorStatusPresenter() {
    Disable();
}

void SensorStatusPresenter::Enable() {
    _model.SetListener(this);
    using Type = mdlVentilatorParameterType;
    _unsubscriberList.push_back(_store.Subscribe(appliedValue(Type::PercentMinVol_Mode), [this](float value) {
        // Only switching on is passed along: a mode value of 1 activates the sensor, while 0
        // leaves it as it is.
        if (value > 0.0F) {
            ChangeCO2SensorState(true);
        }
    }));
    // Both modes rely on the one SpO2 flag, so either of them turns it on.
    for (Type type : {Type::PEEP_Mode, Type::Oxygen_Mode}) {
        _unsubscriberList.push_back(_store.Subscribe(appliedValue(type), [this](float value) {
            if (value > 0.0F) {
                ChangeSpO2SensorState(true);
            }
        }));
    }
}

void SensorStatusPresenter::Disable() {
    // With the listener gone, the flags can still change, but no setting is made manual and no
    // event is raised.
    _model.SetListener(nullptr);
    std::vector<MainStore::Unsubscribe> unsubscribers = std::move(_unsubscriberList);
    _unsubscriberList.clear();
    for (const MainStore::Unsubscribe& unsubscribe : unsubscribers) {
        unsubscribe();
    }
}

void SensorStatusPresenter::ChangeSpO2SensorState(bool enabled) {
    // The model comes first, so when the device reports the switch back, the flag already matches
    // and nothing is repeated.
    _model.SetSpO2SensorActive(enabled);
    if (View != nullptr) {
        View->ChangeSpO2SensorTo(enabled);
    }
}

void SensorStatusPresenter::ChangeCO2SensorState(bool enabled) {
    _model.SetCO2SensorActive(enabled);
    if (View != nullptr) {
        View->ChangeCO2SensorTo(enabled);
    }
}

void SensorStatusPresenter::OnSpO2SensorActiveChanged(bool active) {
    if (!active) {
        // The modes are sent to manual before the event is raised for its subscribers.
        SetManual(mdlVentilatorParameterType::PEEP_Mode);
        SetManual(mdlVentilatorParameterType::Oxygen_Mode);
    }
    SpO2SensorActiveChanged.raise(active);
}

void SensorStatusPresenter::OnCO2SensorActiveChanged(bool active) {
    if (!active) {
        SetManual(mdlVentilatorParameterType::PercentMinVol_Mode);
    }
    CO2SensorActiveChanged.raise(active);
}

void SensorStatusPresenter::SetManual(mdlVentilatorParameterType type) {
    _store.Dispatch(StateActionType::ParameterUpdated,
                    ParameterUpdatedPayload{type, 0.0F, CircleButtonEventMode::VentilatorParameter});
}

} // namespace pneumora
