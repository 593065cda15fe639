#pragma once

#include "HorizonView.h"

#include <QString>
#include <map>
#include <memory>

namespace pneumora {

class AutoviaModel;
class CO2EliminationGraphModel;
class IAutoviaSensors;
class OxygenationGraphModel;
class SpontModel;

// SpO2 against the SpO2 limit curves read at the current PEEP.
class OxygenationZoomMapPresenter : public IHorizonPresenter {
public:
    OxygenationZoomMapPresenter(const OxygenationGraphModel& graph, const AutoviaModel& autovia,
                                const IAutoviaSensors& sensors);
    void Update() override;

private:
    const OxygenationGraphModel& graph_;
    const AutoviaModel& autovia_;
    const IAutoviaSensors& sensors_;
};

// PetCO2 against the PetCO2 limit curves read at the current peak pressure; passive while CO2 elimination
// follows spontaneous breathing.
class CO2EliminationZoomMapPresenter : public IHorizonPresenter {
public:
    CO2EliminationZoomMapPresenter(const CO2EliminationGraphModel& graph, const AutoviaModel& autovia,
                                   const IAutoviaSensors& sensors);
    void Update() override;

private:
    const CO2EliminationGraphModel& graph_;
    const AutoviaModel& autovia_;
    const IAutoviaSensors& sensors_;
};

// The spontaneous-breathing output against the controller's thresholds; active only while CO2
// elimination follows spontaneous breathing.
class SpontSliderPresenter : public IHorizonPresenter {
public:
    SpontSliderPresenter(const SpontModel& spont, const AutoviaModel& autovia,
                         const IAutoviaSensors& sensors);
    void Update() override;

private:
    const SpontModel& spont_;
    const AutoviaModel& autovia_;
    const IAutoviaSensors& sensors_;
};

// The four bars' presenters by their ids, one set per scene.
class HorizonPresenters {
public:
    HorizonPresenters(const OxygenationGraphModel& oxygenation, const CO2EliminationGraphModel& co2,
                      const SpontModel& spont, const AutoviaModel& autovia, const IAutoviaSensors& sensors);
    IHorizonPresenter* ResolveZoomMapPresenter(const QString& id) const;

private:
    std::map<QString, std::unique_ptr<IHorizonPresenter>> presenters_;
};

} // namespace pneumora
