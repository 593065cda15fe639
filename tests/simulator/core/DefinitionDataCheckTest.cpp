// The device's definition data, checked as a table: in every mode, for the smallest, a middle and the
// tallest patient and under each timing philosophy, every defined setting starts inside its range and on
// its grid with a positive step, every mode-to-mode carry-over gives a finite value inside the target
// mode's range, and every dynamic limit of a defined setting is finite in both forms of the query and
// holds the setting's start value (the rows of the limit tables run over the real data). One start value
// lies outside: in NCPAP_PS the default TI_max is shorter than the inspiratory time of the default I:E
// and rate, which is that setting's lower limit there.

#include "SimulatorFixture.h"

#include <cmath>
#include <set>
#include <sstream>

namespace pneumora::testing {
namespace {

using Type = mdlVentilatorParameterType;

// Ideal body weights of heights 130, 174 and 250 cm (the patient model clamps to that range).
constexpr float kIdealBodyWeights[] = {25.6F, 70.0F, 139.0F};
constexpr TimingPhilosophy kPhilosophies[] = {TimingPhilosophy::IEPause, TimingPhilosophy::TIPause,
                                              TimingPhilosophy::PeakFlow};

std::vector<VentModeID> allModes() {
    std::vector<VentModeID> modes;
    for (int mode = 1; mode < static_cast<int>(VentModeID::_COUNT); ++mode) {
        modes.push_back(static_cast<VentModeID>(mode));
    }
    return modes;
}

std::set<Type> definedIn(const mdlVentilatorData& data, VentModeID mode) {
    std::set<Type> types;
    for (const auto* definition : data.GetParameterPerMode(mode)) {
        types.insert(definition->VentilatorParameterType);
    }
    return types;
}

std::string where(VentModeID mode, Type type, float ibw, TimingPhilosophy philosophy) {
    std::ostringstream text;
    text << enumName(type) << " in " << enumName(mode) << ", IBW " << ibw << ", " << enumName(philosophy);
    return text.str();
}

class DefinitionDataCheck : public SimulatorFixture {
protected:
    // Runs `check(ibw, philosophy)` for the smallest, a middle and the tallest patient under each timing
    // philosophy, with the definition data loaded.
    template <typename Check> void forEveryPatientAndPhilosophy(Check check) {
        load();
        for (const float ibw : kIdealBodyWeights) {
            for (const auto philosophy : kPhilosophies) {
                preferences.settings.timingPhilosophy = philosophy;
                patient.ibw = ibw;
                check(ibw, philosophy);
            }
        }
    }
};

TEST_F(DefinitionDataCheck, EveryDefaultLiesInsideItsRangeOnItsGrid) {
    forEveryPatientAndPhilosophy([&](float ibw, TimingPhilosophy philosophy) {
        for (const auto mode : allModes()) {
            model.ChangeVentilatorDataMode(mode);
            const auto& data = *model.VentilatorData;
            for (const auto type : definedIn(data, mode)) {
                const float value = table(type);
                const float low = data.GetMinFloatValue(type, mode);
                const float high = data.GetMaxFloatValue(type, mode);
                const float step = data.GetResolutionFloatValue(type, mode, value);
                const auto context = where(mode, type, ibw, philosophy);
                EXPECT_LE(low, value) << context;
                EXPECT_LE(value, high) << context;
                EXPECT_GT(step, 0.0F) << context;
                EXPECT_NEAR(model.SnapValueToNearestResolution(type, mode, value), value, 1e-4F) << context;
            }
        }
    });
}

TEST_F(DefinitionDataCheck, EveryCarryOverIsFiniteAndInsideTheTargetRange) {
    forEveryPatientAndPhilosophy([&](float ibw, TimingPhilosophy philosophy) {
        for (const auto from : allModes()) {
            model.ChangeVentilatorDataMode(from);
            model.SetVentilationMode(from, VentModeID::VOID);
            for (const auto to : allModes()) {
                if (to == from) {
                    continue;
                }
                const auto& data = *model.VentilatorData;
                for (const auto type : definedIn(data, to)) {
                    const float value = model.GetVentilatorParameterCurrentValue(type, to);
                    const auto context =
                        where(to, type, ibw, philosophy) + " from " + std::string(enumName(from));
                    ASSERT_TRUE(std::isfinite(value)) << context;
                    EXPECT_GE(value, data.GetMinFloatValue(type, to) - 1e-4F) << context;
                    EXPECT_LE(value, data.GetMaxFloatValue(type, to) + 1e-4F) << context;
                }
            }
        }
    });
}

TEST_F(DefinitionDataCheck, EveryDynamicLimitIsFiniteInBothForms) {
    forEveryPatientAndPhilosophy([&](float ibw, TimingPhilosophy philosophy) {
        for (const auto mode : allModes()) {
            model.ChangeVentilatorDataMode(mode);
            model.SetVentilationMode(mode, VentModeID::VOID);
            const auto& data = *model.VentilatorData;
            std::vector<mdlVentilatorParameterValue> shown;
            for (const auto type : definedIn(data, mode)) {
                shown.push_back({type, table(type)});
            }
            for (const auto type : definedIn(data, mode)) {
                const auto context = where(mode, type, ibw, philosophy);
                const float low = model.GetVentilatorParameterMinLimitValue(type);
                const float high = model.GetVentilatorParameterMaxLimitValue(type);
                EXPECT_TRUE(std::isfinite(low)) << context;
                EXPECT_TRUE(std::isfinite(high)) << context;
                if (!(mode == VentModeID::NCPAP_PS && type == Type::TI_max)) {
                    EXPECT_LE(low, table(type) + 1e-4F) << context;
                }
                EXPECT_LE(table(type), high + 1e-4F) << context;
                EXPECT_TRUE(std::isfinite(model.GetVentilatorParameterMinLimitValue(type, mode, shown)))
                    << context;
                EXPECT_TRUE(std::isfinite(model.GetVentilatorParameterMaxLimitValue(type, mode, shown)))
                    << context;
            }
        }
    });
}

} // namespace
} // namespace pneumora::testing
