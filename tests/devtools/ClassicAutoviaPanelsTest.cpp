/*
 * Drives three panels that share one connector, with bare QQuickItems in place of their QML views.
 * Each test changes a setting, either through a panel's click handler or directly on the
 * connector, then reads back the connector's value and the items' visibility or properties. Items
 * are assigned before a panel is enabled, because enabling already updates them. The conditions
 * panel also holds the main panel, so a condition can change which of the main panel's buttons
 * show.
 */
#include "ClassicAutoviaPanels.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "mdlSimulatorConnector.h"

#include <QQuickItem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The older closed-loop panels on a connector without a simulator, which keeps the settings itself and
// still announces a change.

namespace pneumora {
namespace {

using Type = mdlVentilatorParameterType;

// The scene's enable step, which the panels take their listening from.
template <typename Panel> struct Enabled : Panel {
    using Panel::onDisabled;
    using Panel::onEnabled;
};

// The connector reads the loop's clock when it logs a mode change.
struct LoopedConnector : mdlSimulatorConnector {
    LoopedConnector() {
        // The loop has to be registered before inject runs, which takes its dependencies from this
        // scope. No scene does the injection here, so the constructor calls it itself.
        scope.addInstance(loop);
        inject(scope);
    }
    platform::FrameLoop loop;
    platform::Injector scope;
};

struct ClassicPanels : ::testing::Test {
    QQuickItem* item() {
        // The fixture owns the item and hands out a plain pointer. It stays valid as the vector
        // grows, because only the unique_ptrs move.
        items.push_back(std::make_unique<QQuickItem>());
        return items.back().get();
    }
    // A circle button inside its own holder; the holder is what shows.
    QObject* circleButton() { return new QQuickItem(item()); }
    static bool shown(QObject* object) { return static_cast<QQuickItem*>(object)->isVisible(); }
    // Valid only for a button made by circleButton, since other items have no parent. A new
    // QQuickItem starts visible, so a hidden holder means that a panel hid it.
    static bool holderShown(QObject* button) {
        return static_cast<QQuickItem*>(button)->parentItem()->isVisible();
    }

    void SetUp() override {
        main.setConnector(&connector);
        conditions.setConnector(&connector);
        lobrel.setConnector(&connector);
        main.MainView = item();
        main.CO2View = item();
        main.OxigenationView = item();
        main.TargetViewCountText = item();
        main.ViewCountText = item();
        main.TargetButton = item();
        main.TargetButtonText = item();
        main.CloseUIButton = item();
        for (QObject** tab : {&main.TargetContainerView, &main.AutoContainerView, &main.LobrelContainerView,
                              &main.SBTSettingsContainerView, &main.MoreContainerView,
                              &main.StartAutoviaButton, &main.TargetButtonOverlay}) {
            *tab = item();
        }
        // Circle buttons come in pairs, one for the controller and one for manual use. For PEEP,
        // PEEP_Mode 1 shows the first and 0 the manual one.
        main.CircleButtonPeep = circleButton();
        main.ManualCircleButtonPeep = circleButton();
        main.CircleButtonMinVol = circleButton();
        main.ManualCircleButtonMinVol = circleButton();
        main.CircleButtonOxygen = circleButton();
        main.ManualCircleButtonOxygen = circleButton();
        conditions.ARDSImage = item();
        conditions.ChronicHypercapniaImage = item();
        conditions.BrainInjuryImage = item();
        conditions.DisabledPeep = item();
        conditions.AutoviaManager = &main;
        lobrel.AutomaticSBTImage = item();
    }
    // Runs after every test, also for panels that the test never enabled, so onDisabled has to
    // cope without a preceding onEnabled.
    void TearDown() override {
        conditions.onDisabled();
        lobrel.onDisabled();
        main.onDisabled();
    }

    // Members are destroyed in reverse order: the panels go first, conditions before the main
    // panel it points to, then the items, and the connector last.
    LoopedConnector connector;
    std::vector<std::unique_ptr<QQuickItem>> items;
    Enabled<mdlAutoviaManager> main;
    Enabled<mdlAutoviaAutomaticAdjustmentManager> conditions;
    Enabled<mdlAutoviaLobrelManager> lobrel;
};

TEST_F(ClassicPanels, ConditionsShowTheirMarksAndArdsMakesPeepManual) {
    // Both settings are stored before enabling, so the panel has to read them rather than wait for
    // a change. Condition 5 combines ARDS (1) and hypercapnia (4). Enabling leaves PEEP_Mode at 1
    // although ARDS is set, so the controller's button still shows.
    connector.SetVentilatorParameterValue(Type::Patient_Condition, 5);
    connector.SetVentilatorParameterValue(Type::PEEP_Mode, 1);
    conditions.onEnabled();
    EXPECT_TRUE(shown(conditions.ARDSImage));
    EXPECT_TRUE(shown(conditions.ChronicHypercapniaImage));
    EXPECT_FALSE(shown(conditions.BrainInjuryImage));
    EXPECT_TRUE(shown(conditions.DisabledPeep));
    EXPECT_TRUE(holderShown(main.CircleButtonPeep));
    EXPECT_FALSE(holderShown(main.ManualCircleButtonPeep));

    conditions.OnARDSButtonClick(); // off
    EXPECT_EQ(connector.GetVentilatorParameterValue(Type::Patient_Condition), 4);
    EXPECT_EQ(connector.GetVentilatorParameterValue(Type::PEEP_Mode), 1)
        << "ARDS off keeps the PEEP controller";
    EXPECT_FALSE(shown(conditions.DisabledPeep));
    // Switching on does more than undo switching off: the condition goes from 4 back to 5, and
    // PEEP_Mode also drops from 1 to 0. The main panel is not enabled in this test; conditions is
    // the one listening.
    conditions.OnARDSButtonClick(); // on again
    EXPECT_EQ(connector.GetVentilatorParameterValue(Type::Patient_Condition), 5);
    EXPECT_EQ(connector.GetVentilatorParameterValue(Type::PEEP_Mode), 0);
    EXPECT_FALSE(holderShown(main.CircleButtonPeep)) << "swapped through the change event";
    EXPECT_TRUE(holderShown(main.ManualCircleButtonPeep));
}

TEST_F(ClassicPanels, TheAutomaticTrialFollowsItsSetting) {
    lobrel.onEnabled();
    lobrel.OnAutomaticSBTButtonClick(1);
    EXPECT_EQ(connector.GetVentilatorParameterValue(Type::Automatic_SBT), 1);
    EXPECT_TRUE(shown(lobrel.AutomaticSBTImage));
    // Written past the panel's click handler, so the mark can disappear only if the panel hears
    // the connector's change event.
    connector.SetVentilatorParameterValue(Type::Automatic_SBT, 0);
    EXPECT_FALSE(shown(lobrel.AutomaticSBTImage));
}

TEST_F(ClassicPanels, PagesStopAtTheirEndsAndTheWizardKeepsItsModeOverAModeChange) {
    main.ViewList = {item(), item(), item()};
    // One click more than is needed to get from the first page to the third; wrapping round would
    // show 1/3.
    for (int i = 0; i < 3; ++i) {
        main.OnNextViewButtonClick();
    }
    // QQuickItem has no text or color property of its own, so these checks read dynamic properties
    // that the panel set on the item.
    EXPECT_EQ(main.ViewCountText->property("text").toString(), QStringLiteral("3/3"));
    EXPECT_TRUE(shown(main.ViewList[2]));
    EXPECT_FALSE(shown(main.ViewList[0]));
    main.OnNextTargetViewButtonClick();
    main.OnNextTargetViewButtonClick();
    EXPECT_EQ(main.TargetViewCountText->property("text").toString(), QStringLiteral("View 2/2"));
    EXPECT_TRUE(shown(main.OxigenationView));
    EXPECT_FALSE(shown(main.CO2View));

    main.OnLobrelButtonClick();
    EXPECT_TRUE(shown(main.AutoContainerView)) << "a tab outside the wizard does nothing";
    main.ShowWizard();
    EXPECT_FALSE(main.CloseUIButton->property("enabled").toBool());
    main.OnLobrelButtonClick();
    EXPECT_TRUE(shown(main.LobrelContainerView));
    EXPECT_FALSE(shown(main.AutoContainerView));
    // The handler is called directly, so the connector's own mode does not change. AKRL enables
    // the target button; PCMV hides the main view and greys the button's text, yet neither ends
    // the wizard.
    main.OnVentilatorModeChange(VentModeID::AKRL);
    EXPECT_TRUE(main.WizardMode);
    EXPECT_TRUE(main.TargetButton->property("enabled").toBool());
    EXPECT_EQ(main.TargetButtonText->property("color").value<QColor>(), main.TargetButtonEnabledColor);
    main.OnVentilatorModeChange(VentModeID::PCMV);
    EXPECT_FALSE(shown(main.MainView));
    EXPECT_TRUE(main.WizardMode);
    EXPECT_EQ(main.TargetButtonText->property("color").value<QColor>(), main.TargetButtonDisabledColor);
}

TEST_F(ClassicPanels, StartChangesTheModeAndTheModeChangeShowsThePanel) {
    // Enabling must come first: the click only changes the connector's mode, and the panel shows
    // itself when it hears that change. Starting also ends the wizard, which gives back the close
    // button that ShowWizard disabled.
    main.onEnabled();
    main.ShowWizard();
    main.OnStartAutoviaButtonClick();
    EXPECT_FALSE(main.WizardMode);
    EXPECT_EQ(connector.ActiveVentMode, VentModeID::AKRL);
    EXPECT_TRUE(shown(main.MainView));
    EXPECT_TRUE(main.CloseUIButton->property("enabled").toBool());
}

} // namespace
} // namespace pneumora
