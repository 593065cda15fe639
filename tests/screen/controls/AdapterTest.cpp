/*
 * Checks how circle buttons with an adapter share values with the main store. SetUp fills the fake
 * facade and the store with equal settings, loads an editor panel and two buttons from QML, and
 * looks them up after one frame. Once the closed-loop mode is selected, PEEP edits land in the
 * store's PanelValues; without that selection a confirmed edit goes to the facade. The store joins
 * the run scope before the QML is loaded, because the adapters get it from there.
 */
#include "CircleButtonAdapter.h"
#include "ControlsScene.h"
#include "MainStore.h"
#include "SceneObject.h"
#include "StateActionType.h"
#include "mdlButtonManager.h"
#include "mdlCircleButton.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace pneumora;
using pneumora::testing::ControlsScene;
using T = mdlVentilatorParameterType;

namespace {

// A store-bound PEEP button and a Rate button whose setting the closed-loop mode does not stage.
class AdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.facade->settings[T::PEEP] = {.value = 5.0F, .minimum = 0.0F, .maximum = 25.0F};
        run.facade->settings[T::Rate] = {.value = 12.0F, .minimum = 1.0F, .maximum = 60.0F};
        run.runScope.addInstance(store);
        // Only PEEP is listed, so selecting the closed-loop mode creates no PanelValues entry for
        // Rate.
        store.InitializeForSimulatorScene({T::PEEP});
        VentilatorParameterMap live;
        live[T::PEEP] = {T::PEEP, 5.0F, 0.0F, 25.0F, 0, 1.0F};
        live[T::Rate] = {T::Rate, 12.0F, 1.0F, 60.0F, 0, 1.0F};
        store.Dispatch(StateActionType::SetVentilatorParameters, live);
        run.Load(R"(
import QtQuick
import Pneumora.Screen.Controls
Item {
    HotButtonPanel { id: panel; width: 800; height: 80 }
    Item { SceneRefManagerView { buttonManager: panel.editor } }
    CircleButton { objectName: "PEEP"; parameter: "PEEP"; CircleButtonAdapter {} }
    CircleButton { objectName: "Rate"; parameter: "Rate"; CircleButtonAdapter {} }
}
)");
        run.Step();
        // Inactive objects count too, so the lookup does not depend on the editor being shown.
        editor = run.scenes.find<mdlButtonManager>(platform::Inactive::Include);
        peep = run.Find<QQuickItem>("PEEP")->findChild<mdlCircleButton*>();
        rate = run.Find<QQuickItem>("Rate")->findChild<mdlCircleButton*>();
    }
    // `at` throws when the type has no staged entry, so call this only for a staged setting.
    float Staged(T type) const { return store.State()->PanelValues.at(type).Value; }
    void Plus() {
        // Knob steps that follow too closely are dropped; 0.05 s is long enough for each one to
        // count.
        run.Step(0.05);
        editor->OnKnobPlus();
    }
    void SelectClosedLoop() { store.Dispatch(StateActionType::UpdateSelectedVentMode, VentModeID::AKRL); }

    // Declared before `run` and so destroyed after it: the scenes unload while the store still
    // exists.
    MainStore store;
    ControlsScene run;
    mdlButtonManager* editor = nullptr;
    mdlCircleButton* peep = nullptr;
    mdlCircleButton* rate = nullptr;
};

TEST_F(AdapterTest, TheButtonFindsTheEditorThroughTheSceneReferences) {
    ASSERT_NE(peep, nullptr);
    EXPECT_EQ(peep->ButtonManager, editor);
}

TEST_F(AdapterTest, StagedEditsStayInTheStoreUntilTheModeIsConfirmed) {
    SelectClosedLoop();
    EXPECT_EQ(peep->CircleButtonEventMode, CircleButtonEventMode::Custom);
    EXPECT_EQ(peep->TargetVentModeID, VentModeID::AKRL);
    peep->OnMainButtonClick();
    Plus();
    Plus();
    // Each knob step is staged at once, before any confirm: 5 + 1 + 1 = 7.
    EXPECT_FLOAT_EQ(Staged(T::PEEP), 7.0F);
    editor->OnKnobConfirm();
    EXPECT_FLOAT_EQ(Staged(T::PEEP), 7.0F);
    EXPECT_FLOAT_EQ(peep->CurrentValue, 7.0F);
    EXPECT_FLOAT_EQ(run.facade->At(T::PEEP).value, 5.0F) << "nothing reaches the ventilator";
    EXPECT_TRUE(run.facade->sent.empty());

    // The second edit starts from the staged 7, not from the device's 5, so cancel has to return
    // to 7.
    peep->OnMainButtonClick();
    Plus();
    EXPECT_FLOAT_EQ(Staged(T::PEEP), 8.0F);
    editor->OnKnobCancel();
    EXPECT_FLOAT_EQ(Staged(T::PEEP), 7.0F) << "cancel restores the staged value from before the edit";
}

TEST_F(AdapterTest, InTheDeviceModeNothingIsStaged) {
    peep->OnMainButtonClick();
    Plus();
    editor->OnKnobConfirm();
    EXPECT_FLOAT_EQ(run.facade->At(T::PEEP).value, 6.0F);
    EXPECT_TRUE(store.State()->PanelValues.empty());
}

// A setting without a staged entry has no staged value: the subscription and the edits go on without
// aborting the store's dispatch.
TEST_F(AdapterTest, ASettingWithoutAStagedEntryIsLeftAlone) {
    SelectClosedLoop();
    ASSERT_EQ(store.State()->PanelValues.count(T::Rate), 0U);
    EXPECT_FLOAT_EQ(rate->CurrentValue, 12.0F);
    rate->OnMainButtonClick();
    Plus();
    editor->OnKnobConfirm();
    // 12 + 1 = 13 is held by the button alone, as there is no entry to stage it in.
    EXPECT_FLOAT_EQ(rate->CurrentValue, 13.0F);
    EXPECT_EQ(store.State()->PanelValues.count(T::Rate), 0U);
    // This dispatch reaches the subscription of a button without an entry; the changed event mode
    // shows that it ran to its end.
    store.Dispatch(StateActionType::UpdateButtonEventMode, CircleButtonEventMode::VentilatorParameter);
    EXPECT_EQ(rate->CircleButtonEventMode, CircleButtonEventMode::VentilatorParameter);
}

TEST_F(AdapterTest, AfterDisableNoStoreChangeReachesTheButton) {
    SelectClosedLoop();
    platform::SceneObject::setActive(run.Find<QQuickItem>("PEEP"), false);
    VentilatorParameterPanelData staged;
    staged.VentilatorParameterType = T::PEEP;
    staged.Value = 11.0F;
    // The store keeps the 11 while the button is inactive, which is where the value comes from on
    // enabling.
    store.Dispatch(StateActionType::UpdatePanelValue, staged);
    EXPECT_NE(peep->CurrentValue, 11.0F);
    platform::SceneObject::setActive(run.Find<QQuickItem>("PEEP"), true);
    EXPECT_FLOAT_EQ(peep->CurrentValue, 11.0F) << "enabling again seeds the staged value";
}

} // namespace
