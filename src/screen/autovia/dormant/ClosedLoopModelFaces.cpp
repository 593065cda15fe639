/*
 * Forwards each call of the four faces to the model behind it. Nothing is cached or converted, so
 * a reader gets the value the model gives at the moment of the call. The full model types are
 * needed here, because the header only names them.
 */
#include "ClosedLoopModelFaces.h"

#include "AutoviaModel.h"
#include "SpontModel.h"
#include "TargetGraphModels.h"

namespace pneumora {

float OxygenationGraphFace::Oxygen() const {
    return model_.Oxygen();
}
float OxygenationGraphFace::PeepLowLimit() const {
    return model_.PeepLowLimit();
}
float OxygenationGraphFace::PeepHighLimit() const {
    return model_.PeepHighLimit();
}
float OxygenationGraphFace::OxygenLowLimit() const {
    return model_.OxygenLowLimit();
}
float OxygenationGraphFace::TargetShift() const {
    return model_.TargetShift();
}

float CO2EliminationGraphFace::PPeakLowLimit() const {
    // Called on the class and not on model_, because this limit belongs to no single model object:
    // every face gets it from the same static function, unlike the upper limit below.
    return CO2EliminationGraphModel::PPeakLowLimit();
}
float CO2EliminationGraphFace::PPeakHighLimit() const {
    return model_.PPeakHighLimit();
}
float CO2EliminationGraphFace::TargetShift() const {
    return model_.TargetShift();
}
float CO2EliminationGraphFace::PAlarm() const {
    return model_.PAlarm();
}

int AutoviaReadingsFace::AutoviaState() const {
    return model_.AutoviaState();
}
float AutoviaReadingsFace::getOutput(int output) const {
    // The index is passed on as given, so which positions are valid is up to the model.
    return model_.getOutput(output);
}
float AutoviaReadingsFace::SpO2() const {
    return model_.SpO2();
}
float AutoviaReadingsFace::PetCO2() const {
    return model_.PetCO2();
}
float AutoviaReadingsFace::Peep() const {
    return model_.Peep();
}
float AutoviaReadingsFace::PPeak() const {
    return model_.PPeak();
}

float SpontFace::Spont() const {
    return model_.Spont();
}
float SpontFace::SpontLowerThreshold() const {
    return model_.SpontLowerThreshold();
}
float SpontFace::SpontUpperThreshold() const {
    return model_.SpontUpperThreshold();
}

} // namespace pneumora
