import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Screen.Waveforms

// The curves, loops and graphics in the chosen layout. Four layouts of panel slots, the second shown
// at start; the third is the closed-loop layout. Wide slots show waveforms only; square slots two
// curves, a loop or a graphic. The managers sample the simulation, run the slot menu and the layouts,
// and hold the freeze cursor; the windows and the toolbar find them through WaveformsScreen.
Item {
    id: root
    objectName: "CurveArea"

    // The screen host, with the scene's facade, connector and language.
    property var screen
    readonly property var connector: screen ? screen.connector : null
    // The graphics by kind (0 lung, 1 ventilation status, 2 closed-loop graph, 3 monitoring, 4 weaning).
    property var graphicsTemplates: WaveformsScreen.graphicsTemplates

    readonly property int gap: Style.screenGap
    readonly property real halfWidth: (width - gap) / 2
    readonly property real thirdHeight: (height - 2 * gap) / 3
    readonly property real halfHeight: (height - gap) / 2
    // The closed-loop screen's pages lie over the lower half of the closed-loop layout, its horizon bars
    // above the CO2 and pulse curves: they take this much of the lower slots' height.
    property real closedLoopInset: 0
    readonly property alias layoutManager: layouts
    readonly property alias closedLoopMainSlot: closedLoopMain.container
    readonly property alias closedLoopLobrelSlot: closedLoopLobrel.container
    readonly property alias closedLoopPCO2Slot: closedLoopPCO2.container
    readonly property alias closedLoopPlethysSlot: closedLoopPlethys.container

    CurveManager {
        id: curves
        objectName: "CurveManager"
        connector: root.connector
        definitions: "screen/CurveDefinitions.json"
        trendCursorControl: cursor
        trendBlocker: blocker
        curveTopLeft: Qt.point(64, 40)
        curveBottomRight: Qt.point(16, 6)
    }
    TrendCursorControl {
        id: cursor
        objectName: "TrendCursorControl"
    }
    PanelManager {
        id: panels
        objectName: "PanelManager"
        connector: root.connector
        layoutManager: layouts
    }
    UILayoutManager {
        id: layouts
        objectName: "UILayoutManager"
        connector: root.connector
        panelManager: panels
    }
    NavigationManager {
        id: tabs
        objectName: "NavigationManager"
    }
    // Curve names and units come from the screen's language, which may arrive after the curves.
    Connections {
        target: root.screen ? root.screen.language : null
        function onLanguageChanged() { curves.refreshTexts() }
    }
    Component.onCompleted: {
        WaveformsScreen.curveManager = curves
        WaveformsScreen.panelManager = panels
        WaveformsScreen.layoutManager = layouts
        WaveformsScreen.navigationManager = tabs
    }

    component Slot: PanelSlot {
        curveManager: curves
        panelManager: panels
        layoutManager: layouts
        connector: root.connector
        graphicsTemplates: root.graphicsTemplates
    }

    // Layout 1: three waveforms.
    Item {
        objectName: "Layout1"
        anchors.fill: parent
        SceneObject.active: layouts.activeLayout === 0
        Slot { objectName: "Layout1Slot1"; layoutIndex: 0; panelIndex: 0; panelSize: 0; curve: 0
               width: root.width; height: root.thirdHeight }
        Slot { objectName: "Layout1Slot2"; layoutIndex: 0; panelIndex: 1; panelSize: 0; curve: 3
               y: root.thirdHeight + root.gap; width: root.width; height: root.thirdHeight }
        Slot { objectName: "Layout1Slot3"; layoutIndex: 0; panelIndex: 2; panelSize: 0; curve: 4
               y: 2 * (root.thirdHeight + root.gap); width: root.width; height: root.thirdHeight }
    }
    // Layout 2: two waveforms over a loop and a graphic.
    Item {
        objectName: "Layout2"
        anchors.fill: parent
        SceneObject.active: layouts.activeLayout === 1
        Slot { objectName: "Layout2Slot1"; layoutIndex: 1; panelIndex: 0; panelSize: 0; curve: 0
               width: root.width; height: root.thirdHeight }
        Slot { objectName: "Layout2Slot2"; layoutIndex: 1; panelIndex: 1; panelSize: 0; curve: 3
               y: root.thirdHeight + root.gap; width: root.width; height: root.thirdHeight }
        Slot { objectName: "Layout2Slot3"; layoutIndex: 1; panelIndex: 2; panelSize: 1; panelType: 1; loopType: 0
               y: 2 * (root.thirdHeight + root.gap); width: root.halfWidth; height: root.thirdHeight }
        Slot { objectName: "Layout2Slot4"; layoutIndex: 1; panelIndex: 3; panelSize: 1; panelType: 2
               graphicsPanelType: 0
               x: root.halfWidth + root.gap; y: 2 * (root.thirdHeight + root.gap)
               width: root.halfWidth; height: root.thirdHeight }
    }
    // Layout 3, the closed-loop layout: pressure over flow, the weaning status, CO2 and the pulse wave.
    Item {
        objectName: "Layout3"
        anchors.fill: parent
        SceneObject.active: layouts.activeLayout === 2
        Slot { id: closedLoopMain; objectName: "Layout3Slot1"; layoutIndex: 2; panelIndex: 0; panelSize: 1; curve: 0; curve2: 3
               width: root.halfWidth; height: root.halfHeight }
        Slot { id: closedLoopLobrel; objectName: "Layout3Slot2"; layoutIndex: 2; panelIndex: 1; panelSize: 1; panelType: 2
               graphicsPanelType: 1
               x: root.halfWidth + root.gap; width: root.halfWidth; height: root.halfHeight }
        Slot { id: closedLoopPCO2; objectName: "Layout3Slot3"; layoutIndex: 2; panelIndex: 2; panelSize: 2; curve: 5
               y: root.halfHeight + root.gap + root.closedLoopInset; width: root.halfWidth
               height: root.halfHeight - root.closedLoopInset }
        Slot { id: closedLoopPlethys; objectName: "Layout3Slot4"; layoutIndex: 2; panelIndex: 3; panelSize: 2; curve: 9
               x: root.halfWidth + root.gap; y: root.halfHeight + root.gap + root.closedLoopInset
               width: root.halfWidth; height: root.halfHeight - root.closedLoopInset }
    }
    // Layout 4: a waveform over two curves and a loop.
    Item {
        objectName: "Layout4"
        anchors.fill: parent
        SceneObject.active: layouts.activeLayout === 3
        Slot { objectName: "Layout4Slot1"; layoutIndex: 3; panelIndex: 0; panelSize: 0; curve: 0
               width: root.width; height: root.thirdHeight }
        Slot { objectName: "Layout4Slot2"; layoutIndex: 3; panelIndex: 1; panelSize: 1; curve: 3; curve2: 4
               y: root.thirdHeight + root.gap; width: root.halfWidth; height: root.height - y }
        Slot { objectName: "Layout4Slot3"; layoutIndex: 3; panelIndex: 2; panelSize: 1; panelType: 1; loopType: 2
               x: root.halfWidth + root.gap; y: root.thirdHeight + root.gap
               width: root.halfWidth; height: root.height - y }
    }

    // Shown while the curves are frozen: a frame round the curves, so the frozen state is plain. It lies
    // behind the slots and takes no taps, so the cursor can still be placed on a curve.
    Rectangle {
        id: blocker
        objectName: "TrendBlocker"
        z: -1
        anchors.fill: parent
        anchors.margins: -6
        visible: false
        color: "transparent"
        radius: Style.screenRadius + 4
        border.width: 3
        border.color: Style.accent
    }
}
