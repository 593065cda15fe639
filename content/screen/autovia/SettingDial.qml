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
    labelText: texts ? texts.settingLabel(parameter, texts.revision) : parameter
    unitText: texts ? texts.settingUnit(parameter, texts.revision) : ""

    CircleButtonAdapter {}
}
