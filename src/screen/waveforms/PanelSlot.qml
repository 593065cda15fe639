import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Screen.Waveforms

// One slot of a layout: it shows what its PanelContainer built (curves, a loop or a graphic) and, while
// the panel menu works on it, a frame around the whole slot or the half being chosen.
Item {
    id: panelSlot

    property CurveManager curveManager
    property PanelManager panelManager
    property UILayoutManager layoutManager
    property var connector
    // Graphics by kind (lung, ventilation status, closed-loop graph, monitoring, weaning); a kind without
    // a template shows an empty panel that can still be changed.
    property var graphicsTemplates: []
    property int layoutIndex: 0

    property alias panelType: container.panelType
    property alias graphicsPanelType: container.graphicsPanelType
    property alias curve: container.curve
    property alias curve2: container.curve2
    property alias loopType: container.loopType
    property alias panelSize: container.panelSize
    property alias panelIndex: container.panelIndex
    readonly property alias container: container

    PanelContainer {
        id: container
        panelManager: panelSlot.panelManager
        onBuilt: {
            content.active = false
            content.active = container.builtType >= 0
        }
    }

    Loader {
        id: content
        anchors.fill: parent
        active: false
        sourceComponent: container.builtType === 3 ? curves
                       : container.builtType === 1 ? loop
                       : container.builtType === 2 ? graphic : null
    }

    Component {
        id: curves
        CurvePanel {
            objectName: panelSlot.objectName + "Curves"
            manager: panelSlot.curveManager
            slot: container
            curve1: container.builtCurve
            curve2: container.builtCurve2
            halfSize: container.panelSize !== 0
        }
    }
    Component {
        id: loop
        LoopPanel {
            objectName: panelSlot.objectName + "Loop"
            manager: panelSlot.curveManager
            connector: panelSlot.connector
            loopType: container.builtLoopType
            onTapped: container.SelectPanelContainer()
        }
    }
    Component {
        id: graphic
        Item {
            objectName: panelSlot.objectName + "Graphic"
            RoundedTile {
                anchors.fill: parent
            }
            Loader {
                anchors.fill: parent
                sourceComponent: panelSlot.graphicsTemplates && container.builtGraphics >= 0
                                 ? panelSlot.graphicsTemplates[container.builtGraphics] || null : null
            }
            MouseArea {
                anchors.fill: parent
                z: -1
                onClicked: container.SelectPanelContainer()
            }
        }
    }

    // The menu's highlight: the whole box, or its upper or lower half.
    Rectangle {
        objectName: panelSlot.objectName + "Highlight"
        readonly property bool shown: panelSlot.panelManager !== null && panelSlot.panelManager.currentPanelContainer === container
                                      && panelSlot.layoutManager !== null && panelSlot.layoutManager.highlightIndex === container.panelIndex
                                      && panelSlot.layoutManager.activeLayout === panelSlot.layoutIndex && menuOpen
        readonly property bool menuOpen: panelSlot.panelManager !== null && panelSlot.panelManager.menuOpen
        readonly property int part: panelSlot.layoutManager ? panelSlot.layoutManager.highlightSubIndex : -1
        visible: shown
        x: 0
        y: part === 1 ? parent.height / 2 : 0
        width: parent.width
        height: part === -1 ? parent.height : parent.height / 2
        color: "transparent"
        radius: Style.screenRadius
        border.width: Style.waveformHighlight
        border.color: Style.accent
    }
}
