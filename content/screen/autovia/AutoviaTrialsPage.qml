import QtQuick
import Pneumora.Style
import Pneumora.Screen.Panels
import Pneumora.Screen.Autovia

// The third page: the weaning trials run since the screen came up, one page each with its start, its
// state or outcome and the ten conditions (a check when met, an arrow the way it failed), and the
// buttons that start and stop a trial by hand.
Item {
    id: root

    property var screen

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }
    function t(en, de) { return texts.current.localized(en, de) }

    SBTHistoryView {
        id: history
        objectName: "SBTHistory"
    }
    ManualSBTButtons {
        id: sbt
        objectName: "ManualSBTButtons"
    }

    RoundedTile {
        anchors.fill: parent
    }

    // The ten conditions: name, and whether it fails by being too high (up arrow) or too low.
    readonly property var conditionRows: [
        { name: "PEEP", up: true }, { name: t("Oxygen", "Sauerstoff"), up: true }, { name: "Vt/IBW", up: false },
        { name: "Psupport", up: true }, { name: "PetCO2", up: true }, { name: "fspont", up: false },
        { name: t("Rate increase", "Frequenzanstieg"), up: true }, { name: "RSB", up: true },
        { name: "%fspont", up: false }, { name: "SpO2", up: false }
    ]

    Text {
        id: title
        renderType: Style.screenTextRenderType
        x: Style.screenGap
        y: Style.screenGap / 2
        text: root.t("Spontaneous breathing trials", "Spontanatmungsversuche")
        color: Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontBody
        font.weight: Font.DemiBold
    }

    Grid {
        id: conditions
        x: Style.screenGap
        y: title.y + title.height + Style.screenGap / 2
        columns: 2
        columnSpacing: 2 * Style.screenGap
        rowSpacing: 6
        Repeater {
            model: root.conditionRows.length
            Row {
                objectName: "SBTCondition" + index
                readonly property int state: history.conditions.length > index ? history.conditions[index] : 0
                width: 250
                spacing: 10
                Rectangle {
                    width: 30; height: 30; radius: 15
                    color: parent.state === 1 ? Style.autoviaTarget : parent.state === 2 ? Style.autoviaLow : Style.raised
                    Text {
                        renderType: Style.screenTextRenderType
                        anchors.centerIn: parent
                        text: parent.parent.state === 1 ? "\u2713"
                              : parent.parent.state === 2 ? (root.conditionRows[index].up ? "\u2191" : "\u2193") : ""
                        color: Style.text
                        font.family: Style.fontFamily
                        font.pixelSize: Style.screenFontBody
                        font.weight: Font.Bold
                    }
                }
                Text {
                    renderType: Style.screenTextRenderType
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.conditionRows[index].name
                    color: parent.state === 0 ? Style.muted : Style.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.screenFontSmall
                }
            }
        }
    }

    // The selected trial's status and the paging between trials.
    Item {
        id: lower
        objectName: "SBTStatusArea"
        visible: history.statusShown
        x: conditions.x + conditions.width + 3 * Style.screenGap
        y: conditions.y
        width: buttons.x - x - 2 * Style.screenGap
        height: parent.height - y - Style.screenGap
        Column {
            width: parent.width
            spacing: 6
            Text {
                objectName: "SBTStartedText"
                renderType: Style.screenTextRenderType
                width: parent.width
                wrapMode: Text.WordWrap
                text: (history.startedManually ? root.t("Manually started at", "Manuell gestartet um")
                                               : root.t("Started at", "Gestartet um")) + " " + history.startTime
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontSmall
            }
            Text {
                objectName: "SBTOutcomeText"
                renderType: Style.screenTextRenderType
                width: parent.width
                wrapMode: Text.WordWrap
                text: history.outcome === 0 ? root.t("Running", "Läuft")
                    : history.outcome === 1 ? root.t("Stopped after %1 min", "Beendet nach %1 min").arg(history.stopTime)
                    : history.outcome === 2 ? root.t("Manually stopped after %1 min", "Manuell beendet nach %1 min").arg(history.stopTime)
                    : root.t("Fulfilled after %1 min", "Erfüllt nach %1 min").arg(history.stopTime)
                color: history.outcome === 0 ? Style.autoviaTargetLine : Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontBody
                font.weight: Font.DemiBold
            }
        }
        Row {
            anchors.bottom: parent.bottom
            spacing: Style.screenGap / 2
            PagerButton {
                objectName: "SBTPrevButton"
                text: "\u25C0"
                onClicked: history.PrevButtonPressed()
            }
            Text {
                objectName: "SBTIndexText"
                renderType: Style.screenTextRenderType
                anchors.verticalCenter: parent.verticalCenter
                width: 64
                horizontalAlignment: Text.AlignHCenter
                text: history.indexText
                color: history.navigationEnabled ? Style.text : Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontBody
            }
            PagerButton {
                objectName: "SBTNextButton"
                text: "\u25B6"
                onClicked: history.NextButtonPressed()
            }
        }
    }
    Text {
        renderType: Style.screenTextRenderType
        visible: !history.statusShown
        x: lower.x
        y: lower.y
        width: lower.width
        wrapMode: Text.WordWrap
        text: root.t("No trial has run yet.", "Noch kein Versuch gelaufen.")
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
    }

    // Start and Stop of a trial by hand; greyed (and deaf) unless the closed loop runs, the CO2 sensor
    // is on and at least 75 % of the breaths are spontaneous.
    Column {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: Style.screenGap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Style.screenGap
        SbtButton {
            objectName: "StartSBTButton"
            text: root.t("Start SBT", "SBT starten")
            chosen: sbt.display === 1
            usable: sbt.display !== 0
            onClicked: sbt.StartSBTButtonPressed()
        }
        SbtButton {
            objectName: "StopSBTButton"
            text: root.t("Stop SBT", "SBT beenden")
            chosen: sbt.display === 2
            usable: sbt.display !== 0
            onClicked: sbt.StopSBTButtonPressed()
        }
        Text {
            renderType: Style.screenTextRenderType
            width: 220
            visible: sbt.display === 0
            wrapMode: Text.WordWrap
            text: root.t("Needs the CO2 sensor and 75 % spontaneous breaths", "Braucht CO2-Sensor und 75 % Spontanatmung")
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
        }
    }

    component PagerButton: Rectangle {
        id: pager
        property string text
        signal clicked()
        width: 64; height: 52
        radius: Style.screenRadius
        color: Style.raised
        opacity: history.navigationEnabled ? 1 : 0.4
        Text {
            renderType: Style.screenTextRenderType
            anchors.centerIn: parent
            text: pager.text
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontBody
        }
        MouseArea {
            anchors.fill: parent
            onClicked: pager.clicked()
        }
    }

    component SbtButton: Rectangle {
        id: sbtButton
        property string text
        property bool chosen
        property bool usable
        signal clicked()
        width: 220; height: Style.screenTouchTarget
        radius: Style.screenRadius
        color: !usable ? Style.surface : chosen ? Style.accent : Style.raised
        border.color: usable ? "transparent" : Style.raised
        border.width: 2
        Text {
            renderType: Style.screenTextRenderType
            anchors.centerIn: parent
            text: sbtButton.text
            color: !sbtButton.usable ? Style.muted : sbtButton.chosen ? Style.background : Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontBody
            font.weight: Font.DemiBold
        }
        // The disabled look swallows the tap: the handlers check nothing themselves.
        MouseArea {
            anchors.fill: parent
            onClicked: if (sbtButton.usable) sbtButton.clicked()
        }
    }
}
