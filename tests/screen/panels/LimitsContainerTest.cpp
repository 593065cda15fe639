/*
 * Checks how an upper and a lower limit keep their distance and how both are drawn as a bar. The
 * presenter reads the limits from the store and passes plain numbers to its view; the fake view
 * keeps the latest ones for comparison. The bar's grey heights are tested separately through a
 * static function that needs neither store nor presenter.
 */
#include "LimitBarView.h"
#include "LimitsContainerPresenter.h"
#include "ParameterUpdatedPayload.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>

using namespace pneumora;
using Type = mdlVentilatorParameterType;

namespace {

struct FakeView : ILimitsContainerView {
    void UpdateTopButtonMinValue(float minLimit) override { topMin = minLimit; }
    void UpdateBottomButtonMaxValue(float maxLimit) override { bottomMax = maxLimit; }
    void UpdateLimitBarView(float topLimit, float bottomLimit, float topValue, float bottomValue) override {
        bar = {topLimit, bottomLimit, topValue, bottomValue};
        ++bars;
    }
    // Empty until the presenter sends a value, which tells a call that never came from a limit of
    // 0.
    std::optional<float> topMin, bottomMax;
    std::array<float, 4> bar{};
    // Counts the updates, because the numbers in bar alone cannot show whether the same values
    // were sent again.
    int bars = 0;
};

class LimitsContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.InitializeForSimulatorScene({Type::High_PEEP_limit, Type::Low_PEEP_limit});
        VentilatorParameterMap live;
        // Value 40 in a range of 10 to 60, with a step of 1 at the end; the lower limit has value
        // 15 in 0 to 50.
        live[Type::High_PEEP_limit] = {Type::High_PEEP_limit, 40, 10, 60, 0, 1};
        live[Type::Low_PEEP_limit] = {Type::Low_PEEP_limit, 15, 0, 50, 0, 1};
        store.Dispatch(StateActionType::SetVentilatorParameters, live);
    }
    void Set(Type type, float value) {
        store.Dispatch(StateActionType::ParameterUpdated, ParameterUpdatedPayload{type, value});
    }
    MainStore store;
    FakeView view;
};

TEST_F(LimitsContainerTest, OpeningAnEditorKeepsTwoStepsFromTheOtherLimit) {
    LimitsContainerPresenter limits(Type::High_PEEP_limit, Type::Low_PEEP_limit, store);
    limits.View = &view;
    limits.OnTopButtonSetDefaultValues();
    // Two steps of 1 above the lower limit: 15 + 2 = 17, which is above the range's own minimum of
    // 10.
    EXPECT_EQ(view.topMin, 17.0F);
    limits.OnBottomButtonSetDefaultValues();
    // Likewise 40 - 2 = 38, below the lower limit's own maximum of 50.
    EXPECT_EQ(view.bottomMax, 38.0F);
    // Now 5 + 2 gives only 7. The bound is worked out when an editor opens, so the call has to be
    // repeated after the change.
    Set(Type::Low_PEEP_limit, 5);
    limits.OnTopButtonSetDefaultValues();
    EXPECT_EQ(view.topMin, 10.0F); // the range's own minimum is higher
}

TEST_F(LimitsContainerTest, TheBarFollowsTheStoreAndServesASingleLimit) {
    LimitsContainerPresenter both(Type::High_PEEP_limit, Type::Low_PEEP_limit, store);
    both.View = &view;
    both.Enable();
    // Enabling draws at once. The ends of the bar are the upper limit's maximum and the lower
    // limit's minimum, followed by the two current values.
    EXPECT_EQ(view.bar, (std::array<float, 4>{60, 0, 40, 15}));
    Set(Type::High_PEEP_limit, 30);
    EXPECT_EQ(view.bar, (std::array<float, 4>{60, 0, 30, 15}));
    both.Disable();
    const int drawn = view.bars;
    Set(Type::High_PEEP_limit, 35);
    EXPECT_EQ(view.bars, drawn);

    LimitsContainerPresenter topOnly(Type::High_PEEP_limit, Type::Invalid, store);
    topOnly.View = &view;
    topOnly.Enable();
    // Without a lower limit, the upper limit's minimum of 10 serves as both the bar's end and the
    // bottom value. The 35 was stored while the first presenter was disabled, so enabling reads
    // the current state.
    EXPECT_EQ(view.bar, (std::array<float, 4>{60, 10, 35, 10}));
    topOnly.OnTopButtonSetDefaultValues(); // one limit has no other to keep apart from
    EXPECT_EQ(view.topMin, std::nullopt);
}

TEST(LimitBarViewTest, GreyPartsStayWithinTheBarAndAnEmptyRangeDrawsNone) {
    struct Row {
        float topLimit, bottomLimit, topValue, bottomValue;
        double top, bottom;
    };
    // With a height of 100, the first row gives (60 - 45) / 60 and 15 / 60 of it, 25 each. In the
    // third, 70 / 60 would exceed the bar and is cut to 100. The last has a width of 0, which
    // cannot be divided by.
    const Row rows[] = {
        {60, 0, 45, 15, 25, 25},    // inside
        {60, 0, 80, -10, 0, 0},     // limits beyond the range: nothing grey
        {60, 0, -10, 80, 100, 100}, // limits beyond the other end: all grey, never more
        {20, 20, 20, 20, 0, 0},     // a range of no width
    };
    for (const Row& row : rows) {
        const auto heights =
            LimitBarView::HeightsFor(row.topLimit, row.bottomLimit, row.topValue, row.bottomValue, 100.0);
        EXPECT_DOUBLE_EQ(heights.top, row.top) << row.topValue;
        EXPECT_DOUBLE_EQ(heights.bottom, row.bottom) << row.bottomValue;
    }
}

} // namespace
