#include "TriView.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace pneumora {
namespace {

TEST(TriViewTest, NeedleAngleFollowsThePercent) {
    QQuickItem needle;
    auto* view = new TriView(&needle);
    const std::pair<float, float> table[] = {
        {0.0F, 118.0F}, {100.0F, -118.0F}, {150.0F, -118.0F}, {50.0F, 0.0F}, {75.0F, -59.0F}, {25.0F, 59.0F},
    };
    for (const auto& [percent, degrees] : table) {
        EXPECT_NEAR(view->TriValWithPercent(percent), degrees, 1e-4) << percent;
    }
    // The midpoint and factor stay put when the ends move.
    view->fMaxPosPercent = 60.0F;
    EXPECT_NEAR(view->TriValWithPercent(55.0F), -11.8F, 1e-4);

    view->MoveTriWithPercent(25.0F);
    EXPECT_NEAR(needle.rotation(), -59.0, 1e-4); // counter-clockwise on screen
    view->MoveTriWithPercent(-1.0F);
    EXPECT_EQ(needle.rotation(), 0.0);
}

} // namespace
} // namespace pneumora
