#include "mdlNavigationManager.h"
#include "mdlPanelContainer.h"
#include "mdlPanelManager.h"

#include <QStringList>
#include <gtest/gtest.h>

// The panel menu's choice of curves for a slot, and the menu tabs.

namespace {

using namespace pneumora;

constexpr int Waveforms = static_cast<int>(mdlPanelType::Waveforms);
constexpr int Loops = static_cast<int>(mdlPanelType::Loops);
constexpr int Paw = static_cast<int>(VentCurveID::Paw);
constexpr int Flow = static_cast<int>(VentCurveID::Flow);
constexpr int Volume = static_cast<int>(VentCurveID::Volume);

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager.setSender([this](const QString& name) { sent.append(name); });
        for (mdlPanelContainer* slot : {&square, &wide}) {
            slot->PanelManager = &manager;
        }
        wide.PanelSize = static_cast<int>(mdlPanelSize::Wide);
        wide.PanelIndex = 0;
        wide.CreateCurvePanel(Paw, NoCurve);
        square.PanelIndex = 2;
        square.PanelType = Loops;
        square.LoopType = 0;
        square.CreateLoopsPanel();
    }

    mdlPanelManager manager;
    mdlPanelContainer square;
    mdlPanelContainer wide;
    QStringList sent;
};

// A square slot that shows a loop asks for two curves in turn: the upper half of its box is highlighted
// for the first, the lower for the second, and the slot is built with both.
TEST_F(PanelTest, ASquareSlotTakesTwoCurvesInTurn) {
    square.SelectPanelContainer();
    EXPECT_EQ(sent, QStringList{QStringLiteral("ShowPanelLoopsMenu")});
    EXPECT_EQ(manager.highlightIndex(), 2);
    EXPECT_EQ(manager.highlightSubIndex(), -1) << "the loops tab highlights the whole box";
    manager.SetTargetPanelType(Waveforms);
    EXPECT_EQ(manager.highlightSubIndex(), 0);
    EXPECT_TRUE(manager.firstCurveEntriesShown());

    manager.ShowCurvePanel(Volume);
    EXPECT_EQ(manager.highlightSubIndex(), 1);
    EXPECT_TRUE(manager.secondCurveEntriesShown());
    EXPECT_EQ(square.builtType(), Loops) << "nothing is built before the second curve";

    manager.ShowCurvePanel(Flow);
    EXPECT_EQ(square.builtType(), Waveforms);
    EXPECT_EQ(square.builtCurve(), Volume);
    EXPECT_EQ(square.builtCurve2(), Flow);
    EXPECT_EQ(sent.last(), QStringLiteral("CurvesSelected"));
}

// A tap on the second curve asks for that one only and keeps the first.
TEST_F(PanelTest, ATapOnTheSecondCurveKeepsTheFirst) {
    square.CreateCurvePanel(Paw, Flow);
    square.PanelType = Waveforms;
    square.OnCurveClick(1);
    EXPECT_EQ(sent.last(), QStringLiteral("ShowPanelWaveformsMenu"));
    EXPECT_FALSE(manager.curveEntryInteractable(2, Flow)) << "the curve shown there cannot be chosen again";
    manager.ShowCurvePanel(Volume);
    EXPECT_EQ(square.builtCurve(), Paw);
    EXPECT_EQ(square.builtCurve2(), Volume);
}

// After a choice on the first curve of a two-curve slot, a tap on the curve of a one-curve slot must not
// carry that slot's second curve over.
TEST_F(PanelTest, AOneCurveSlotGainsNoSecondCurveFromAnotherSlot) {
    square.CreateCurvePanel(Paw, Flow);
    square.PanelType = Waveforms;
    square.OnCurveClick(0);
    EXPECT_EQ(manager.Curve2Type, Flow);
    manager.ShowCurvePanel(Volume);
    ASSERT_EQ(square.builtCurve2(), Flow);

    wide.OnCurveClick(0);
    manager.ShowCurvePanel(Volume);
    EXPECT_EQ(wide.builtCurve(), Volume);
    EXPECT_EQ(wide.builtCurve2(), NoCurve);
    EXPECT_EQ(wide.shownCurveCount(), 1);
}

TEST_F(PanelTest, AWideSlotOffersWaveformsOnly) {
    wide.OnCurveClick(0);
    EXPECT_FALSE(manager.kindButtonsShown());
    square.SelectPanelContainer();
    EXPECT_TRUE(manager.kindButtonsShown());
}

// A sensor that goes off replaces only the curves and loops that depend on it; the stored choice stays,
// so the sensor coming on again brings the curve back.
TEST_F(PanelTest, ASensorGoingOffReplacesOnlyWhatDependsOnIt) {
    mdlPanelContainer pulse;
    for (mdlPanelContainer* slot : {&square, &wide, &pulse}) {
        slot->PanelManager = &manager;
        manager.registerContainer(slot);
    }
    wide.VentCurveID = static_cast<int>(VentCurveID::PCO2);
    wide.CreateCurvePanel(wide.VentCurveID, NoCurve);
    square.LoopType = static_cast<int>(mdlLoopType::VolumePCO2);
    square.CreateLoopsPanel();
    pulse.PanelIndex = 3;
    pulse.VentCurveID = static_cast<int>(VentCurveID::Plethys);
    pulse.CreateCurvePanel(pulse.VentCurveID, NoCurve);

    manager.RebuildSlotsForSensor(mdlPanelManager::Sensor::SpO2, false);
    EXPECT_EQ(pulse.builtCurve(), -1) << "no curve in a slot past the second";
    EXPECT_EQ(wide.builtCurve(), static_cast<int>(VentCurveID::PCO2)) << "CO2 stays while its sensor is on";
    EXPECT_EQ(square.builtLoopType(), static_cast<int>(mdlLoopType::VolumePCO2));

    manager.RebuildSlotsForSensor(mdlPanelManager::Sensor::CO2, false);
    EXPECT_EQ(wide.builtCurve(), Paw) << "the first slot falls back to pressure";
    EXPECT_EQ(wide.VentCurveID, static_cast<int>(VentCurveID::PCO2)) << "its own choice is kept";
    EXPECT_EQ(square.builtLoopType(), static_cast<int>(mdlLoopType::None));

    manager.RebuildSlotsForSensor(mdlPanelManager::Sensor::CO2, true);
    EXPECT_EQ(wide.builtCurve(), static_cast<int>(VentCurveID::PCO2));
    EXPECT_EQ(pulse.builtCurve(), -1) << "the pulse wave waits for its own sensor";
}

TEST(NavigationManagerTest, ARequestShowsTheRememberedTabWithinTheMenusTabs) {
    mdlNavigationManager tabs;
    QStringList sent;
    tabs.setSender([&sent](const QString& name) { sent.append(name); });
    using Menu = mdlNavigationManager::Menu;
    tabs.navigateTab(Menu::Monitoring, 6);
    tabs.setTabIndex(Menu::System, 18);
    tabs.OnNavigationEventMessage(QStringLiteral("SelectSystemMenuTab"));
    tabs.setTabIndex(Menu::Graph, 2);
    tabs.OnNavigationEventMessage(QStringLiteral("SelectGraphMenuTab"));
    tabs.OnNavigationEventMessage(QStringLiteral("SelectNothingMenuTab"));
    EXPECT_EQ(sent,
              (QStringList{QStringLiteral("ShowMonitoringMenuTab6"), QStringLiteral("ShowGraphMenuTab2")}));
}

} // namespace
