import QtQuick
import Pneumora.Style
import Pneumora.Screen.Waveforms

// A waveform panel: one curve, or two stacked (the first above), on black.
Rectangle {
    id: panel

    property CurveManager manager
    property var slot
    property int curve1: -1
    property int curve2: 10
    property bool halfSize: false
    property bool hideExtraLabels: false
    property bool forceShowSpontTriggers: false
    readonly property bool twoCurves: curve2 !== 10

    color: "transparent"
    clip: true

    RoundedTile {
        anchors.fill: parent
        color: Style.curveBackground
    }

    Column {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4

        CurveView {
            objectName: panel.objectName + "Curve1"
            width: parent.width
            height: panel.twoCurves ? parent.height / 2 : parent.height
            manager: panel.manager
            curve: panel.curve1
            halfSize: panel.halfSize
            hideExtraLabel: panel.hideExtraLabels
            forceShowSpontTriggers: panel.forceShowSpontTriggers
            onCurveTapped: if (panel.slot) panel.slot.OnCurveClick(0)
        }
        // The second curve exists only in a panel of two, so that it counts as a curve only then.
        Loader {
            width: parent.width
            height: parent.height / 2
            active: panel.twoCurves
            sourceComponent: CurveView {
                objectName: panel.objectName + "Curve2"
                manager: panel.manager
                curve: panel.curve2
                halfSize: panel.halfSize
                hideExtraLabel: panel.hideExtraLabels
                forceShowSpontTriggers: panel.forceShowSpontTriggers
                onCurveTapped: if (panel.slot) panel.slot.OnCurveClick(1)
            }
        }
    }
}
