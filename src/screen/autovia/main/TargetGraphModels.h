#pragma once

#include "CorvaneLibraryModel.h"
#include "VentilatorParameterType.h"

namespace pneumora {

class AutoviaModel;
class MainStore;

enum class OxygenationGraphMode { Peep = 0, Oxygen = 1 };

// A store value, or the fallback while the store holds no record of it.
float StoreValueOr(const MainStore& store, mdlVentilatorParameterType type, float fallback);

// What the oxygenation graph draws besides the shared readings: the PEEP limits and lowest FiO2 that the
// controller may use, the SpO2 target shift and the library's tables. Its face is shared by every view.
class OxygenationGraphModel {
public:
    OxygenationGraphModel(MainStore& store, const CorvaneLibraryModel& library, const AutoviaModel& autovia);

    OxygenationGraphMode Mode = OxygenationGraphMode::Peep;
    float Oxygen() const;
    float PeepLowLimit() const;
    float PeepHighLimit() const;
    float OxygenLowLimit() const;
    float TargetShift() const;
    const CorvaneLibraryModel& Library() const { return library_; }

private:
    MainStore& store_;
    const CorvaneLibraryModel& library_;
    const AutoviaModel& autovia_;
};

// What the CO2-elimination graph draws besides the shared readings: the peak pressure range, the PetCO2
// target shift, the pressure alarm limit and the library's tables.
class CO2EliminationGraphModel {
public:
    CO2EliminationGraphModel(MainStore& store, const CorvaneLibraryModel& library);

    static float PPeakLowLimit() { return 0.0F; }
    float PPeakHighLimit() const;
    float TargetShift() const;
    float PAlarm() const;
    const CorvaneLibraryModel& Library() const { return library_; }

private:
    MainStore& store_;
    const CorvaneLibraryModel& library_;
};

} // namespace pneumora
