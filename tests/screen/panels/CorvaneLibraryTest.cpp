/*
 * Checks the threshold tables and the automatic PEEP rule of the library panel with a real store,
 * model and presenter wired together. A test dispatches a parameter change, the enabled presenter
 * turns it into new tables, and the assertions read those from the model. The fixture seeds the
 * store first, so the tables have their inputs when the presenter is enabled.
 */
#include "CorvaneLibraryPresenter.h"
#include "ParameterUpdatedPayload.h"

#include <gtest/gtest.h>

using namespace pneumora;
using Type = mdlVentilatorParameterType;

namespace {

class CorvaneLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.InitializeForSimulatorScene({});
        VentilatorParameterMap live;
        // Everything starts at 0, meaning no shift and no patient condition until a test sets one;
        // only the three limits below get other values.
        for (Type type :
             {Type::Patient_Condition, Type::Min_Oxygen, Type::Target_shift_SpO2, Type::Target_shift_etCO2,
              Type::High_PEEP_limit, Type::Low_PEEP_limit, Type::Lobrel}) {
            live[type] = {type, 0.0F};
        }
        live[Type::Min_Oxygen].Value = 21;
        live[Type::High_PEEP_limit].Value = 15;
        live[Type::Low_PEEP_limit].Value = 5;
        store.Dispatch(StateActionType::SetVentilatorParameters, live);
    }
    void Set(Type type, float value) {
        store.Dispatch(StateActionType::ParameterUpdated, ParameterUpdatedPayload{type, value});
    }

    MainStore store;
    CorvaneLibraryModel model;
    CorvaneLibraryPresenter presenter{model, store};
};

// Levels must rise strictly, so two equal neighbours fail as well. A failed ASSERT_GE leaves only
// this helper, not the test that called it.
void expectRisingLevels(const CorvaneLibraryModel::Buffer& levels, const char* table) {
    ASSERT_GE(levels->size(), 2U) << table;
    for (std::size_t row = 1; row < levels->size(); ++row) {
        EXPECT_LT((*levels)[row - 1], (*levels)[row]) << table << " row " << row;
    }
}

} // namespace

TEST_F(CorvaneLibraryTest, TablesAreReadWhenThePanelIsShownAndRiseByLevel) {
    EXPECT_TRUE(model.GetSpO2ThresholdsLimitsBuffers()->empty());
    EXPECT_EQ(model.GetPefiosIncBufferLength(), 0);
    presenter.Enable();
    expectRisingLevels(model.GetSpO2ThresholdsPeepLevelsBuffers(), "SpO2");
    expectRisingLevels(model.GetCO2ThresholdsPPeakLevelsBuffers(), "CO2");
    // Three limits belong to each SpO2 level and two to each CO2 level, so four SpO2 levels would
    // need twelve entries.
    EXPECT_EQ(model.GetSpO2ThresholdsLimitsBuffers()->size(),
              3 * model.GetSpO2ThresholdsPeepLevelsBuffers()->size());
    EXPECT_EQ(model.GetCO2ThresholdsLimitsBuffers()->size(),
              2 * model.GetCO2ThresholdsPPeakLevelsBuffers()->size());
    EXPECT_GT(model.GetPefiosIncBufferLength(), 0);
    EXPECT_EQ(static_cast<int>(model.GetPefiosIncBuffer()->size()), 2 * model.GetPefiosIncBufferLength());
    const auto& limits = *model.GetSpO2ThresholdsLimitsBuffers();
    EXPECT_LT(limits[0], limits[1]) << "very low below low";
    EXPECT_LT(limits[1], limits[2]) << "low below high";
}

TEST_F(CorvaneLibraryTest, AShiftRebuildsOnlyWhileShownAndLeavesAHeldTableAlone) {
    presenter.Enable();
    // held is the model's handle and before a copy of its values; comparing them after the change
    // shows that a rebuild does not write into a table somebody still reads.
    const CorvaneLibraryModel::Buffer held = model.GetSpO2ThresholdsLimitsBuffers();
    const std::vector<float> before = *held;
    Set(Type::Target_shift_SpO2, 4);
    EXPECT_EQ(*held, before);
    EXPECT_GT(model.GetSpO2ThresholdsLimitsBuffers()->at(2), before[2]) << "a raised target raises the zone";
    presenter.Disable();
    const CorvaneLibraryModel::Buffer shown = model.GetSpO2ThresholdsLimitsBuffers();
    // Going from 4 to -4 would give a different table if the presenter were still listening.
    Set(Type::Target_shift_SpO2, -4);
    EXPECT_EQ(model.GetSpO2ThresholdsLimitsBuffers(), shown) << "hidden: nothing forwarded";
}

TEST_F(CorvaneLibraryTest, AutomaticPeepFollowsTheConditions) {
    // Patient_Condition bits: ARDS 1, brain injury 2, COPD 4.
    const std::pair<float, bool> cases[] = {{0, true},  {1, true},  {5, true},
                                            {2, false}, {3, false}, {4, false}};
    // The bits combine: 5 is ARDS with COPD and is allowed although COPD alone (4) is not, while 3
    // is ARDS with brain injury and stays refused. The presenter is not enabled here, so the
    // answer must not depend on the panel being shown.
    for (const auto& [bits, allowed] : cases) {
        Set(Type::Patient_Condition, bits);
        EXPECT_EQ(presenter.IsAutoPeepEnabled(), allowed) << "conditions " << bits;
    }
}
