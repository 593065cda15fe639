import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui

// The maneuver settings over the maneuver window: start and top pressure, end PEEP, ramp speed and
// pause, with the maneuver time they give. Closing it hands the settings to the maneuver.
Item {
    id: root
    objectName: "SpirexSettingsView"

    property var manager
    property var tr
    signal closed()

    function show() { view.show() }

    anchors.fill: parent
    SceneObject.active: false

    NavigationView {
        id: view
        name: "SpirexSettings"
        onShownChanged: if (!shown) root.closed()
    }
    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        radius: Style.screenRadius
        color: Style.surface
    }

    Text {
        renderType: Style.screenTextRenderType
        x: 2 * Style.screenGap
        y: Style.screenGap
        text: root.tr ? root.tr("ID_Settings") : ""
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontTitle
        font.weight: Font.DemiBold
    }
    Column {
        anchors.centerIn: parent
        spacing: Style.screenGap

        Repeater {
            model: [
                { setting: "Pstart", label: "ID_Pstart", unit: "ID_CurveUnitPressure" },
                { setting: "Ptop", label: "ID_Ptop", unit: "ID_CurveUnitPressure" },
                { setting: "End_PEEP", label: "ID_EndPEEP", unit: "ID_CurveUnitPressure" },
                { setting: "Ramp_speed", label: "ID_RampSpeed", unit: "", unitText: "cmH2O/s" },
                { setting: "Tpause", label: "ID_Tpause", unit: "", unitText: "s" }
            ]
            Row {
                required property var modelData
                spacing: Style.screenGap
                Text {
                    renderType: Style.screenTextRenderType
                    width: 300
                    height: Style.screenTouchTarget
                    text: root.tr(modelData.label)
                    color: Style.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.screenFontBody
                    verticalAlignment: Text.AlignVCenter
                }
                ScreenButton {
                    objectName: "Spirex" + modelData.setting + "Minus"
                    width: Style.screenTouchTarget
                    raisedLook: true
                    text: "\u2212"
                    onClicked: root.manager.stepSetting(modelData.setting, -1)
                }
                Text {
                    objectName: "Spirex" + modelData.setting + "Value"
                    renderType: Style.screenTextRenderType
                    width: 120
                    height: Style.screenTouchTarget
                    text: root.manager ? (root.manager.settingsRevision, root.manager.settingText(modelData.setting)) : ""
                    color: Style.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.screenFontTitle
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                ScreenButton {
                    objectName: "Spirex" + modelData.setting + "Plus"
                    width: Style.screenTouchTarget
                    raisedLook: true
                    text: "+"
                    onClicked: root.manager.stepSetting(modelData.setting, 1)
                }
                Text {
                    renderType: Style.screenTextRenderType
                    width: 140
                    height: Style.screenTouchTarget
                    text: modelData.unit !== "" ? root.tr(modelData.unit) : modelData.unitText
                    color: Style.muted
                    font.family: Style.fontFamily
                    font.pixelSize: Style.screenFontSmall
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        Row {
            spacing: Style.screenGap
            Text {
                renderType: Style.screenTextRenderType
                width: 300 + 2 * Style.screenTouchTarget + 120 + 3 * Style.screenGap
                height: Style.screenTouchTarget
                text: root.tr("ID_Time")
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontBody
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                objectName: "SpirexSettingsManeuverTime"
                renderType: Style.screenTextRenderType
                height: Style.screenTouchTarget
                text: root.manager ? root.manager.maneuverTimeText + " s" : ""
                color: Style.accent
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontTitle
                font.weight: Font.DemiBold
                verticalAlignment: Text.AlignVCenter
            }
        }
        ScreenButton {
            objectName: "SpirexSettingsConfirm"
            anchors.right: parent.right
            width: 240
            raisedLook: true
            text: root.tr("ID_BtnConfirm")
            onClicked: view.hide()
        }
    }
}
