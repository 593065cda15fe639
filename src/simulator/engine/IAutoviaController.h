#pragma once

#include "mdlAKRLController.h"

namespace pneumora {

// The closed-loop controller as its screens read it: the law's outputs, the controller's and the
// weaning trial's states, the live trial status, the manual trial start and stop, and the last breath's
// PetCO2 (in the user's CO2 unit) and peak pressure.
class IAutoviaController {
public:
    virtual ~IAutoviaController() = default;
    virtual float getOutput(int id) const = 0;
    virtual AKRL_State GetAKRLState() const = 0;
    virtual SBT_State GetSBTState() const = 0;
    virtual SBT_Status& GetSBTStatus() = 0;
    virtual void ManualStartSBT() = 0;
    virtual void ManualStopSBT() = 0;
    virtual float getEtCO2() const = 0;
    virtual float getPMax() const = 0;
};

} // namespace pneumora
