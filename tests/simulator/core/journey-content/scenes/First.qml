import QtQuick
import QtQuick.Layouts
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Simulator.Core
import Pneumora.Simulator.Patient

// A bench for the screens' side of the simulation in the running application: the connector of a screen
// scene opened without a simulator, and the ventilator screen's language.
Item {
    id: scene
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle { anchors.fill: parent; color: Style.background }

    SimulatorConnector { id: connector }
    LanguageManager { id: language }

    component Tile: Rectangle {
        property alias caption: captionText.text
        property alias value: valueText.text
        property string valueName
        color: Style.surface
        radius: Style.radius
        Layout.preferredWidth: Style.px(420)
        Layout.preferredHeight: Style.px(220)
        UIText {
            id: captionText
            x: Style.spacing; y: Style.spacing
            color: Style.muted
            sizeUnits: 36
        }
        UIText {
            id: valueText
            objectName: parent.valueName
            anchors.right: parent.right; anchors.bottom: parent.bottom
            anchors.margins: Style.spacing
            sizeUnits: 110
        }
    }

    ColumnLayout {
        x: Style.spacing * 2; y: Style.spacing * 2
        width: scene.width - Style.spacing * 4
        spacing: Style.spacing * 2

        RowLayout {
            spacing: Style.spacing * 2
            UIText {
                objectName: "ModeName"
                text: connector.activeModeName
                sizeUnits: 52
                bold: true
            }
            UIText { objectName: "Status"; text: connector.status; color: Style.muted; sizeUnits: 36 }
        }

        RowLayout {
            spacing: Style.spacing * 2
            Tile {
                caption: connector.text(460)
                valueName: "PeepValue"
                value: { connector.revision; return connector.parameterText("PEEP") }
            }
            Tile {
                caption: connector.text(457)
                valueName: "OxygenValue"
                value: { connector.revision; return connector.parameterText("Oxygen") }
            }
            Tile {
                caption: "Lobrel"
                valueName: "LobrelValue"
                value: { connector.revision; return connector.parameterText("Lobrel") }
            }
        }

        RowLayout {
            spacing: Style.spacing * 2
            UIButton { objectName: "SelectPCMV"; text: "PCMV"; onClicked: connector.selectMode("PCMV") }
            UIButton { objectName: "SelectTWINLO"; text: "TWINLO"; onClicked: connector.selectMode("TWINLO") }
            UIButton { objectName: "LobrelOn"; text: "Lobrel on"; onClicked: connector.setParameter("Lobrel", 1) }
            UIButton { objectName: "Hold"; text: "Hold"; onClicked: connector.beginInspiratoryHold() }
        }

        UIText { objectName: "LogText"; text: connector.lastLogText; color: Style.muted; sizeUnits: 36 }
        UIText {
            objectName: "HoldProgress"
            text: "Hold " + Math.round(connector.maneuverProgress * 100) + " %"
            sizeUnits: 36
        }
        UIText {
            objectName: "ScreenLanguage"
            text: { language.languageCode; return language.text(468) + " / " + language.text(910) }
            sizeUnits: 36
        }
    }
}
