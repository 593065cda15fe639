import QtQuick
import Pneumora.Style
import Pneumora.Screen.Controls

// A circle button of the closed-loop panels that edits its setting through the store: staged while the
// mode is being set up, live once it runs.
CircleButton {
    id: root

    property var texts
    property string namePrefix: "Wizard"

    objectName: namePrefix + parameter + "Button"
    width: 220
    height: 196
    eventMode: "Custom"
    labelText: texts ? texts.current.settingLabel(parameter) : parameter
    unitText: texts ? texts.current.settingUnit(parameter) : ""

    CircleButtonAdapter {}
}
