import QtQuick
import Pneumora.Style
import Pneumora.Screen.Panels

// The second page: the oxygenation and the CO2-elimination target graphs side by side, with a legend
// of their zones.
Item {
    id: root

    property var screen
    readonly property real halfWidth: (width - Style.screenGap) / 2

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    RoundedTile {
        anchors.fill: parent
    }
    CO2EliminationGraph {
        x: Style.screenGap
        y: Style.screenGap / 2
        width: root.halfWidth - 2 * Style.screenGap
        height: parent.height - legend.height - Style.screenGap
        texts: texts
    }
    OxygenationGraph {
        x: root.halfWidth + 2 * Style.screenGap
        y: Style.screenGap / 2
        width: root.halfWidth - 2 * Style.screenGap
        height: parent.height - legend.height - Style.screenGap
        texts: texts
    }
    Row {
        id: legend
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 2 * Style.screenGap
        height: 30
        LegendEntry { swatch: Style.autoviaTarget; text: texts.current.localized("target zone", "Zielbereich") }
        LegendEntry { swatch: Style.autoviaLow; text: texts.current.localized("too low", "zu niedrig") }
        LegendEntry { swatch: Style.autoviaHigh; text: texts.current.localized("too high", "zu hoch") }
        LegendEntry { swatch: Qt.rgba(0, 0, 0, 0.55); text: texts.current.localized("outside the controller's limits", "außerhalb der Reglergrenzen") }
        LegendEntry { swatch: Style.autoviaMarker; round: true; text: texts.current.localized("patient now", "Patient jetzt") }
    }

    component LegendEntry: Row {
        property color swatch
        property string text
        property bool round: false
        spacing: 6
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 18; height: 18; radius: round ? 9 : 3
            color: swatch
            border.color: Style.muted
            border.width: 1
        }
        Text {
            renderType: Style.screenTextRenderType
            anchors.verticalCenter: parent.verticalCenter
            text: parent.text
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
        }
    }
}
