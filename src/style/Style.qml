pragma Singleton
import QtQuick

// Every colour, font and size of the application. Panel units scale with the window against a
// 2560 x 1440 reference, so that the screen reads the same from 1280 x 720 to 2560 x 1440.
QtObject {
    id: style

    // Set by the window: the shorter ratio of the window to the reference size.
    property real scale: 0.5

    function px(units) { return Math.round(units * style.scale) }

    readonly property color background: "#0A1018"
    readonly property color surface: "#141E2B"
    readonly property color raised: "#22324A"
    readonly property color text: "#EAF0F6"
    readonly property color muted: "#8FA1B6"
    readonly property color accent: "#2FB8C6"

    readonly property color alarmHigh: "#E5484D"
    readonly property color alarmMedium: "#F2C230"
    readonly property color alarmLow: "#2FB8C6"

    readonly property color pressureCurve: "#F2C94C"
    readonly property color flowCurve: "#5DD39E"
    readonly property color volumeCurve: "#7FB2F0"

    readonly property string fontFamily: "Inter"
    readonly property int fontSmall: px(28)
    readonly property int fontBody: px(36)
    readonly property int fontTitle: px(52)
    readonly property int fontValue: px(110)

    readonly property int radius: px(16)
    readonly property int spacing: px(20)
    // Smallest side of anything that takes a tap: about 9 mm on a 10-inch tablet.
    readonly property int touchTarget: px(112)

    // The ventilator screen is laid out at 1920 x 1080 and scaled as a whole (letterboxed), so its
    // sizes are in screen pixels and do not go through px().
    readonly property int screenWidth: 1920
    readonly property int screenHeight: 1080
    readonly property int screenMargin: 16
    readonly property int screenGap: 16
    readonly property int screenRadius: 12
    readonly property int screenFontSmall: 20
    readonly property int screenFontBody: 26
    readonly property int screenFontTitle: 34
    readonly property int screenFontHeader: 44
    readonly property int screenFontValue: 72
    // Smallest side of a control on the screen that takes a tap.
    readonly property int screenTouchTarget: 80
    readonly property color curveBackground: "#000000"
    // Set by the ventilator screen: the scale its canvas is drawn at, beside the side menu or on the
    // device's glass in the room; 1 when each of its pixels is a pixel of the window.
    property real screenDrawScale: 1
    // The screen's glyphs. Native ones cost a software renderer far less than distance fields and look
    // the same at 1:1 and beside the closed side menu's strip (about 0.94 at 1080p); drawn further down
    // (beside the open side menu, on the device's glass) their strokes thin out and their spacing turns
    // uneven, so there, as on a screen enlarged for a larger window, distance fields stay.
    readonly property int screenTextRenderType: screenDrawScale > 0.9 && screenDrawScale < 1.001
                                                ? Text.NativeRendering : Text.QtRendering


    // Maneuver tools (hold and pressure-volume maneuver): the graph's grey axes, the green inflation and
    // dark-green deflation limbs and the orange volume difference.
    readonly property color spirexAxis: "#808080"
    readonly property color spirexInflation: "#3DD67A"
    readonly property color spirexDeflation: "#1F8A4C"
    readonly property color spirexDifference: "#F59E2E"

    // Screen controls: circle buttons, the slider view and the monitored values. The button's text,
    // ghosted text and marker colours are fixed by the device.
    readonly property color circleButtonText: "#000000"
    readonly property color circleButtonGhosted: Qt.rgba(193 / 255, 195 / 255, 194 / 255, 1)
    readonly property color circleButtonMarker: Qt.rgba(1, 0.6, 0, 1)
    readonly property color circleButtonFace: "#E3EAF1"
    readonly property color circleButtonFaceActive: "#FFFFFF"
    readonly property color circleButtonFaceLimits: "#DCE4EC"
    readonly property color circleButtonUnit: "#3A4A5C"

    // Alarms: the bar, the buffer, the limit controls and the event log.
    readonly property color alarmTextOnColor: "#0A1018"
    readonly property int alarmBarFont: 34
    readonly property int alarmEntryHeight: 72
    readonly property int alarmLimitBarWidth: 28
    readonly property int alarmLimitBarHeight: 160
    readonly property int alarmLimitTileWidth: 490
    readonly property int alarmLimitTileHeight: 380
    readonly property int eventRowHeight: 48
    readonly property color alarmLimitGray: "#3A4658"
    // Waveforms: the texts of curves and loops, the slot menu and the layout chooser.
    readonly property int waveformLabel: 18
    readonly property int waveformName: 22
    readonly property int waveformHighlight: 4
    readonly property int panelMenuEntryWidth: 280
    readonly property int panelMenuKindWidth: 180
    readonly property int layoutChoiceWidth: 420
    readonly property int layoutChoiceHeight: 300

    // The trigger marks under the curves: a patient breath triggered by flow, by pressure or by Paltrix.
    readonly property color flowTrigger: Qt.rgba(248 / 255, 7 / 255, 127 / 255, 1)
    readonly property color pressureTrigger: Qt.rgba(248 / 255, 240 / 255, 24 / 255, 1)
    readonly property color paltrixTrigger: Qt.rgba(30 / 255, 100 / 255, 164 / 255, 1)
    // The circle button's ring: two thirds of the circle, starting a sixth of the way round from the
    // bottom. The button's component computes the fill on the same numbers.
    readonly property real circleRingStart: 0.17
    readonly property real circleRingSpan: 0.66
    // The ring's stroke: a twentieth of the dial, never thinner than 6 pixels.
    readonly property real circleRingWidth: 0.05
    readonly property real circleRingMinWidth: 6
    // The device's graphics and windows: the adaptive mode's target graph (blue field, green target,
    // yellow current point, red protection box), the vent-status bars and the sensor states.
    readonly property color krlField: "#1E4E8C"
    readonly property color krlCurve: "#9CC3F0"
    readonly property color krlTarget: "#3CCB7F"
    readonly property color krlCurrent: "#F2C94C"
    readonly property color krlBox: "#E5484D"
    readonly property color inRange: "#3CCB7F"
    readonly property color sliderBar: "#22324A"
    readonly property color sliderMarker: "#EAF0F6"
    // The width of the screen's side columns (monitored values, main-screen controls), as the screen
    // lays them out.
    readonly property int screenColumnWidth: 300

    // The closed-loop screens: the automatic buttons' frame, the target zone and the zones beyond it.
    readonly property color autoviaAccent: "#3D8BFF"
    readonly property color autoviaFill: "#000000"
    readonly property color autoviaTarget: "#1E7A4A"
    readonly property color autoviaTargetLine: "#3DD67A"
    readonly property color autoviaLow: "#5A2A2E"
    readonly property color autoviaVeryLow: "#7A2228"
    readonly property color autoviaHigh: "#4A3A1C"
    readonly property color autoviaMarker: "#FFFFFF"
    readonly property color autoviaBand: "#2FB8C6"
}
