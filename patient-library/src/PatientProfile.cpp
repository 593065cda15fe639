#include "PatientProfile.h"

#include "PatientSize.h"

#include <algorithm>
#include <cmath>

namespace patient {

namespace {

// Per kilogram of ideal body weight, for an adult lung of normal size.
constexpr double openCapacityPerKg = 62;        // ml
constexpr double restingChestPerKg = 36.9;      // ml, chest wall relaxed
constexpr double chestCompliancePerKg = 3;      // ml/cmH2O
constexpr double residualGasPerKg = 9;          // ml of gas left at the lung's empty reference
constexpr double deadSpacePerKg = 1.7;          // ml, airway
constexpr double recruitmentTime = 0.5;         // s for the recruited share to follow the pressures
constexpr double integrationStep = 0.002;       // s of the lung's sub-steps
constexpr double airwayCollapsePerFactor = 4;   // expiratory resistance added per tenth of capacity at 1
constexpr double venousStorePerKg = 70;         // ml of blood: the circulating volume mixes the oxygen store
constexpr double carbonDioxideStorePerKg = 0.6; // ml/mmHg
constexpr double waterVapour = 47;              // mmHg at 37 °C
constexpr double arterialMixingTime = 10;       // s
constexpr double normalCompliancePerKg = 0.9;   // ml/cmH2O, respiratory system of a healthy lung

double share(double dt, double timeConstant) {
    return 1 - std::exp(-dt / std::max(timeConstant, 1e-3));
}

MechanicsProfile buildMechanics(const ParameterSet& p, double ibw, double dt) {
    MechanicsProfile m;
    double size = p[Parameter::frc_mod];
    m.inspiratoryResistance = p[Parameter::r_mech] * 0.001;
    m.expiratoryResistance = m.inspiratoryResistance * p[Parameter::rcexp_mod];
    m.openCapacity = openCapacityPerKg * ibw * size;
    m.chestRestVolume = restingChestPerKg * ibw * size;
    m.chestCompliance = chestCompliancePerKg * ibw * p[Parameter::ccw_fct];
    m.chestPrePressure = p[Parameter::p_pre_cw];
    m.shape = 11.5 * p[Parameter::c_elast_mod];
    m.offset = 9 * p[Parameter::c_n_el_rel];
    m.recruitableShare = p[Parameter::c_pt_recr];
    m.openingMean = p[Parameter::c_mno];
    m.openingSpread = p[Parameter::c_stdo];
    m.closingMean = p[Parameter::c_mnc];
    m.closingSpread = p[Parameter::c_stdc];
    m.recruitmentTime = recruitmentTime / std::max(p[Parameter::cyc_recr_fct], 0.05);
    m.derecruitmentTime = m.recruitmentTime * p[Parameter::c_tm_de_to_rec_rt];
    // leak_fraction 1 loses 1 l/s at 20 cmH2O.
    m.leakConductance = p[Parameter::leak_fraction] * 1000 / 20;
    m.airwayCollapse = airwayCollapsePerFactor * p[Parameter::c_ff_lowvent];
    m.substeps = std::max(1, static_cast<int>(std::lround(dt / integrationStep)));
    return m;
}

GasProfile buildGas(const ParameterSet& p, double ibw, double dt) {
    GasProfile g;
    double barometric = p[Parameter::patm];
    g.dryPressure = barometric - waterVapour;
    // Gas at body temperature, ambient pressure and saturated with water per gas at 0 °C and 760 mmHg dry.
    g.stpdToBtps = 760 / g.dryPressure * 310.15 / 273.15;
    g.residualGas = residualGasPerKg * ibw * p[Parameter::frc_mod];
    g.deadSpace = deadSpacePerKg * ibw * p[Parameter::ds_phys_mult];
    g.alveolarDeadShare = p[Parameter::c_alv_ds];
    g.heartShunt = p[Parameter::heart_shunt];
    g.collapsedPerfusion = p[Parameter::c_atel_q];
    double weight = ibw;
    double area = bodySurfaceArea(p[Parameter::height], weight);
    g.bloodFlow = p[Parameter::ci] * area * 1000 / 60;
    g.oxygenCapacity = 1.34 * p[Parameter::hgb] / 100;
    // Kleiber's law for the resting oxygen use, with the metabolic modifier.
    double oxygenPerMinute = 10 * std::pow(std::max(weight, 1.0), 0.75) * std::max(1 + p[Parameter::xm], 0.2);
    g.oxygenUse = oxygenPerMinute / 60;
    g.carbonDioxideOutput = g.oxygenUse * p[Parameter::rq];
    g.venousVolume = venousStorePerKg * ibw;
    g.carbonDioxideStore = carbonDioxideStorePerKg * ibw;
    g.plateauIncline = p[Parameter::co2_phase3_incline];
    g.highestArterialO2 = p[Parameter::max_pao2];
    g.highestVenousCO2 = p[Parameter::max_pvco2];
    g.oxygenMixing = share(dt, p[Parameter::tau_fio2]);
    g.arterialMixing = share(dt, arterialMixingTime);
    return g;
}

DriveProfile buildDrive(const ParameterSet& p, const GasProfile& gas, double ibw) {
    DriveProfile d;
    d.motivation = p[Parameter::pt_motiv];
    d.carbonDioxideSensitivity = p[Parameter::spont_co2_sensitivity];
    d.carbonDioxideSetPoint = 40 + p[Parameter::spont_co2_sens_strt_add];
    d.oxygenImpact = p[Parameter::spont_o2_impact];
    d.rateFactor = p[Parameter::otis_mod];
    d.lowestRate = p[Parameter::spont_force_min_rate];
    d.muscleUse = p[Parameter::pmus_use];
    d.variability = p[Parameter::active_var];
    // The alveolar ventilation that holds arterial CO2 at the set point (0.863 per STPD/BTPS units),
    // with the alveolar dead space on top.
    double co2PerMinute = gas.carbonDioxideOutput * 60;
    d.restingVentilation =
        863 * co2PerMinute / d.carbonDioxideSetPoint / std::max(1 - gas.alveolarDeadShare, 0.3);
    d.normalDeadSpace = deadSpacePerKg * ibw;
    d.normalCompliance = normalCompliancePerKg * ibw;
    return d;
}

} // namespace

PatientProfile buildProfile(const ParameterSet& p, double sampleTime) {
    PatientProfile profile;
    profile.idealWeight =
        std::max(idealBodyWeight(p[Parameter::height], static_cast<int>(p[Parameter::gender])), 3.0);
    profile.mechanics = buildMechanics(p, profile.idealWeight, sampleTime);
    profile.gas = buildGas(p, profile.idealWeight, sampleTime);
    profile.drive = buildDrive(p, profile.gas, profile.idealWeight);
    profile.resistance = p[Parameter::r_mech];
    profile.pulse = p[Parameter::pulse];
    profile.heartLungConstant = p[Parameter::hli_const];
    profile.heartLungSlope = p[Parameter::hli_lin];
    profile.qualitySpo2 = p[Parameter::qi_spo2];
    profile.qualityCo2 = p[Parameter::qi_etco2];
    profile.qualityHli = p[Parameter::qi_hli];
    profile.startEndTidalCO2 = p[Parameter::strt_etco2];
    profile.triggerPressure = p[Parameter::trigger_pressure];
    profile.triggerFlow = p[Parameter::trigger_flow] / 0.06;
    return profile;
}

} // namespace patient
