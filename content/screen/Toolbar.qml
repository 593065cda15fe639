import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Screen.Panels

// The toolbar: on the left the openers of the screen's own windows and the freeze button, on the right
// the openers of the store-driven panels (Modes, Controls, the closed-loop target, Alarms). Every
// opener of a store-driven panel first sends "SelectModeEnterProxy", without which the store routes no
// panel; the other openers close a store-driven panel that is open and send their window's event.
Item {
    id: root
    objectName: "Toolbar"

    // The screen host, with the scene's facade, connector and language.
    property var screen

    readonly property alias modesButton: modesButton
    readonly property alias controlsButton: controlsButton
    readonly property alias targetButton: targetButton
    readonly property alias targetText: targetText
    readonly property alias alarmsButton: alarmsButton

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    // One opener of a window of the screen's own navigation.
    component WindowOpener: ScreenButton {
        property string event
        width: (leftGroup.width - 5 * Style.screenGap) / 6
        height: root.height
        onClicked: {
            Navigation.send("CloseRealOverlay")
            Navigation.send(event)
        }
    }
    // One opener of a store-driven panel.
    component PanelOpener: ScreenButton {
        raisedLook: true
        // Four openers share the room of three while the target opener shows: equal widths while every
        // text fits, otherwise each keeps its text's width and the spare room is shared, so a long word
        // ("Einstellungen") keeps its size; shrinking is the last resort.
        shrinksToFit: true
        width: rightGroup.fitsEqually ? rightGroup.equalWidth : implicitWidth + rightGroup.spare / rightGroup.shownCount
        height: root.height
        NavigationButton { event: "SelectModeEnterProxy" }
    }

    Row {
        id: leftGroup
        width: root.width * 0.62
        height: root.height
        spacing: Style.screenGap

        WindowOpener {
            objectName: "MonitoringButton"
            text: texts.current.text("ID_BtnMonitoring")
            event: "ShowMonitoring"
        }
        WindowOpener {
            objectName: "GraphicsButton"
            text: texts.current.text("ID_BtnGraphics")
            event: "ShowGraphics"
        }
        WindowOpener {
            objectName: "ToolsButton"
            text: texts.current.text("ID_BtnUtilities")
            event: "ShowTools"
        }
        WindowOpener {
            objectName: "EventsButton"
            text: texts.current.text("ID_BtnEvents")
            event: "ShowEvents"
        }
        WindowOpener {
            objectName: "SystemButton"
            text: texts.current.text("ID_BtnSystem")
            event: "ShowSystems"
        }
        FreezeButton {
            width: (leftGroup.width - 5 * Style.screenGap) / 6
            height: root.height
            screen: root.screen
        }
    }

    Row {
        id: rightGroup
        anchors.right: parent.right
        width: root.width * 0.36
        height: root.height
        spacing: Style.screenGap
        layoutDirection: Qt.RightToLeft
        // The target opener shows only in the closed-loop mode; the others share its room meanwhile.
        readonly property int shownCount: targetButton.visible ? 4 : 3
        readonly property real room: width - (shownCount - 1) * Style.screenGap
        readonly property real equalWidth: room / shownCount
        readonly property var needs: [alarmsButton.implicitWidth, controlsButton.implicitWidth, modesButton.implicitWidth,
                                      targetButton.visible ? targetButton.implicitWidth : 0]
        readonly property bool fitsEqually: Math.max(...needs) <= equalWidth
        readonly property real spare: room - needs.reduce((sum, need) => sum + need, 0)

        PanelOpener {
            id: alarmsButton
            objectName: "AlarmsButton"
            text: texts.current.text("ID_BtnAlarms")
        }
        PanelOpener {
            id: controlsButton
            objectName: "ControlsButton"
            text: texts.current.text("ID_BtnControls")
        }
        PanelOpener {
            id: modesButton
            objectName: "ModesButton"
            text: texts.current.text("ID_BtnMode")
        }
        // Only while the closed-loop mode runs; the overlay panels show and hide it.
        PanelOpener {
            id: targetButton
            objectName: "TargetButton"
            text: ""
            implicitWidth: targetText.implicitWidth + 2 * Style.screenGap

            Text {
                id: targetText
                renderType: Style.screenTextRenderType
                anchors.centerIn: parent
                text: texts.current.text("ID_Target")
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontBody
                font.weight: Font.DemiBold
            }
        }
    }
}
