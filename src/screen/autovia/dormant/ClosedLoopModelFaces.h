/*
 * Separates the closed-loop readings from the models that produce them. Four abstract classes say
 * what can be read, and four final adapters implement them, each over a const reference to one
 * model. A reader holds only the abstract type, so the source behind it can be swapped without
 * touching the reader. All access is const, so no model can be changed through these types.
 */
#pragma once

#include "IAutoviaModel.h"
#include "IClosedLoopOutputSource.h"

namespace pneumora {

// Names are enough here because the adapters hold only references. Code that includes this header
// therefore does not depend on the models' own headers.
class AutoviaModel;
class CO2EliminationGraphModel;
class OxygenationGraphModel;
class SpontModel;

// What the closed-loop screens read of each of their four models, so that a stand-in set in a scene can
// take a model's place. The readings' face includes the controller's state and outputs.
class IOxygenationGraphModel {
public:
    // Virtual so that an implementation can be destroyed correctly through a pointer to this
    // interface.
    virtual ~IOxygenationGraphModel() = default;
    virtual float Oxygen() const = 0;
    virtual float PeepLowLimit() const = 0;
    virtual float PeepHighLimit() const = 0;
    virtual float OxygenLowLimit() const = 0;
    virtual float TargetShift() const = 0;
};

class ICO2EliminationGraphModel {
public:
    virtual ~ICO2EliminationGraphModel() = default;
    virtual float PPeakLowLimit() const = 0;
    virtual float PPeakHighLimit() const = 0;
    virtual float TargetShift() const = 0;
    virtual float PAlarm() const = 0;
};

// Joins two existing interfaces with the four readings. AutoviaState and getOutput are not
// declared here: they come from the bases, and an implementation has to supply them as well.
class IAutoviaReadings : public IAutoviaModel, public IClosedLoopOutputSource {
public:
    virtual float SpO2() const = 0;
    virtual float PetCO2() const = 0;
    virtual float Peep() const = 0;
    virtual float PPeak() const = 0;
};

class ISpontModel {
public:
    virtual ~ISpontModel() = default;
    virtual float Spont() const = 0;
    virtual float SpontLowerThreshold() const = 0;
    virtual float SpontUpperThreshold() const = 0;
};

// The built models behind those faces.
class OxygenationGraphFace final : public IOxygenationGraphModel {
public:
    // Binds to the caller's model without copying it, so the model has to outlive the adapter and
    // every copy of it.
    explicit OxygenationGraphFace(const OxygenationGraphModel& model)
        : model_(model) {}
    float Oxygen() const override;
    float PeepLowLimit() const override;
    float PeepHighLimit() const override;
    float OxygenLowLimit() const override;
    float TargetShift() const override;

private:
    // A reference member allows copying, where the copy reads the same model, but rules out
    // assignment: an adapter cannot be pointed at another model later.
    const OxygenationGraphModel& model_;
};

class CO2EliminationGraphFace final : public ICO2EliminationGraphModel {
public:
    explicit CO2EliminationGraphFace(const CO2EliminationGraphModel& model)
        : model_(model) {}
    float PPeakLowLimit() const override;
    float PPeakHighLimit() const override;
    float TargetShift() const override;
    float PAlarm() const override;

private:
    const CO2EliminationGraphModel& model_;
};

class AutoviaReadingsFace final : public IAutoviaReadings {
public:
    explicit AutoviaReadingsFace(const AutoviaModel& model)
        : model_(model) {}
    int AutoviaState() const override;
    float getOutput(int output) const override;
    float SpO2() const override;
    float PetCO2() const override;
    float Peep() const override;
    float PPeak() const override;

private:
    const AutoviaModel& model_;
};

class SpontFace final : public ISpontModel {
public:
    explicit SpontFace(const SpontModel& model)
        : model_(model) {}
    float Spont() const override;
    float SpontLowerThreshold() const override;
    float SpontUpperThreshold() const override;

private:
    const SpontModel& model_;
};

} // namespace pneumora
