/*
 * Checks the small controls that decide whether a button can be pressed, which sprite an icon
 * shows and how an outline turns. The button tests load QML, click or raise an event, and read
 * isInteractable, where a button that cannot be pressed is the chosen or disabled one. The button
 * group tests call Step before they look, since the groups settle their selection there. The icon
 * and the outline are built directly, without a scene.
 */
#include "ButtonWidget.h"
#include "ControlsScene.h"
#include "ToggleWidget.h"
#include "mdlCircleButtonOutlineControler.h"
#include "mdlFlowPatternIcon.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace pneumora;
using pneumora::testing::ControlsScene;
using T = mdlVentilatorParameterType;

namespace {

class SmallControlsTest : public ::testing::Test {
protected:
    platform::ButtonWidget* Button(const char* name) const { return run.Find<platform::ButtonWidget>(name); }
    ControlsScene run;
};

// The chosen button is the one that cannot be pressed: A at first, then C after its click, which
// frees A. D and E start out disabled in the QML, so the second group has to enable them itself.
TEST_F(SmallControlsTest, AButtonGroupKeepsItsSelectionUnpressable) {
    run.Load(R"(
import QtQuick
import Pneumora.Platform.Ui
import Pneumora.Screen.Controls
Item {
    Item { ButtonGroup { buttons: [a, b, c] } }
    Item { ButtonGroup { selectFirstButtonOnEnable: false; buttons: [d, e] } }
    ButtonWidget { id: a; objectName: "A" }
    ButtonWidget { id: b; objectName: "B" }
    ButtonWidget { id: c; objectName: "C" }
    ButtonWidget { id: d; objectName: "D"; interactable: false }
    ButtonWidget { id: e; objectName: "E"; interactable: false }
}
)");
    run.Step();
    EXPECT_FALSE(Button("A")->isInteractable());
    EXPECT_TRUE(Button("B")->isInteractable());
    EXPECT_TRUE(Button("D")->isInteractable()) << "without a first selection every button can be pressed";
    EXPECT_TRUE(Button("E")->isInteractable());
    Button("C")->click();
    run.Step();
    EXPECT_TRUE(Button("A")->isInteractable());
    EXPECT_FALSE(Button("C")->isInteractable());
}

// B is the sensor's button. While the sensor is off, a click on B leaves A chosen and B carries
// the alternative sprite. Switching the sensor on makes B the choice without another click and
// swaps the sprite.
TEST_F(SmallControlsTest, WithTheSensorOffTheSensorGroupIgnoresSelections) {
    run.Load(R"(
import QtQuick
import Pneumora.Platform.Ui
import Pneumora.Screen.Controls
Item {
    Item { SensorButtonGroup { buttons: [a, b]; spO2Button: b; spO2SensorToggle: sensor
        disabledSprite: "on"; altDisabledSprite: "off" } }
    ToggleWidget { id: sensor; objectName: "Sensor"; isOn: false }
    ButtonWidget { id: a; objectName: "A"; property var disabledSprite }
    ButtonWidget { id: b; objectName: "B"; property var disabledSprite }
}
)");
    run.Step();
    Button("B")->click();
    run.Step();
    EXPECT_TRUE(Button("B")->isInteractable());
    EXPECT_FALSE(Button("A")->isInteractable());
    EXPECT_EQ(Button("B")->property("disabledSprite").toString(), "off");
    run.Find<platform::ToggleWidget>("Sensor")->setIsOn(true);
    run.Step();
    EXPECT_FALSE(Button("B")->isInteractable());
    EXPECT_TRUE(Button("A")->isInteractable());
    EXPECT_EQ(Button("B")->property("disabledSprite").toString(), "on");
}

TEST_F(SmallControlsTest, ASettingButtonLooksChosenWhileItsValueIsSet) {
    run.facade->settings[T::PEEP] = {.value = 5.0F, .minimum = 0.0F, .maximum = 25.0F};
    run.Load(R"(
import QtQuick
import Pneumora.Platform.Ui
import Pneumora.Screen.Controls
Item {
    ButtonWidget { objectName: "Five"; VentilatorParameterButton { ventilatorParameterType: "PEEP"; targetValue: 5; disableWhenValueSet: true } }
    ButtonWidget { objectName: "Eight"; VentilatorParameterButton { ventilatorParameterType: "PEEP"; targetValue: 8; disableWhenValueSet: true } }
}
)");
    EXPECT_FALSE(Button("Five")->isInteractable());
    EXPECT_TRUE(Button("Eight")->isInteractable());
    // The click has to write 8 to the facade and refresh both buttons, as the test raises no event
    // and takes no step before it looks.
    Button("Eight")->click();
    EXPECT_FLOAT_EQ(run.facade->At(T::PEEP).value, 8.0F);
    EXPECT_TRUE(Button("Five")->isInteractable());
    EXPECT_FALSE(Button("Eight")->isInteractable());
}

TEST_F(SmallControlsTest, TheFlowPatternIconRoundsHalfToEven) {
    mdlFlowPatternIcon icon;
    QQuickItem image;
    image.setProperty("sprite", QStringLiteral("start"));
    icon.myImage = &image;
    // The rounded value is the index into these four sprites. 1.5 and 2.5 both round to 2, the
    // even neighbour. 4.0 and -1.0 fall outside 0 to 3 and show the first sprite.
    icon.mySprites = {QStringLiteral("p0"), QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3")};
    for (const auto& [value, sprite] : std::vector<std::pair<float, const char*>>{
             {1.5F, "p2"}, {2.5F, "p2"}, {0.4F, "p0"}, {4.0F, "p0"}, {-1.0F, "p0"}, {3.0F, "p3"}}) {
        icon.OnValueChanged(value);
        EXPECT_EQ(image.property("sprite").toString(), QLatin1String(sprite)) << value;
    }
}

TEST_F(SmallControlsTest, SimulatorEventsSwitchAButton) {
    run.Load(R"(
import QtQuick
import Pneumora.Platform.Ui
import Pneumora.Screen.Controls
ButtonWidget { objectName: "Start"
    Text { objectName: "Label"; text: "Start" }
    ButtonStatus { enableEventList: ["StandbySimulation"]; disableEventList: ["StartSimulation", "StandbySimulation"] } }
)");
    run.connector->OnSimulatorEvent->raise(mdlSimulatorEventType::StartSimulation);
    EXPECT_FALSE(Button("Start")->isInteractable());
    // StandbySimulation is in both lists, so the result depends on the disable list having the
    // last word. The label inside the button turns grey along with it.
    run.connector->OnSimulatorEvent->raise(mdlSimulatorEventType::StandbySimulation);
    EXPECT_FALSE(Button("Start")->isInteractable()) << "an event in both lists ends disabled";
    EXPECT_EQ(run.Find<QQuickItem>("Label")->property("color").value<QColor>(), QColor(128, 128, 128));
}

TEST_F(SmallControlsTest, TheOutlineTurnsWithinACircle) {
    mdlCircleButtonOutlineControler outline;
    outline.CircleButtonRotationMode = mdlCircleButtonOutlineControler::RotationMode::FastBackwards;
    // In one second z goes from 350 to 370, which wraps to 10.
    const QVector3D turned = outline.NextAngles({0.0F, 0.0F, 350.0F}, 1.0F);
    EXPECT_FLOAT_EQ(turned.z(), 10.0F);
    EXPECT_FLOAT_EQ(turned.y(), 0.0F);
    outline.CircleButtonRotationMode = mdlCircleButtonOutlineControler::RotationMode::SlowForward;
    // -30 is the same angle as 330, and two seconds of slow turning take it to 350. z rises in
    // both modes; the direction shows in y, which is 0 for FastBackwards and 180 for SlowForward.
    EXPECT_FLOAT_EQ(outline.NextAngles({0.0F, 0.0F, -30.0F}, 2.0F).z(), 350.0F);
    EXPECT_FLOAT_EQ(outline.NextAngles({0.0F, 0.0F, 0.0F}, 1.0F).y(), 180.0F);
}

} // namespace
