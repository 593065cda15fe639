import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Screen.Waveforms

// The panel menu of the slot that was tapped: its waveforms, loops or graphics. It opens beside the
// slot, so the slot's frame (or the half whose curve is being chosen) stays in view; a square slot
// that is given curves asks for the upper one, then the lower one.
Item {
    id: root
    objectName: "GraphicsWindowHost"
    anchors.fill: parent

    property var screen
    readonly property var panels: WaveformsScreen.panelManager
    readonly property var slotItem: panels && panels.currentPanelContainer ? panels.currentPanelContainer.slotItem : null
    readonly property bool slotOnRight: slotItem !== null && slotItem.x > Style.screenWidth / 4
    // The curve area's half, beside the right column.
    readonly property real halfArea: (width - 300 - Style.screenGap) / 2
    // The entries' texts in the screen's language where its tables have them (id -1: a fixed text).
    property int textRevision: 0
    function translated(languageId, fixed) {
        textRevision
        return languageId >= 0 && screen && screen.connector ? screen.connector.text(languageId) : fixed
    }
    Connections {
        target: root.screen ? root.screen.language : null
        function onLanguageChanged() { root.textRevision++ }
    }

    NavigationEvent { name: "ShowPanelWaveformsMenu"; show: [window.view] }
    NavigationEvent { name: "ShowPanelLoopsMenu"; show: [window.view] }
    NavigationEvent { name: "ShowPanelGraphicsMenu"; show: [window.view] }
    NavigationEvent { name: "ShowPanelTrendsMenu"; show: [window.view] }
    NavigationEvent { name: "ShowPanelWaveformsUpperMenu"; show: [window.view] }
    NavigationEvent { name: "ShowPanelWaveformsLowerMenu"; show: [window.view] }
    NavigationEvent { name: "CurvesSelected"; hide: [window.view] }

    Connections {
        target: window.view
        function onShownChanged() {
            if (root.panels)
                root.panels.menuOpen = window.view.shown
        }
    }

    component Entry: ScreenButton {
        raisedLook: true
        width: Style.panelMenuEntryWidth
        height: Style.screenTouchTarget
    }

    ScreenWindow {
        id: window
        objectName: "GraphicsWindow"
        name: "Graphics"
        title: root.panels === null || root.panels.targetPanelType !== 3 ? "Panel"
             : root.panels.currentPanelContainer && root.panels.currentPanelContainer.panelSize === 1
               ? (root.panels.requestCurve1 ? "Upper curve" : "Lower curve") : "Curve"
        anchors.fill: undefined
        x: root.slotOnRight ? 0 : root.halfArea + Style.screenGap
        width: root.slotOnRight ? root.halfArea : root.width - x
        height: root.height

        page: Component {
            Column {
                anchors.fill: parent
                anchors.margins: Style.screenGap
                spacing: 2 * Style.screenGap

                // The kinds of panel; a wide slot shows waveforms only.
                Row {
                    spacing: Style.screenGap
                    Repeater {
                        model: [[3, "Waveforms", 836], [1, "Loops", -1], [2, "Graphics", 68]]
                        ScreenButton {
                            required property var modelData
                            objectName: "PanelKind" + modelData[1]
                            visible: modelData[0] === 3 || (root.panels !== null && root.panels.kindButtonsShown)
                            width: Style.panelMenuKindWidth
                            text: root.translated(modelData[2], modelData[1])
                            checked: root.panels !== null && root.panels.targetPanelType === modelData[0]
                            onClicked: root.panels.SetTargetPanelType(modelData[0])
                        }
                    }
                }

                Flow {
                    objectName: "CurveEntries"
                    width: parent.width
                    spacing: Style.screenGap
                    visible: root.panels !== null && root.panels.targetPanelType === 3
                    Repeater {
                        model: [[0, "Paw", 138], [3, "Flow", 144], [4, "Volume", 148], [2, "Peso", -1], [7, "Ptp", -1],
                                [5, "PCO2", 145], [6, "FCO2", 143], [9, "Pleth", 146]]
                        Entry {
                            required property var modelData
                            objectName: "CurveEntry" + modelData[0]
                            text: root.translated(modelData[2], modelData[1])
                            interactable: root.panels !== null
                                          && (root.panels.requestCurve1, root.panels.secondCurveEntriesShown,
                                              root.panels.curveEntryInteractable(root.panels.firstCurveEntriesShown ? 1 : 2,
                                                                                 modelData[0]))
                            onClicked: root.panels.ShowCurvePanel(modelData[0])
                        }
                    }
                }
                Flow {
                    objectName: "LoopEntries"
                    width: parent.width
                    spacing: Style.screenGap
                    visible: root.panels !== null && root.panels.targetPanelType === 1
                    Repeater {
                        model: [[0, "Paw / Volume", 70], [1, "Paw / Flow", 69], [2, "Volume / Flow", 72],
                                [3, "Volume / PCO2", 73], [4, "Volume / FCO2", 71], [5, "Peso / Volume", -1],
                                [6, "Ptp / Volume", -1]]
                        Entry {
                            required property var modelData
                            objectName: "LoopEntry" + modelData[0]
                            text: root.translated(modelData[2], modelData[1])
                            onClicked: {
                                root.panels.ShowLoopPanel(modelData[0])
                                window.view.hide()
                            }
                        }
                    }
                }
                Flow {
                    objectName: "GraphicsEntries"
                    width: parent.width
                    spacing: Style.screenGap
                    visible: root.panels !== null && root.panels.targetPanelType === 2
                    Repeater {
                        model: [[0, "Dynamic lung", 142], [1, "Vent status", 147], [2, "KRL graph", 141], [3, "Monitoring", 75]]
                        Entry {
                            required property var modelData
                            objectName: "GraphicsEntry" + modelData[0]
                            visible: modelData[0] !== 2 || (root.panels !== null && root.panels.krlGraphButtonShown)
                            text: root.translated(modelData[2], modelData[1])
                            onClicked: {
                                root.panels.ShowGraphicsPanel(modelData[0])
                                window.view.hide()
                            }
                        }
                    }
                }
            }
        }
    }
}
