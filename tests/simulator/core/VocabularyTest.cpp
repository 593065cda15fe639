/*
 * Checks the tables that link enumerators to their names, and pins the numbers behind a selection
 * of them. A shared template walks one table at a time and tests the lookups in both directions,
 * uniqueness and the row count. A second test compares chosen enumerators with literal numbers,
 * since a round trip would still pass if an enumerator were renumbered. The remaining tests probe
 * names and numbers that have no row, and the event that carries an alarm to its subscriber. The
 * tests share no state, so their order doesn't matter.
 */
#include "AlarmID.h"
#include "BreathPhase.h"
#include "Feature.h"
#include "LogEventData.h"
#include "ModelOutput.h"
#include "ModelPropertyType.h"
#include "SimulatorEventType.h"
#include "SimulatorEvents.h"
#include "SimulatorStatus.h"
#include "VentCurveID.h"
#include "VentModeID.h"
#include "VentilatorManeuver.h"
#include "VentilatorParameterType.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace pneumora;

namespace {

// Every row's name leads back to its value and its value to its name, no name or value appears twice,
// and the table holds as many rows as the enumeration has values.
template <typename Enum> void expectRoundTrip(std::size_t expectedCount) {
    const auto table = enumTable<Enum>();
    // A wrong size doesn't end the test, so the row checks below still run and can point at the
    // entry.
    EXPECT_EQ(table.size(), expectedCount);
    std::set<std::string_view> names;
    std::set<long long> values;
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.name));
        // The lookup gives an optional. The comparison holds only if it has a value and that value
        // is the row's, so a name that isn't found fails here too.
        EXPECT_EQ(enumFromName<Enum>(row.name), row.value);
        EXPECT_EQ(enumName(row.value), row.name);
        // The second member of insert's result is false when the key is already in the set, which
        // is how a duplicate shows up.
        EXPECT_TRUE(names.insert(row.name).second);
        // The cast gives every enumeration the same key type and keeps the sign: VentCurveID::None
        // goes in as -1.
        EXPECT_TRUE(values.insert(static_cast<long long>(row.value)).second);
    }
}

} // namespace

TEST(Vocabulary, EveryTableRoundTrips) {
    expectRoundTrip<VentModeID>(17);
    // The closing enumerators have rows of their own: _COUNT is 87 and the table holds 88 rows,
    // just as MDL_O_FULLSET_NUM is 98 and its table holds 99. A new enumerator needs both its row
    // and a higher count here.
    expectRoundTrip<mdlVentilatorParameterType>(88);
    expectRoundTrip<mdl_outNum_full_set>(99);
    // The count doesn't follow from the largest value: these 82 rows reach up to Cpt at 1000,
    // because the numbering has gaps.
    expectRoundTrip<mdlModelPropertyType>(82);
    expectRoundTrip<mdlModelPropertyValueType>(5);
    expectRoundTrip<mdlSimulatorEventType>(18);
    expectRoundTrip<mdlSimulatorStatus>(3);
    expectRoundTrip<VentStatus>(2);
    expectRoundTrip<mdlVentilatorManeuver>(12);
    expectRoundTrip<mdlSpirexParameter>(6);
    expectRoundTrip<mdlFeature>(2);
    expectRoundTrip<VentCurveID>(12);
    expectRoundTrip<mdlState>(7);
    expectRoundTrip<mdlLogEventSeverity>(4);
    expectRoundTrip<mdlLogType>(2);
    expectRoundTrip<AlarmID>(32);
    expectRoundTrip<mdlAlarmEventType>(2);
    expectRoundTrip<mdlAlarmSeverity>(3);
}

// Settings tables, the native output array, stored scenarios and data files depend on these numbers.
TEST(Vocabulary, ValuesOtherPartsRelyOn) {
    // Holding the value as long long lets enumerators of different types share one array; the name
    // serves the failure message alone.
    struct Row {
        std::string_view name;
        long long value;
        long long expected;
    };
    const Row rows[] = {
        {"VentModeID::KRL", static_cast<long long>(VentModeID::KRL), 8},
        {"VentModeID::AKRL", static_cast<long long>(VentModeID::AKRL), 9},
        {"VentModeID::Cannora", static_cast<long long>(VentModeID::Cannora), 15},
        {"PEEP", static_cast<long long>(mdlVentilatorParameterType::PEEP), 13},
        {"Rate", static_cast<long long>(mdlVentilatorParameterType::Rate), 21},
        {"VT", static_cast<long long>(mdlVentilatorParameterType::VT), 27},
        {"Patient_Condition", static_cast<long long>(mdlVentilatorParameterType::Patient_Condition), 43},
        {"Ptop", static_cast<long long>(mdlVentilatorParameterType::Ptop), 56},
        {"Tpause", static_cast<long long>(mdlVentilatorParameterType::Tpause), 60},
        {"ExpMinVol_high", static_cast<long long>(mdlVentilatorParameterType::ExpMinVol_high), 62},
        {"Apnea_time", static_cast<long long>(mdlVentilatorParameterType::Apnea_time), 72},
        {"Pulse_low", static_cast<long long>(mdlVentilatorParameterType::Pulse_low), 76},
        {"Exp_Trigger_type", static_cast<long long>(mdlVentilatorParameterType::Exp_Trigger_type), 86},
        {"parameter _COUNT", static_cast<long long>(mdlVentilatorParameterType::_COUNT), 87},
        {"MLD_O_BSPONT", static_cast<long long>(mdl_outNum_full_set::MLD_O_BSPONT), 12},
        {"output I_2_E", static_cast<long long>(mdl_outNum_full_set::I_2_E), 85},
        {"MDL_O_VT_INSP", static_cast<long long>(mdl_outNum_full_set::MDL_O_VT_INSP), 97},
        {"MDL_O_FULLSET_NUM", static_cast<long long>(mdl_outNum_full_set::MDL_O_FULLSET_NUM), 98},
        {"age", static_cast<long long>(mdlModelPropertyType::age), 1},
        {"gender", static_cast<long long>(mdlModelPropertyType::gender), 4},
        {"rq", static_cast<long long>(mdlModelPropertyType::rq), 5},
        {"pmus_use", static_cast<long long>(mdlModelPropertyType::pmus_use), 39},
        {"pmus_use_mx", static_cast<long long>(mdlModelPropertyType::pmus_use_mx), 40},
        {"c_pos_z", static_cast<long long>(mdlModelPropertyType::c_pos_z), 71},
        {"rcexp_mod", static_cast<long long>(mdlModelPropertyType::rcexp_mod), 100},
        {"cyc_recr_fct", static_cast<long long>(mdlModelPropertyType::cyc_recr_fct), 108},
        {"Cpt", static_cast<long long>(mdlModelPropertyType::Cpt), 1000},
        {"PauseSimulation", static_cast<long long>(mdlSimulatorEventType::PauseSimulation), 3},
        {"NewSample", static_cast<long long>(mdlSimulatorEventType::NewSample), 15},
        {"AutomaticModeChange", static_cast<long long>(mdlSimulatorEventType::AutomaticModeChange), 18},
        {"SpirexManeuverExecuted", static_cast<long long>(mdlVentilatorManeuver::SpirexManeuverExecuted), 11},
        {"VentCurveID::None", static_cast<long long>(VentCurveID::None), -1},
        {"VentCurveID::Plethys", static_cast<long long>(VentCurveID::Plethys), 9},
        {"mdlState::PVFall", static_cast<long long>(mdlState::PVFall), 5},
        {"SBT_SUCCESSFUL", static_cast<long long>(AlarmID::SBT_SUCCESSFUL), 30},
        {"AlarmID::_COUNT", static_cast<long long>(AlarmID::_COUNT), 31},
    };
    for (const auto& row : rows) {
        // One assertion serves all rows, so the streamed name tells which of them failed.
        EXPECT_EQ(row.value, row.expected) << row.name;
    }
}

TEST(Vocabulary, NamesAreExactAndGapsAreNotValues) {
    // PEEP is a name in this table, so the lookup distinguishes upper and lower case.
    EXPECT_EQ(enumFromName<mdlVentilatorParameterType>("peep"), std::nullopt);
    // The enumerator is spelled MLD_O_BSPONT, as pinned above, and a near miss finds nothing.
    EXPECT_EQ(enumFromName<mdl_outNum_full_set>("MDL_O_BSPONT"), std::nullopt);
    EXPECT_EQ(enumName(static_cast<mdlSimulatorEventType>(2)), "");
    // 72 falls into the gap between c_pos_z (71) and rcexp_mod (100). The cast itself accepts such
    // a number, so code that casts stored numbers has to ask isEnumValue.
    EXPECT_FALSE(isEnumValue(static_cast<mdlModelPropertyType>(72)));
    EXPECT_EQ(enumName(VentCurveID::None), "None");
}

TEST(Vocabulary, AlarmEventsCarryTheAlarmAndWhatHappened) {
    mdlAlarmStatusChangeEvent alarmStatusChanged;
    std::vector<std::pair<AlarmID, mdlAlarmEventType>> seen;
    // The lambda writes to seen by reference, so seen must exist whenever the event is raised.
    alarmStatusChanged.subscribe(std::function<void(AlarmID, mdlAlarmEventType)>(
        [&](AlarmID id, mdlAlarmEventType type) { seen.emplace_back(id, type); }));
    alarmStatusChanged.raise(AlarmID::APNEA, mdlAlarmEventType::Start);
    // The check follows raise directly, so the subscriber must have run before raise returns.
    // Comparing the whole vector also catches a second call.
    EXPECT_EQ(seen, (std::vector<std::pair<AlarmID, mdlAlarmEventType>>{
                        {AlarmID::APNEA, mdlAlarmEventType::Start}}));
}
