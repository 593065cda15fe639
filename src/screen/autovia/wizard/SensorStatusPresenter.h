#pragma once

#include "Event.h"
#include "MainStore.h"

#include <vector>

namespace pneumora {

// Told when a sensor's flag changes.
class ISensorStatusModelListener {
public:
    virtual ~ISensorStatusModelListener() = default;
    virtual void OnSpO2SensorActiveChanged(bool active) = 0;
    virtual void OnCO2SensorActiveChanged(bool active) = 0;
};

// Whether the closed loop's sensors are active: SpO2 for automatic PEEP and Oxygen, CO2 for automatic
// %MinVol. Both start active.
class SensorStatusModel {
public:
    bool SpO2SensorActive() const { return _spO2SensorActive; }
    bool CO2SensorActive() const { return _cO2SensorActive; }
    void SetSpO2SensorActive(bool active);
    void SetCO2SensorActive(bool active);
    void SetListener(ISensorStatusModelListener* listener) { _listener = listener; }

private:
    bool _spO2SensorActive = true;
    bool _cO2SensorActive = true;
    ISensorStatusModelListener* _listener = nullptr;
};

// What the sensor coupling asks of the device screen's sensor switches.
class ISensorStatusView {
public:
    virtual ~ISensorStatusView() = default;
    virtual void ChangeSpO2SensorTo(bool enabled) = 0;
    virtual void ChangeCO2SensorTo(bool enabled) = 0;
};

// Couples the sensors with the automatic modes both ways: a sensor switched off makes the controllers
// that need it manual; an automatic mode switched on (in the applied settings, never the staged ones)
// switches its sensor on, on the device screen too.
class SensorStatusPresenter final : public ISensorStatusModelListener {
public:
    SensorStatusPresenter(SensorStatusModel& model, MainStore& store);
    ~SensorStatusPresenter() override;
    SensorStatusPresenter(const SensorStatusPresenter&) = delete;
    SensorStatusPresenter& operator=(const SensorStatusPresenter&) = delete;

    void Enable();
    void Disable();

    void OnSpO2SensorActiveChanged(bool active) override;
    void OnCO2SensorActiveChanged(bool active) override;
    void ChangeSpO2SensorState(bool enabled);
    void ChangeCO2SensorState(bool enabled);

    const SensorStatusModel& Model() const { return _model; }
    SensorStatusModel& Model() { return _model; }

    platform::Event<bool> SpO2SensorActiveChanged;
    platform::Event<bool> CO2SensorActiveChanged;
    ISensorStatusView* View = nullptr;

private:
    void SetManual(mdlVentilatorParameterType type);

    SensorStatusModel& _model;
    MainStore& _store;
    std::vector<MainStore::Unsubscribe> _unsubscriberList;
};

} // namespace pneumora
