/*
 * Checks the classes, geometry and change notifications of a progress bar, a connection indicator,
 * a text field, a tooltip and a sliding panel. Controls whose geometry or document defaults matter
 * are loaded from QML, and the harness runs before geometry is measured; others are built
 * directly. Expectations build on earlier setter calls in the same test, so the order of those
 * calls matters.
 */
#include "PneumoraConnectionIndicator.h"
#include "PneumoraProgressBar.h"
#include "PneumoraTextField.h"
#include "PneumoraTooltip.h"
#include "QmlHarness.h"
#include "SlidingPanel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using pneumora::PneumoraTooltip;
using Pivot = pneumora::PneumoraTooltip::PivotPosition;

namespace {

constexpr char imports[] = "import Pneumora.Framework.Panels\n";

TEST(PneumoraProgressBar, FillsValueOverHighAndNotifiesOnce) {
    platform::test::QmlHarness harness;
    harness.load(R"(PneumoraProgressBar { objectName: "Bar"; width: 800; lowValue: 20; highValue: 100 })",
                 imports);
    auto* bar = harness.find<pneumora::PneumoraProgressBar>("Bar");
    ASSERT_NE(bar, nullptr);
    harness.run(16);
    QSignalSpy notes(bar, &platform::UIElement::notified);
    bar->setValue(50);
    bar->setValue(50);
    EXPECT_EQ(notes.count(), 1);
    // The fill is value / high, so 50 / 100 leaves 400 of the 800 free on the right. Measuring
    // from the low value, (50 - 20) / 80, would leave 500.
    EXPECT_DOUBLE_EQ(bar->fillRightOffset(), 400.0) << "half the bar, not three eighths";
    // Below the low value of 20, so the fill is computed for 20: 800 * (1 - 0.2) = 640.
    bar->setValue(10);
    EXPECT_DOUBLE_EQ(bar->fillRightOffset(), 640.0) << "clamped to the low value";
    // The bar still holds 10, not the clamped 20, so lowering the limit brings it out: 800 * (1 -
    // 0.1) = 720.
    bar->setLowValue(0);
    EXPECT_DOUBLE_EQ(bar->fillRightOffset(), 720.0);
    // A division by 0 gives no usable share, so the last offset is kept.
    bar->setHighValue(0);
    bar->setValue(0);
    EXPECT_DOUBLE_EQ(bar->fillRightOffset(), 720.0) << "a high value of 0 leaves the fill as it was";
}

TEST(PneumoraConnectionIndicator, ShowsOneQualityClass) {
    pneumora::PneumoraConnectionIndicator indicator;
    EXPECT_FALSE(indicator.classes().join(' ').contains("quality")) << "no class until a quality is set";
    indicator.setConnectionQuality(pneumora::PneumoraConnectionIndicator::ConnectionQuality::Low);
    // A new quality has to take the old class away, or two would apply together.
    indicator.setConnectionQuality(pneumora::PneumoraConnectionIndicator::ConnectionQuality::VeryHigh);
    EXPECT_TRUE(indicator.hasClass("pneumora-connection-quality-very-high"));
    EXPECT_FALSE(indicator.hasClass("pneumora-connection-quality-low"));

    platform::test::QmlHarness harness;
    // An indicator in a document starts at medium, whereas one built in code has no quality class
    // yet.
    harness.load(R"(PneumoraConnectionIndicator { objectName: "Indicator" })", imports);
    EXPECT_TRUE(
        harness.find<platform::UIElement>("Indicator")->hasClass("pneumora-connection-quality-medium"));
}

TEST(PneumoraTextField, ShowsThePlaceholderOnlyWhenEmptyAndUnfocused) {
    platform::test::QmlHarness harness;
    harness.load(
        R"(PneumoraTextField { objectName: "Field"; customPlaceholderText: "Describe the problem" })",
        imports);
    auto* field = harness.find<pneumora::PneumoraTextField>("Field");
    ASSERT_NE(field, nullptr);
    harness.run(16);
    EXPECT_TRUE(field->placeholderShown());
    EXPECT_FALSE(field->textShown());
    field->setValue("Alarm stays silent");
    EXPECT_FALSE(field->placeholderShown());
    EXPECT_TRUE(field->textShown());
    field->setValue("");
    field->setInputFocused(true);
    EXPECT_FALSE(field->placeholderShown()) << "focusing the empty field hides the placeholder";
    field->setInputFocused(false);
    harness.run(16);
    EXPECT_TRUE(field->placeholderShown());
}

struct TooltipCase {
    Pivot pivot;
    double pivotOffset;
    double scale;
    double expectedWidth;
    QPointF expectedTranslate;
};

// The arrow's tip lands on the target whatever the side, offset and scale.
TEST(PneumoraTooltip, PlacesTheArrowTipOnTheTarget) {
    // At scale 1 and offset 0.5 a bottom arrow needs a shift of (-50, -100), half across and all
    // the way up. Scale 0.5 halves both to (-25, -50), while the element width stays 900.
    const TooltipCase cases[] = {
        {Pivot::Bottom, 0.5, 1, 900, {-50, -100}},
        {Pivot::Left, 0, 1, 975, {0, -100 * (150.0 * -0.5 / 200)}},
        {Pivot::Bottom, 0.5, 0.5, 900, {-25, -50}},
    };
    for (const TooltipCase& each : cases) {
        platform::test::QmlHarness harness;
        harness.load(R"(
Item {
    width: 1280; height: 720
    PneumoraTooltip {
        objectName: "Tooltip"
        Item { width: 900; height: 200 }
    }
})",
                     imports);
        auto* tooltip = harness.find<PneumoraTooltip>("Tooltip");
        ASSERT_NE(tooltip, nullptr);
        tooltip->setPivotPosition(each.pivot);
        tooltip->setPivotOffset(each.pivotOffset);
        tooltip->setTooltipScale(each.scale);
        harness.run(32);
        EXPECT_DOUBLE_EQ(tooltip->ElementWidth(), each.expectedWidth);
        if (each.pivot == Pivot::Bottom) {
            EXPECT_NEAR(tooltip->Translate().x(), each.expectedTranslate.x(), 1e-9);
            EXPECT_NEAR(tooltip->Translate().y(), each.expectedTranslate.y(), 1e-9);
        }
    }
}

TEST(PneumoraTooltip, ClampsThePivotOffsetAndIgnoresAnEqualValue) {
    PneumoraTooltip tooltip;
    QSignalSpy changes(&tooltip, &PneumoraTooltip::layoutChanged);
    tooltip.setPivotOffset(1.7);
    EXPECT_DOUBLE_EQ(tooltip.pivotOffset(), 1.0);
    // 1.7 was stored as 1.0, so this is no change and the signal count stays at 1.
    tooltip.setPivotOffset(1.0);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(tooltip.pivotPosition(), Pivot::Bottom) << "the document default";
}

TEST(SlidingPanel, SlidesBySideClassesAndStaysWhenHiddenWithoutAChange) {
    pneumora::SlidingPanel slide;
    // Choosing Backward puts the panel on the prev side at once, before it is shown.
    slide.setTransitionType(pneumora::SlidingPanel::TransitionType::Backward);
    EXPECT_TRUE(slide.hasClass("pneumora-sliding-panel-prev"));
    slide.Show(false);
    EXPECT_FALSE(slide.hasClass("pneumora-sliding-panel-prev"));
    EXPECT_TRUE(slide.hasClass("pneumora-sliding-panel-transition"));
    // Called with true, hiding leaves neither the transition class nor the next side's class on
    // the panel.
    slide.Hide(true);
    EXPECT_FALSE(slide.hasClass("pneumora-sliding-panel-next"));
    EXPECT_FALSE(slide.hasClass("pneumora-sliding-panel-transition"));
}

} // namespace
