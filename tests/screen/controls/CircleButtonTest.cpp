/*
 * Exercises circle buttons together with the knob editor and its slider panel, over a table of
 * settings in place of a ventilator. A tap makes a button active and ties it to the editor; knob
 * steps then change the button and the panel, and confirm or cancel ends the edit and applies a
 * value to the facade. Tests also write into the table directly, and a button picks that up when
 * it reads again: through GetInitialValues, on being shown or through its mode listener. The
 * editor holds one button at a time, so an edit has to end before another button can open.
 */
#include "ButtonWidget.h"
#include "ControlsScene.h"
#include "EventManager.h"
#include "PopupEventMessage.h"
#include "SceneObject.h"
#include "SliderWidget.h"
#include "TriView.h"
#include "UIEventType.h"
#include "mdlButtonManager.h"
#include "mdlCircleButton.h"
#include "mdlVentilatorModeListener.h"

#include <QQuickItem>
#include <gtest/gtest.h>
#include <vector>

using namespace pneumora;
using pneumora::testing::ControlsScene;
using T = mdlVentilatorParameterType;

namespace {

// These buttons carry no adapter, so their applied values go to the facade. The object names are
// the keys by which the tests find them.
constexpr const char* screenQml = R"(
import QtQuick
import Pneumora.Screen.Controls
Item {
    HotButtonPanel { objectName: "Panel"; width: 800; height: 80 }
    CircleButton { objectName: "PEEP"; parameter: "PEEP"; width: 240; height: 200 }
    CircleButton { objectName: "Rate"; parameter: "Rate"; width: 240; height: 200 }
}
)";

class CircleButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings are in the table before the QML is loaded, because the buttons read them
        // while coming up: the dial shows "5" without a further call.
        run.facade->settings[T::PEEP] = {.value = 5.0F, .minimum = 0.0F, .maximum = 25.0F};
        run.facade->settings[T::Rate] = {.value = 12.0F, .minimum = 1.0F, .maximum = 60.0F};
        run.runScope.addInstance(uiBus);
        run.Load(screenQml);
        run.Step();
        editor = run.scenes.find<mdlButtonManager>(platform::Inactive::Include);
        slider = run.Find<platform::SliderWidget>("HotButtonSlider");
        peep = Button("PEEP");
        rate = Button("Rate");
    }
    // Gives null for an unknown name or an item without a button object, so that a test can assert
    // on it.
    mdlCircleButton* Button(const char* name) const {
        auto* item = run.Find<QQuickItem>(name);
        return item != nullptr ? item->findChild<mdlCircleButton*>() : nullptr;
    }
    // Expects a name that exists in the scene.
    QString Text(const char* name) const { return run.Find<QQuickItem>(name)->property("text").toString(); }
    // Steps apart by more than the editor's cooldown.
    void Plus() {
        run.Step(0.05);
        editor->OnKnobPlus();
    }
    void Minus() {
        run.Step(0.05);
        editor->OnKnobMinus();
    }

    // Declared before `run`, so the bus outlives the buttons that were loaded with it in scope.
    EventManager<UIEventType> uiBus;
    ControlsScene run;
    mdlButtonManager* editor = nullptr;
    platform::SliderWidget* slider = nullptr;
    mdlCircleButton* peep = nullptr;
    mdlCircleButton* rate = nullptr;
};

TEST_F(CircleButtonTest, ATapOpensTheEditorAndOtherButtonsWait) {
    ASSERT_NE(peep, nullptr);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(run.Find<QQuickItem>("PEEP")
                  ->findChild<QQuickItem*>(QStringLiteral("Value"))
                  ->property("text")
                  .toString(),
              "5");
    peep->OnMainButtonClick();
    EXPECT_TRUE(peep->IsActive);
    EXPECT_EQ(editor->CurrentCircleButton, peep);
    // The connector tells the rest of the program which setting is being edited; it goes back to
    // Invalid when the edit ends.
    EXPECT_EQ(run.connector->CircleButtonEditVentilatorParameterType, T::PEEP);
    EXPECT_TRUE(run.Find<QQuickItem>("HotButtonView")->isVisible());
    EXPECT_EQ(Text("HotButtonMin"), "0");
    EXPECT_EQ(Text("HotButtonMax"), "25");
    EXPECT_EQ(Text("HotButtonCurrent"), "5");
    EXPECT_DOUBLE_EQ(slider->minimum(), 0.0);
    EXPECT_DOUBLE_EQ(slider->maximum(), 25.0);
    EXPECT_DOUBLE_EQ(slider->value(), 5.0);
    // The table's default resolution is 1, which makes the slider move in whole numbers.
    EXPECT_TRUE(slider->wholeNumbers());

    // A tap on a second button is ignored, not queued, while the first one is being edited.
    rate->OnMainButtonClick();
    EXPECT_FALSE(rate->IsActive);
    EXPECT_EQ(editor->CurrentCircleButton, peep);
}

TEST_F(CircleButtonTest, KnobStepsMoveTheButtonOnlyUntilConfirmed) {
    peep->OnMainButtonClick();
    Plus();
    Plus();
    EXPECT_FLOAT_EQ(peep->CurrentValue, 7.0F);
    EXPECT_EQ(Text("HotButtonCurrent"), "7");
    EXPECT_FLOAT_EQ(run.facade->At(T::PEEP).value, 5.0F) << "nothing reaches the ventilator before the apply";
    editor->OnKnobConfirm();
    EXPECT_FALSE(peep->IsActive);
    EXPECT_EQ(editor->CurrentCircleButton, nullptr);
    EXPECT_FLOAT_EQ(run.facade->At(T::PEEP).value, 7.0F);
    EXPECT_EQ(run.connector->CircleButtonEditVentilatorParameterType, T::Invalid);
    EXPECT_FALSE(run.Find<QQuickItem>("HotButtonView")->isVisible());
}

TEST_F(CircleButtonTest, CancelAppliesTheValueHeldAtActivationTwice) {
    std::vector<float> applied;
    peep->OnApplyValues.subscribe([&applied](float value) { applied.push_back(value); });
    peep->OnMainButtonClick();
    Plus();
    Plus();
    editor->OnKnobCancel();
    EXPECT_FALSE(peep->IsActive);
    // Both applies carry the 5 held at activation, not the 7 reached by the knob. Each also goes
    // out as a message, hence two entries in `sent`.
    EXPECT_EQ(applied, (std::vector<float>{5.0F, 5.0F}));
    EXPECT_FLOAT_EQ(run.facade->At(T::PEEP).value, 5.0F);
    EXPECT_EQ(run.facade->sent.size(), 2U);
}

TEST_F(CircleButtonTest, StandbyOrStartDuringAnEditPutsTheValueBack) {
    // The second round relies on the first having put the value back to 5 and released the editor.
    for (const mdlSimulatorEventType event :
         {mdlSimulatorEventType::StandbySimulation, mdlSimulatorEventType::StartSimulation}) {
        peep->OnMainButtonClick();
        Plus();
        run.connector->OnSimulatorEvent->raise(event);
        EXPECT_FALSE(peep->IsActive);
        EXPECT_EQ(editor->CurrentCircleButton, nullptr);
        EXPECT_FLOAT_EQ(peep->CurrentValue, 5.0F);
    }
    peep->OnMainButtonClick();
    run.connector->OnSimulatorEvent->raise(mdlSimulatorEventType::BreathStart);
    EXPECT_TRUE(peep->IsActive) << "other simulator events leave the edit alone";
}

TEST_F(CircleButtonTest, StepsWithinTheCooldownCountOnce) {
    peep->OnMainButtonClick();
    Plus();
    // Time since the step that counted: 0 s here and 0.01 s at the next try, both dropped. After
    // 0.01 + 0.03 = 0.04 s a step is taken again.
    editor->OnKnobPlus();
    run.Step(0.01);
    editor->OnKnobPlus();
    EXPECT_FLOAT_EQ(peep->CurrentValue, 6.0F);
    run.Step(0.03);
    editor->OnKnobPlus();
    EXPECT_FLOAT_EQ(peep->CurrentValue, 7.0F);
}

TEST_F(CircleButtonTest, AStepTakesTheResolutionOnTheSideItMovesTo) {
    // 0.5 below 10, 1 from 10 on.
    run.facade->settings[T::PEEP].resolution = [](float value) { return value < 10.0F ? 0.5F : 1.0F; };
    run.facade->settings[T::PEEP].value = 10.0F;
    // The table was changed behind the button, so it has to read the 10 before the edit starts.
    peep->GetInitialValues();
    peep->OnMainButtonClick();
    // At 10 the resolution is 1, but the step goes down into the range with 0.5, so the result is
    // 9.5 and not 9. Upwards, 9.5 takes 0.5 to reach 10, and from 10 the step is 1.
    Minus();
    EXPECT_FLOAT_EQ(peep->CurrentValue, 9.5F);
    EXPECT_FALSE(slider->wholeNumbers());
    Plus();
    EXPECT_FLOAT_EQ(peep->CurrentValue, 10.0F);
    Plus();
    EXPECT_FLOAT_EQ(peep->CurrentValue, 11.0F);
    EXPECT_TRUE(slider->wholeNumbers());
}

TEST_F(CircleButtonTest, SnapsHalfToEvenWithinTheRange) {
    struct Case {
        float resolution;
        float value;
        float snapped;
    };
    const std::vector<Case> cases{
        {2.0F, 5.0F, 4.0F},   // 2.5 steps
        {2.0F, 7.0F, 8.0F},   // 3.5 steps
        {0.5F, 1.25F, 1.0F},  // 2.5 steps
        {1.0F, 24.6F, 25.0F}, // at the maximum
        {4.0F, 23.0F, 24.0F}, // 5.75 steps, within
        {4.0F, 26.5F, 25.0F}, // 28 lies above the maximum
    };
    // Snapping uses the range of the button being edited, so one has to be active first.
    peep->OnMainButtonClick();
    for (const Case& c : cases) {
        // The resolution is copied into the lambda because the lambda stays in the table after
        // this round's `c` is gone.
        run.facade->settings[T::PEEP].resolution = [r = c.resolution](float) { return r; };
        EXPECT_FLOAT_EQ(editor->SnapToResolution(c.value), c.snapped) << c.resolution << " " << c.value;
    }
    // The minimum is lowered in the table and on the button, since a minimum of 0 would hold back
    // any negative result. -2.5 then lies midway between -3 and -2 and goes to the even -2.
    run.facade->settings[T::PEEP].minimum = -10.0F;
    peep->MinValue = -10.0F;
    run.facade->settings[T::PEEP].resolution = [](float) { return 1.0F; };
    EXPECT_FLOAT_EQ(editor->SnapToResolution(-2.5F), -2.0F);
}

TEST_F(CircleButtonTest, WholeNumbersExactlyFromResolutionOne) {
    for (const auto& [resolution, whole] :
         std::vector<std::pair<float, bool>>{{0.5F, false}, {1.0F, true}, {2.0F, true}}) {
        // The resolution is passed in directly, so this needs no active button.
        editor->UpdateSliderWholeNumbers(resolution);
        EXPECT_EQ(slider->wholeNumbers(), whole) << resolution;
    }
}

TEST_F(CircleButtonTest, DynamicLimitsNarrowTheSlider) {
    run.facade->settings[T::PEEP].minimumLimit = 3.0F;
    run.facade->settings[T::PEEP].maximumLimit = 25.0F;
    // The flags are set before the tap so that the range the slider takes over at activation
    // includes the limits.
    peep->UseMinLimit = true;
    peep->UseMaxLimit = true;
    peep->OnMainButtonClick();
    EXPECT_DOUBLE_EQ(slider->minimum(), 3.0);
    EXPECT_DOUBLE_EQ(slider->maximum(), 25.0);
    EXPECT_EQ(Text("HotButtonMin"), "3");
    EXPECT_EQ(Text("HotButtonMax"), "25");
    // Two of the four steps count, 5 to 4 to 3; the others are held at the lower limit of 3,
    // although the setting's own minimum is 0.
    for (int i = 0; i < 4; ++i) {
        Minus();
    }
    EXPECT_FLOAT_EQ(peep->CurrentValue, 3.0F);
    // The limit marker shows only when the limit lies inside the range.
    auto* minMarker = peep->MinLimit;
    auto* maxMarker = peep->MaxLimit;
    EXPECT_GT(minMarker->property("scale3d").value<QVector3D>().y(), 1.0F);
    // The maximum limit equals the end of the range, 25, so its marker is scaled to nothing.
    EXPECT_EQ(maxMarker->property("scale3d").value<QVector3D>(), QVector3D());
}

TEST_F(CircleButtonTest, ASoftThresholdStopsTheEditUntilReconfirmed) {
    peep->UseMaxReconfirmValue = true;
    peep->MaxReconfirmValue = 7.0F;
    peep->OnMainButtonClick();
    // 5 goes to 6 and 7, and the last two steps are held at the threshold. Confirming at 7 and
    // opening again starts at the threshold, so the next step may pass it.
    for (int i = 0; i < 4; ++i) {
        Plus();
    }
    EXPECT_FLOAT_EQ(peep->CurrentValue, 7.0F);
    editor->OnKnobConfirm();
    peep->OnMainButtonClick();
    Plus();
    EXPECT_FLOAT_EQ(peep->CurrentValue, 8.0F) << "a value at the threshold does not arm it";
}

TEST_F(CircleButtonTest, TheRingAndNeedleFollowTheValue) {
    auto* ring = run.Find<QQuickItem>("PEEP")->findChild<QQuickItem*>(QStringLiteral("Image"));
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->isVisible());
    peep->OnMainButtonClick();
    EXPECT_TRUE(ring->isVisible());
    // 5 of 0..25 is a fifth of the range; the ring covers 66 % from 17 %.
    EXPECT_NEAR(ring->property("fillAmount").toDouble(), 0.2 * 0.66 + 0.17, 1e-6);
    // The needle turns by the negated angle that TriView gives for 20 percent.
    EXPECT_NEAR(peep->TriViewObject->rotation(), -TriView().TriValWithPercent(20.0F), 1e-4);
    editor->OnKnobConfirm();
    // Inactive, the needle shows the unclamped fraction.
    peep->MinValue = 10.0F;
    peep->UpdateUI();
    EXPECT_NEAR(peep->TriViewObject->rotation(), 0.0, 1e-6) << "a negative percent stands the needle upright";
}

TEST_F(CircleButtonTest, GhostingGreysTheTextsAndRefusesTaps) {
    peep->DisableButton();
    auto* value = run.Find<QQuickItem>("PEEP")->findChild<QQuickItem*>(QStringLiteral("Value"));
    EXPECT_EQ(value->property("color").value<QColor>(), QColor(193, 195, 194));
    auto* button = qobject_cast<platform::ButtonWidget*>(run.Find<QQuickItem>("PEEP"));
    EXPECT_FALSE(button->isInteractable());
    // Goes through the widget's click and not through OnMainButtonClick, so the interactable state
    // takes part in the check.
    button->click();
    EXPECT_FALSE(peep->IsActive);
    peep->EnableButton();
    EXPECT_EQ(value->property("color").value<QColor>(), QColor(0, 0, 0));
    // The name below the dial stays light on the dark screen.
    auto* caption = run.Find<QQuickItem>("PEEP")->findChild<QQuickItem*>(QStringLiteral("Label"));
    EXPECT_EQ(caption->property("color").value<QColor>(), QColor(0xEA, 0xF0, 0xF6));
    button->click();
    EXPECT_TRUE(peep->IsActive);
}

TEST_F(CircleButtonTest, TheTriggersWarningShowsOncePerWindowOpening) {
    run.facade->settings[T::Flow_trigger] = {.value = 2.0F, .minimum = 1.0F, .maximum = 15.0F};
    int popups = 0;
    struct Counter : QObject {
        int* count = nullptr;
        void OnPopup(PopupEventMessage& message) {
            // Other popups may use the same event, so only the triggers warning is counted.
            if (message.PopupType == PopupType::INSP_EXP_TRIGGERS_WARNING) {
                ++*count;
            }
        }
    } counter;
    counter.count = &popups;
    uiBus.Subscribe(UIEventType::OPEN_POPUP_PANEL, &counter, &Counter::OnPopup);
    // The flag belongs to the class and outlives a single test, so it is cleared to give a known
    // start.
    mdlCircleButton::SetTriggerTypeWarningShown(false);
    rate->VentilatorParameterType = T::Flow_trigger;
    rate->OnMainButtonClick();
    rate->OnMainButtonClick();
    rate->OnMainButtonClick();
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(rate->IsActive) << "activation goes on after the warning";
    // The counter is local to this test while the bus belongs to the fixture and lives longer, so
    // the subscription has to end here.
    uiBus.Unsubscribe(UIEventType::OPEN_POPUP_PANEL, &counter, &Counter::OnPopup);
}

TEST_F(CircleButtonTest, HidingAnActiveButtonCancelsItsEdit) {
    peep->OnMainButtonClick();
    Plus();
    platform::SceneObject::setActive(run.Find<QQuickItem>("PEEP"), false);
    EXPECT_FALSE(peep->IsActive);
    EXPECT_EQ(editor->CurrentCircleButton, nullptr);
    EXPECT_FLOAT_EQ(run.facade->At(T::PEEP).value, 5.0F);
    // Written while the button is hidden. Hiding has already ended the edit, so showing it reads 9
    // with no edit in the way.
    run.facade->settings[T::PEEP].value = 9.0F;
    platform::SceneObject::setActive(run.Find<QQuickItem>("PEEP"), true);
    EXPECT_FLOAT_EQ(peep->CurrentValue, 9.0F) << "showing reads the values again";
}

TEST_F(CircleButtonTest, CustomButtonsAskTheirOwnerForValues) {
    int asked = 0;
    rate->CircleButtonEventMode = CircleButtonEventMode::Custom;
    rate->OnSetDefaultValues.subscribe([&] {
        ++asked;
        // The owner supplies range and value at the tap: 0 to 10, now at 4. One knob step then
        // gives 5, and the facade's 12 plays no part.
        rate->setRange(0.0F, 10.0F, 4.0F, 0, 1.0F);
    });
    rate->OnMainButtonClick();
    EXPECT_EQ(asked, 1);
    Plus();
    editor->OnKnobConfirm();
    EXPECT_FLOAT_EQ(rate->CurrentValue, 5.0F);
    EXPECT_TRUE(run.facade->sent.empty()) << "custom buttons only raise their events";
}

TEST_F(CircleButtonTest, ItsModeListenerMakesItReadAgain) {
    auto* listener = run.Find<QQuickItem>("PEEP")->findChild<mdlVentilatorModeListener*>();
    ASSERT_NE(listener, nullptr) << "a button adds its mode listener when it has none";
    run.facade->settings[T::PEEP].value = 8.0F;
    // Raised by hand in place of a real mode change. Without it the button would go on showing the
    // 5 it read at the start.
    listener->OnVentilatorModeChangeEvent.raise(VentModeID::PCMV);
    EXPECT_FLOAT_EQ(peep->CurrentValue, 8.0F);
}

} // namespace
