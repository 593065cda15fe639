#pragma once

#include "AutoviaWizardPresenter.h"
#include "CorvaneLibraryModel.h"
#include "MainStore.h"

#include <vector>

namespace pneumora {

// Keeps the closed-loop library and its table buffers in step with the store while the set-up panel is
// shown: the patient conditions, the PEEP range of automatic PEEP, the lowest FiO2, both target shifts and
// weaning. While the panel is hidden nothing is forwarded and the buffers keep their last tables.
class CorvaneLibraryPresenter final : public IAutoviaLibraryLink {
public:
    CorvaneLibraryPresenter(CorvaneLibraryModel& model, MainStore& store);
    ~CorvaneLibraryPresenter() override;

    void Enable() override;
    void Disable() override;
    bool IsAutoPeepEnabled() const override;
    void SetLobrel(bool enabled) override;

private:
    void SetZelviMode();
    void MinOxygenParameterChanged(float value);
    void ParameterForZelviModeChanged();
    void UpdateCO2Buffers();
    float StoreValue(mdlVentilatorParameterType type) const;

    CorvaneLibraryModel& _model;
    MainStore& _store;
    std::vector<MainStore::Unsubscribe> _unsubscriberList;
};

} // namespace pneumora
