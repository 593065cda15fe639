import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Simulator.Core
import Pneumora.Screen.Spirex
import Pneumora.Screen.Waveforms
import Pneumora.Screen.Panels

// The pressure-volume maneuver window: the graph, the recorded runs with their results, two cursors
// with their readouts, the maneuver settings and the start and stop. Opened by "ShowToolsLarge" (the
// Tools window's Spirex tab); "HideTools" and the other windows' openers close it.
Item {
    id: root
    objectName: "ToolsLargeWindowHost"

    property var screen
    readonly property var connector: screen ? screen.connector : null
    // A text of the screen by its id's name; follows a language switch.
    function tr(identifier) {
        return texts.current.text(identifier)
    }

    anchors.fill: parent

    NavigationEvent { name: "ShowToolsLarge"; show: [window] }
    Repeater {
        model: ["HideTools", "ShowTools", "ShowMonitoring", "ShowGraphics", "ShowEvents", "ShowSystems",
                "SelectModeEnterProxy"]
        Item { NavigationEvent { name: modelData; hide: [window] } }
    }

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }
    // The not-available message of the screen, shown by whoever listens for its name.
    QtObject {
        id: messages
        function showNotAvailableMessage() { Navigation.send("ShowFeatureNotAvailableMessage") }
    }

    ScreenWindow {
        id: window
        objectName: "ToolsLargeWindow"
        name: "ToolsLarge"
        title: root.tr("ID_Spirex")

        // Made at the first open, the manager with it: it readies its buttons when it starts and keeps its
        // recorded runs from then on. Its choosers open only while the window shows.
        page: Component {
            Item {
                NavigationEvent { name: "CurveType"; show: [curveTypeView] }
                NavigationEvent { name: "ConfirmPeep"; show: [confirmPeepView] }

                SpirexManager {
                    id: spirex
                    objectName: "SpirexManager"
                    connector: root.connector
                    curveDisplay: graph
                    userMessageManager: messages
                    displayViews: [window]
                    curveManager: WaveformsScreen.curveManager
                    curveType: 0
                }

                // The graph, at most 1024 pixels a side.
                Rectangle {
                    id: graphBox
                    width: Math.min(1000, parent.width - column.width - Style.screenGap)
                    height: parent.height
                    radius: Style.screenRadius
                    color: Style.curveBackground

                    SpirexCurveDisplay {
                        id: graph
                        objectName: "SpirexGraph"
                        anchors.fill: parent
                        anchors.margins: 4
                        // A curve beyond the scale stays inside the graph, off the window header and the screen.
                        clip: true
                        inflationColor: Style.spirexInflation
                        deflationColor: Style.spirexDeflation
                        differenceColor: Style.spirexDifference
                        axisColor: Style.spirexAxis
                        labelColor: Style.text
                    }
                    // The axes' texts, where the graph places them.
                    Repeater {
                        model: graph.labels
                        Text {
                            renderType: Style.screenTextRenderType
                            required property var modelData
                            x: graph.x + (modelData.align === "right" ? modelData.x - width
                                          : modelData.align === "center" ? modelData.x - width / 2 : modelData.x)
                            y: graph.y + modelData.y - height / 2
                            text: modelData.text
                            color: modelData.kind === "difference" ? Style.spirexDifference : Style.text
                            font.family: Style.fontFamily
                            font.pixelSize: Style.screenFontSmall
                        }
                    }
                }

                Column {
                    id: column
                    anchors.right: parent.right
                    width: 520
                    height: parent.height
                    spacing: Style.screenGap

                    // Browsing the runs and the reference.
                    Row {
                        id: browseRow
                        spacing: Style.screenGap
                        SpirexButton {
                            objectName: "SpirexLastButton"
                            width: Style.screenTouchTarget
                            text: "\u2039"
                            look: spirex.lastLook
                            onClicked: spirex.OnLastArrowButtonClick()
                        }
                        Text {
                            objectName: "SpirexRunNumber"
                            renderType: Style.screenTextRenderType
                            width: 120
                            height: Style.screenTouchTarget
                            text: spirex.refNumberText
                            color: Style.text
                            font.family: Style.fontFamily
                            font.pixelSize: Style.screenFontTitle
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        SpirexButton {
                            objectName: "SpirexNextButton"
                            width: Style.screenTouchTarget
                            text: "\u203A"
                            look: spirex.nextLook
                            onClicked: spirex.OnNextArrowButtonClick()
                        }
                        SpirexButton {
                            objectName: "SpirexReferenceButton"
                            width: 520 - 2 * Style.screenTouchTarget - 120 - 3 * Style.screenGap
                            text: root.tr("ID_Reference")
                            look: spirex.referenceLook
                            onClicked: spirex.OnReferenceButtonClick()
                        }
                    }
                    Text {
                        objectName: "SpirexRunDate"
                        renderType: Style.screenTextRenderType
                        width: parent.width
                        height: 30
                        text: spirex.curveDate.length === 3
                              ? spirex.curveDate[0] + "  " + spirex.curveDate[1]
                                + (spirex.refCurveDate.length === 3 ? "   \u2022 " + root.tr("ID_Reference") + " " + spirex.refCurveDate[2] : "")
                              : ""
                        color: Style.muted
                        font.family: Style.fontFamily
                        font.pixelSize: Style.screenFontSmall
                        elide: Text.ElideRight
                    }

                    // The results of the selected run.
                    Grid {
                        columns: 2
                        columnSpacing: Style.screenGap
                        rowSpacing: 6
                        Repeater {
                            model: [
                                { name: "Lip", label: "ID_LIP", unit: "ID_CurveUnitPressure", index: 0 },
                                { name: "Uip", label: "ID_UIP", unit: "ID_CurveUnitPressure", index: 1 },
                                { name: "Pdr", label: "ID_PDR", unit: "ID_CurveUnitPressure", index: 2 },
                                { name: "Vpeep", label: "ID_Vpeep", unit: "ID_CurveUnitVolume", index: 3 }
                            ]
                            Rectangle {
                                required property var modelData
                                width: 252
                                height: 48
                                radius: 8
                                color: Style.raised
                                visible: modelData.index === 3 ? spirex.vpeepShown : spirex.inflectionResultsShown
                                Text {
                                    renderType: Style.screenTextRenderType
                                    anchors.left: parent.left
                                    anchors.leftMargin: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: root.tr(modelData.label)
                                    color: Style.muted
                                    font.family: Style.fontFamily
                                    font.pixelSize: Style.screenFontSmall
                                }
                                Text {
                                    objectName: "Spirex" + modelData.name + "Text"
                                    renderType: Style.screenTextRenderType
                                    anchors.right: unit.left
                                    anchors.rightMargin: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: spirex.results[modelData.index]
                                    color: Style.text
                                    font.family: Style.fontFamily
                                    font.pixelSize: Style.screenFontBody
                                    font.weight: Font.DemiBold
                                }
                                Text {
                                    id: unit
                                    renderType: Style.screenTextRenderType
                                    anchors.right: parent.right
                                    anchors.rightMargin: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 64
                                    text: root.tr(modelData.unit)
                                    color: Style.muted
                                    font.family: Style.fontFamily
                                    font.pixelSize: 16
                                }
                            }
                        }
                    }

                    // The cursors and what they read.
                    Row {
                        spacing: Style.screenGap
                        SpirexButton {
                            objectName: "SpirexCursor1Button"
                            width: 252
                            text: root.tr("ID_Cursor1")
                            look: spirex.cursor1Look
                            onClicked: spirex.OnCursor1ButtonClick()
                        }
                        SpirexButton {
                            objectName: "SpirexCursor2Button"
                            width: 252
                            text: root.tr("ID_Cursor2")
                            look: spirex.cursor2Look
                            onClicked: spirex.OnCursor2ButtonClick()
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 2
                        Repeater {
                            model: [
                                { name: "Pressure", label: spirex.horizontalCaption, unit: root.tr("ID_CurveUnitPressure"), first: 0, shown: true },
                                { name: "Inflation", label: root.tr("ID_InflationLimb"), unit: spirex.limbUnit, first: 2, shown: true },
                                { name: "Deflation", label: root.tr("ID_DeflationLimb"), unit: spirex.limbUnit, first: 4, shown: true },
                                { name: "Difference", label: root.tr("ID_deltaV"), unit: root.tr("ID_CurveUnitVolume"), first: 6, shown: spirex.dvValuesShown },
                                { name: "Compliance", label: root.tr("ID_ComplianceCursors"), unit: "ml/" + root.tr("ID_CurveUnitPressure"), first: 8, shown: spirex.compliancesShown }
                            ]
                            Item {
                                required property var modelData
                                width: parent.width
                                height: 34
                                visible: modelData.shown
                                Text {
                                    renderType: Style.screenTextRenderType
                                    width: 200
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.label
                                    color: Style.muted
                                    font.family: Style.fontFamily
                                    font.pixelSize: Style.screenFontSmall
                                    elide: Text.ElideRight
                                }
                                Repeater {
                                    model: 2
                                    Text {
                                        renderType: Style.screenTextRenderType
                                        required property int index
                                        objectName: "SpirexReadout" + modelData.name + (index + 1)
                                        x: 200 + index * 100
                                        width: 92
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: spirex.readouts[modelData.first + index]
                                        color: Style.text
                                        font.family: Style.fontFamily
                                        font.pixelSize: Style.screenFontBody
                                        horizontalAlignment: Text.AlignRight
                                    }
                                }
                                Text {
                                    renderType: Style.screenTextRenderType
                                    x: 410
                                    width: 110
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.unit
                                    color: Style.muted
                                    font.family: Style.fontFamily
                                    font.pixelSize: 16
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }

                // Settings and the plotted curves, then start and stop, at the bottom of the column.
                Column {
                    id: actionRow
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: column.width
                    spacing: Style.screenGap
                    Row {
                        spacing: Style.screenGap
                        SpirexButton {
                            objectName: "SpirexSettingsButton"
                            width: 208
                            text: root.tr("ID_Settings")
                            look: spirex.settingsLook
                            onClicked: {
                                spirex.ShowSettingsClickBlocker(true)
                                spirex.ShowStartStopClickBlocker(true)
                                settingsView.show()
                            }
                        }
                        // Names the plotted pair; a recorded run can be shown as another pair.
                        SpirexButton {
                            objectName: "SpirexCurveTypeButton"
                            width: actionRow.width - 208 - Style.screenGap
                            text: curveTypeView.pairName(spirex.curveType)
                            look: graph.displayState === 2 && spirex.selectedCursor === 0 && !spirex.busy ? 0 : 1
                            onClicked: spirex.SelectCurveType()
                        }
                    }
                    SpirexButton {
                        objectName: "SpirexManeuverButton"
                        width: actionRow.width
                        raisedLook: true
                        text: spirex.busy ? root.tr("ID_BtnCancel") : root.tr("ID_BtnStart") + "  " + spirex.maneuverTimeText + " s"
                        // Frozen curves take no live samples, so a run would have none: no start until unfrozen.
                        readonly property bool frozen: !!WaveformsScreen.curveManager && WaveformsScreen.curveManager.frozen
                        look: frozen && !spirex.busy ? 1 : spirex.maneuverLook
                        onClicked: spirex.OnManeuverButtonClick()
                    }
                }

                // While a cursor is selected only the cursors, the graph and the keys act.
                MouseArea {
                    objectName: "SpirexCursorClickBlocker"
                    visible: spirex.cursorBlockerShown
                    x: column.x
                    y: browseRow.y
                    width: column.width
                    height: browseRow.height
                }
                MouseArea {
                    visible: spirex.cursorBlockerShown
                    anchors.fill: actionRow
                }
                // While the maneuver settings are edited, neither the settings nor start and stop take a tap.
                MouseArea {
                    objectName: "SpirexSettingsClickBlocker"
                    visible: spirex.settingsBlockerShown
                    x: actionRow.x
                    y: actionRow.y
                    width: actionRow.width
                    height: actionRow.children[0].height
                }
                MouseArea {
                    objectName: "SpirexStartStopClickBlocker"
                    visible: spirex.startStopBlockerShown
                    x: actionRow.x
                    y: actionRow.y + actionRow.height - height
                    width: actionRow.width
                    height: actionRow.children[1].height
                }

                SpirexSettingsView {
                    id: settingsView
                    manager: spirex
                    tr: root.tr
                    onClosed: {
                        spirex.ShowSettingsClickBlocker(false)
                        spirex.ShowStartStopClickBlocker(false)
                        spirex.CheckPeep()
                        spirex.OnSpirexConfirmButtonClick()
                    }
                }
                SpirexCurveTypeView {
                    id: curveTypeView
                    manager: spirex
                    tr: root.tr
                }
                SpirexConfirmPeepView {
                    id: confirmPeepView
                    manager: spirex
                    tr: root.tr
                }
            }
        }
    }
}
