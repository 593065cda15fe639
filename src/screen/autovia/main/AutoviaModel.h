#pragma once

#include "IAutoviaModel.h"
#include "IClosedLoopOutputSource.h"
#include "mdlAKRLController.h"

#include <QPointer>

namespace pneumora {

class IAutoviaController;
class MainStore;
struct mdlModelOutputMessage;
class mdlSimulatorConnector;

// The closed-loop readings that every closed-loop screen shares: SpO2 and PetCO2 as the simulation
// publishes them (PetCO2 always kept in mmHg), and the controller's PEEP, peak pressure, states and
// weaning-trial status. One per simulator scene.
class AutoviaModel : public IAutoviaModel, public IClosedLoopOutputSource {
public:
    // Listens to the two outputs on the connector, when there is one, and reads them once.
    AutoviaModel(MainStore& store, mdlSimulatorConnector* connector, IAutoviaController* controller);
    ~AutoviaModel() override;
    AutoviaModel(const AutoviaModel&) = delete;
    AutoviaModel& operator=(const AutoviaModel&) = delete;

    float SpO2() const { return spO2_; }
    float PetCO2() const { return etCO2_; }
    float ConvertedPetCO2() const;
    float Peep() const;
    float PPeak() const;
    // Idle unless the store's active mode is the closed-loop mode.
    int AutoviaState() const override;
    bool IsCO2EliminationSpontBased() const;
    static bool IsPetCO2KPa();
    SBT_State SBTState() const;
    void ManualStartSBT();
    void ManualStopSBT();
    // The controller's live status object, or none without a controller.
    SBT_Status* SBTStatus() const;
    float getOutput(int output) const override;
    MainStore& Store() const { return store_; }
    IAutoviaController* Controller() const { return controller(); }

    // The published values; the PetCO2 arrives in the user's unit.
    void RefreshSpO2(float value) { spO2_ = value; }
    void RefreshEtCO2(float valueInUserUnit);

private:
    IAutoviaController* controller() const;
    void OnSpO2Change(const mdlModelOutputMessage& message);
    void OnEtCO2Change(const mdlModelOutputMessage& message);

    MainStore& store_;
    QPointer<mdlSimulatorConnector> connector_;
    mutable IAutoviaController* controller_;
    float spO2_ = 0.0F;
    float etCO2_ = 0.0F;
};

} // namespace pneumora
