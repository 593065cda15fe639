import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Screen.Panels
import Pneumora.Screen.Controls
import Pneumora.Screen.Autovia
import "autovia"

// The ventilator's own screen, laid out at its native 1920 x 1080 and scaled as a whole into the space
// it is given, letterboxed on the window's background. Regions: the mode and patient at the top left,
// the alarm bar, the clock; the monitored values at the left, the curves and loops in the middle, the
// main-screen controls at the right; the toolbar below; the windows open above the middle and right.
Item {
    id: host
    objectName: "VentilatorScreen"

    // The scene's facade, the screens' connector and the ventilator screen's language, for bindings.
    property var simulator
    property var connector
    property var language
    // The simulation stands still (speed 0): the screen says so, or it would look hung.
    property bool paused: false
    // The alarm bar carries the screen's alarm list, which the clock and the alarms windows read.
    readonly property alias alarmBar: alarmBar
    // The settings synchronisation, which a window's circle buttons made after the start join.
    readonly property alias settingsSync: settingsSync

    Item {
        id: canvas
        objectName: "VentilatorCanvasRoot"
        SceneObject.tag: "VentilatorCanvasRoot"
        width: Style.screenWidth
        height: Style.screenHeight
        anchors.centerIn: parent
        scale: Math.min(host.width / width, host.height / height)
        // The holder on the device's glass scales the lent canvas again; the screen's texts follow the
        // scale the canvas is drawn at in the end.
        Binding {
            target: Style
            property: "screenDrawScale"
            value: canvas.scale * (canvas.parent ? canvas.parent.scale : 1)
        }

        readonly property int columnWidth: 300
        readonly property int topHeight: 84
        readonly property int toolbarHeight: 86
        readonly property int middleX: Style.screenMargin + columnWidth + Style.screenGap
        readonly property int rightX: width - Style.screenMargin - columnWidth
        readonly property int middleWidth: rightX - Style.screenGap - middleX
        readonly property int bodyY: Style.screenMargin + topHeight + Style.screenGap
        readonly property int toolbarY: height - Style.screenMargin - toolbarHeight
        readonly property int bodyHeight: toolbarY - Style.screenGap - bodyY

        // The store's side of the screen: the settings synchronisation (always running, and the first
        // component of the screen, so the store holds the settings before any other view reads them) and
        // the overlay panels with the toolbar's openers.
        VentilatorParametersSyncView { id: settingsSync }
        VentilatorPanelsUIManager {
            objectName: "OverlayPanels"
            modeSelectorView: windows.modesWindow.panelView
            modeControlsView: windows.modeControlsWindow.panelView
            controlsView: windows.controlsWindow.panelView
            alarmsView: windows.alarmsView
            autoviaWizardView: windows.autoviaWizardWindow.panelView
            autoviaControlsView: windows.autoviaControlsWindow.panelView
            autoviaAlarmsView: windows.autoviaAlarmsWindow.panelView
            modesButton: toolbar.modesButton
            controlsButton: toolbar.controlsButton
            targetButton: toolbar.targetButton
            targetButtonText: toolbar.targetText
            currentModeButton: header.currentModeButton
            // The toolbar's Alarms opens the limits, the alarm bar the buffer.
            alarmButtons: [
                OverlayButton { button: toolbar.alarmsButton; tabIndex: 0 },
                OverlayButton { button: alarmBar.button; tabIndex: 3 }
            ]
        }

        // The screen's background, drawn only while the canvas is lent to the device's glass. The flat
        // screen is shown only while the room is parked, so under it lies nothing but the window's own
        // clear, in the same colour, which also fills the letterbox. A software renderer pays for every
        // pixel of a fill, even of one that the tiles cover (7 ms a frame at 1080p).
        Rectangle {
            anchors.fill: parent
            visible: canvas.parent !== host
            color: Style.background
        }

        ModeHeader {
            id: header
            x: Style.screenMargin
            y: Style.screenMargin
            width: canvas.columnWidth
            height: canvas.topHeight
            screen: host
        }
        AlarmBar {
            id: alarmBar
            x: canvas.middleX
            y: Style.screenMargin
            width: canvas.middleWidth
            height: canvas.topHeight
            screen: host
        }
        ClockBox {
            x: canvas.rightX
            y: Style.screenMargin
            width: canvas.columnWidth
            height: canvas.topHeight
            screen: host
        }
        MonitorColumn {
            x: Style.screenMargin
            y: canvas.bodyY
            width: canvas.columnWidth
            height: canvas.bodyHeight
            screen: host
        }
        // The closed-loop screens' shared models, for every closed-loop view of the screen, and what the
        // store-bound buttons reach of the device screen: its value editor and Modes window.
        AutoviaComposition {}
        SceneRefManagerView {
            buttonManager: controlColumn.hotButtonEditor
            modeChanger: windows.modesWindow.modeChanger
        }

        CurveArea {
            id: curveArea
            // The page header and the horizon bars of the closed-loop screen sit above the lower curves.
            closedLoopInset: autovia.view.ventilationOverlayShown ? 64 + Style.screenGap + 92 : 0
            x: canvas.middleX
            y: canvas.bodyY
            width: canvas.middleWidth
            height: canvas.bodyHeight
            screen: host
        }
        ControlColumn {
            id: controlColumn
            x: canvas.rightX
            y: canvas.bodyY
            width: canvas.columnWidth
            height: canvas.bodyHeight
            screen: host
        }
        // The closed-loop mode's main screen: over the right column while the mode is chosen, over the
        // lower half of the curves while it ventilates.
        AutoviaScreen {
            id: autovia
            anchors.fill: parent
            screen: host
            curveArea: curveArea
            controlsRect: Qt.rect(canvas.rightX, canvas.bodyY, canvas.columnWidth, canvas.bodyHeight)
            ventilationRect: Qt.rect(canvas.middleX, canvas.bodyY + (canvas.bodyHeight + Style.screenGap) / 2,
                                     canvas.middleWidth, (canvas.bodyHeight - Style.screenGap) / 2)
        }
        Toolbar {
            id: toolbar
            x: Style.screenMargin
            y: canvas.toolbarY
            width: canvas.width - 2 * Style.screenMargin
            height: canvas.toolbarHeight
            screen: host
        }
        // The windows cover the middle and the right column; the top row and the toolbar stay in view.
        Windows {
            id: windows
            x: canvas.middleX
            y: canvas.bodyY
            width: canvas.width - Style.screenMargin - canvas.middleX
            height: canvas.bodyHeight
            screen: host
            closedLoopChosen: autovia.view.controlsOverlayShown
        }

        PanelTexts {
            id: pauseTexts
            language: host.language
        }
        // Above the windows too, at the top of the curve area.
        Rectangle {
            objectName: "PausedMark"
            visible: host.paused
            x: canvas.middleX + (canvas.middleWidth - width) / 2
            y: canvas.bodyY + Style.screenGap
            width: pausedText.implicitWidth + 6 * Style.screenGap
            height: Style.screenTouchTarget
            radius: Style.screenRadius
            color: Style.text
            Text {
                id: pausedText
                objectName: "PausedText"
                renderType: Style.screenTextRenderType
                anchors.centerIn: parent
                text: pauseTexts.current.localized("Simulation paused", "Simulation angehalten")
                color: Style.background
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontHeader
                font.weight: Font.Bold
            }
        }
    }
}
