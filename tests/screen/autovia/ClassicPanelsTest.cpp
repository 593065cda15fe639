/*
 * Puts the classic panel components on an empty scene item and gives them plain items in place of
 * buttons, images and views. A click handler or a direct write changes a setting or the mode on
 * the connector, and its change event updates the panels. The tests then read the outcome from the
 * items' visibility and properties and from the connector's values. The scene must be loaded
 * before a component is added, since the components sit on its item.
 */
#include "ClassicAutoviaPanels.h"
#include "SceneRun.h"
#include "mdlSimulatorConnector.h"

#include <QQuickItem>
#include <gtest/gtest.h>
#include <vector>

// The classic closed-loop panels on the connector alone, without a simulator: it keeps the settings and
// still announces each write.

using namespace pneumora;
using pneumora::testing::SceneRun;
using Type = mdlVentilatorParameterType;

namespace {

class ClassicPanels : public ::testing::Test {
protected:
    void SetUp() override {
        // One bare item is enough as a scene; the tests create the parts the panels need and
        // assign them by hand.
        run.LoadScene("import QtQuick\nItem { objectName: \"Screen\" }");
        screen = qobject_cast<QQuickItem*>(run.scenes.findByName(QStringLiteral("Screen")));
        ASSERT_NE(screen, nullptr);
        connector = mdlSimulatorConnector::Instance();
        ASSERT_NE(connector, nullptr);
    }
    // The screen item is the parent and deletes these items with itself, so the tests never do.
    QQuickItem* Item() { return new QQuickItem(screen); }
    // A button inside a holder of its own, as the panels show and hide the holders.
    QQuickItem* HeldButton() { return new QQuickItem(Item()); }
    // A plain QQuickItem has no text property, so the panel's write creates a dynamic one. If
    // nothing was written, this returns an empty string and the comparison fails.
    static QString Text(QQuickItem* item) { return item->property("text").toString(); }

    SceneRun run;
    QQuickItem* screen = nullptr;
    mdlSimulatorConnector* connector = nullptr;
};

TEST_F(ClassicPanels, TheConditionMarksAndThePeepCoverFollowTheSetting) {
    auto* main = run.scenes.addComponent<mdlAutoviaManager>(screen);
    // The lists are matched by position; index 1 is the PEEP button in both, as the checks below
    // use it.
    for (int i = 0; i < 3; ++i) {
        main->AutomaticButtons.append(HeldButton());
        main->ManualButtons.append(HeldButton());
    }
    connector->SetVentilatorParameterValue(Type::PEEP_Mode, 1.0F);
    // The condition is a sum of flags. 5 shows ARDS and chronic hypercapnia, and taking ARDS away
    // leaves 4, so ARDS counts 1 and hypercapnia 4.
    connector->SetVentilatorParameterValue(Type::Patient_Condition, 5.0F);
    auto* adjustment = run.scenes.addComponent<mdlAutoviaAutomaticAdjustmentManager>(screen);
    adjustment->ARDSImage = Item();
    adjustment->ChronicHypercapniaImage = Item();
    adjustment->BrainInjuryImage = Item();
    adjustment->DisabledPeep = Item();
    adjustment->AutoviaManager = main;
    // The settings were written before this component existed, so it has seen no change event for
    // them and is told to read them here.
    adjustment->GetPatientConditionValues();
    adjustment->UpdateCircleButtonState();
    EXPECT_TRUE(adjustment->ARDSImage->isVisible());
    EXPECT_TRUE(adjustment->ChronicHypercapniaImage->isVisible());
    EXPECT_FALSE(adjustment->BrainInjuryImage->isVisible());
    EXPECT_TRUE(adjustment->DisabledPeep->isVisible());
    EXPECT_TRUE(main->AutomaticButtons[1]->parentItem()->isVisible());
    EXPECT_FALSE(main->ManualButtons[1]->parentItem()->isVisible());

    // ARDS off, then on again: the PEEP controller turns manual, through the change event; off keeps it.
    adjustment->OnARDSButtonClick();
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(Type::Patient_Condition), 4.0F);
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(Type::PEEP_Mode), 1.0F);
    adjustment->OnARDSButtonClick();
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(Type::Patient_Condition), 5.0F);
    // Going from 4 back to 5 switches ARDS on, and that alone turns PEEP_Mode from 1 to 0. The
    // earlier step from 5 to 4 left it at 1.
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(Type::PEEP_Mode), 0.0F);
    EXPECT_FALSE(main->AutomaticButtons[1]->parentItem()->isVisible());
    EXPECT_TRUE(main->ManualButtons[1]->parentItem()->isVisible());
    // Switching ARDS off again doesn't bring the automatic PEEP controller back; the setting stays
    // at 0.
    adjustment->OnARDSButtonClick();
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(Type::PEEP_Mode), 0.0F);
}

TEST_F(ClassicPanels, PagesTargetViewsAndTheSetUpTabs) {
    auto* main = run.scenes.addComponent<mdlAutoviaManager>(screen);
    main->MainView = Item();
    main->ViewCountText = Item();
    main->TargetViewCountText = Item();
    main->CO2View = Item();
    main->OxigenationView = Item();
    for (int i = 0; i < 3; ++i) {
        main->ViewList.append(Item());
    }
    main->AutoContainerView = Item();
    main->LobrelContainerView = Item();
    main->SBTSettingsContainerView = Item();
    main->MoreContainerView = Item();
    // Four clicks on three pages stop at the last one. With wrapping the text would read 2/3.
    for (int i = 0; i < 4; ++i) {
        main->OnNextViewButtonClick();
    }
    EXPECT_EQ(Text(main->ViewCountText), QStringLiteral("3/3"));
    EXPECT_TRUE(main->ViewList[2]->isVisible());
    EXPECT_FALSE(main->ViewList[0]->isVisible());
    // Two clicks on two target views also stop at the end; wrapping would lead back to the first.
    main->OnNextTargetViewButtonClick();
    main->OnNextTargetViewButtonClick();
    EXPECT_EQ(Text(main->TargetViewCountText), QStringLiteral("View 2/2"));
    EXPECT_TRUE(main->OxigenationView->isVisible());
    EXPECT_FALSE(main->CO2View->isVisible());

    main->OnLobrelButtonClick();
    EXPECT_TRUE(main->AutoContainerView->isVisible()) << "a tab outside the set-up does nothing";
    // The set-up tabs react once the wizard is open, so the same click that did nothing above now
    // switches the container.
    main->ShowWizard();
    main->OnLobrelButtonClick();
    EXPECT_TRUE(main->LobrelContainerView->isVisible());
    EXPECT_FALSE(main->AutoContainerView->isVisible());
    // Another mode hides the panel even with the set-up open; the set-up stays open.
    connector->ChangeVentilatorMode(VentModeID::PCMV, VentModeID::VOID);
    EXPECT_FALSE(main->MainView->isVisible());
    EXPECT_TRUE(main->WizardMode);
    // Starting does three things together: it closes the set-up, changes the connector to the
    // closed-loop mode and so shows the main view that the other mode had hidden.
    main->OnStartAutoviaButtonClick();
    EXPECT_FALSE(main->WizardMode);
    EXPECT_EQ(connector->ActiveVentMode, VentModeID::AKRL);
    EXPECT_TRUE(main->MainView->isVisible());
}

TEST_F(ClassicPanels, TheTargetButtonsTextTakesTheEnabledColourWhileItCanBeUsed) {
    auto* main = run.scenes.addComponent<mdlAutoviaManager>(screen);
    main->TargetButton = Item();
    main->TargetButtonText = Item();
    main->TargetButtonEnabledColor = Qt::white;
    main->TargetButtonDisabledColor = Qt::darkGray;
    // Adds a dynamic colour property holding an invalid colour. Neither expected colour is there
    // beforehand, so a match proves that the panel wrote it.
    main->TargetButtonText->setProperty("color", QColor());
    // The closed loop comes first, so the second pass checks that the button is switched off again
    // and not just that it starts disabled.
    for (const bool closedLoop : {true, false}) {
        connector->ChangeVentilatorMode(closedLoop ? VentModeID::AKRL : VentModeID::CMV, VentModeID::VOID);
        EXPECT_EQ(main->TargetButton->isEnabled(), closedLoop);
        EXPECT_EQ(main->TargetButtonText->property("color").value<QColor>(),
                  closedLoop ? QColor(Qt::white) : QColor(Qt::darkGray));
    }
}

TEST_F(ClassicPanels, TheAutomaticTrialToggleWritesAndFollowsTheSetting) {
    auto* lobrel = run.scenes.addComponent<mdlAutoviaLobrelManager>(screen);
    lobrel->AutomaticSBTImage = Item();
    lobrel->OnAutomaticSBTButtonClick(1);
    EXPECT_FLOAT_EQ(connector->GetVentilatorParameterValue(Type::Automatic_SBT), 1.0F);
    EXPECT_TRUE(lobrel->AutomaticSBTImage->isVisible());
    // This write bypasses the button, so the image can change only through the connector's
    // announcement.
    connector->SetVentilatorParameterValue(Type::Automatic_SBT, 0.0F);
    EXPECT_FALSE(lobrel->AutomaticSBTImage->isVisible());
}

} // namespace
