/*
 * Supplies the two target graphs with live numbers. The getters keep no copies: each call reads
 * the store's current state, or the controller's output in the case of Oxygen(). The store
 * readings go through StoreValueOr, which puts a fixed number in place of a missing record. The
 * models hold references only, so the store, library and AutoviaModel must outlive them.
 */
#include "TargetGraphModels.h"

#include "AutoviaModel.h"
#include "ClosedLoopArrays.h"
#include "MainStore.h"
#include "Selectors.h"
#include "StoreUsageError.h"

namespace pneumora {

using T = mdlVentilatorParameterType;

float StoreValueOr(const MainStore& store, mdlVentilatorParameterType type, float fallback) {
    try {
        // Only StoreUsageError turns into the fallback; other exceptions pass on to the caller.
        return Selectors::GetParameterValue(*store.State(), type);
    } catch (const StoreUsageError&) {
        return fallback;
    }
}

OxygenationGraphModel::OxygenationGraphModel(MainStore& store, const CorvaneLibraryModel& library,
                                             const AutoviaModel& autovia)
    : store_(store)
    , library_(library)
    , autovia_(autovia) {}

float OxygenationGraphModel::Oxygen() const {
    // The output is a fraction and the graph works in percent: 0.4 becomes 40.
    return autovia_.getOutput(AKRL_FIO2) * 100.0F;
}

float OxygenationGraphModel::PeepLowLimit() const {
    return StoreValueOr(store_, T::Low_PEEP_limit, 0.0F);
}

float OxygenationGraphModel::PeepHighLimit() const {
    return StoreValueOr(store_, T::High_PEEP_limit, 0.0F);
}

float OxygenationGraphModel::OxygenLowLimit() const {
    // The fallback is 21 here, not 0 as for the other limits.
    return StoreValueOr(store_, T::Min_Oxygen, 21.0F);
}

float OxygenationGraphModel::TargetShift() const {
    return StoreValueOr(store_, T::Target_shift_SpO2, 0.0F);
}

CO2EliminationGraphModel::CO2EliminationGraphModel(MainStore& store, const CorvaneLibraryModel& library)
    : store_(store)
    , library_(library) {}

float CO2EliminationGraphModel::PPeakHighLimit() const {
    return StoreValueOr(store_, T::Pkrllimit, 0.0F);
}

float CO2EliminationGraphModel::TargetShift() const {
    return StoreValueOr(store_, T::Target_shift_etCO2, 0.0F);
}

float CO2EliminationGraphModel::PAlarm() const {
    return StoreValueOr(store_, T::Pressure_high, 0.0F);
}

} // namespace pneumora
