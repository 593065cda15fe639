import QtQuick
import Pneumora.Style
import Pneumora.Screen.Waveforms

// The toolbar's freeze button: it freezes the curves for the cursor, and unfreezes them, which
// restarts them empty at the left edge. It can be tapped while a curve is shown.
Item {
    id: root
    objectName: "FreezeButton"

    property var screen
    readonly property var curves: WaveformsScreen.curveManager
    readonly property bool frozen: curves !== null && curves.frozen

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    ScreenButton {
        id: button
        objectName: "FreezeButtonControl"
        anchors.fill: parent
        text: root.frozen ? "Unfreeze" : "Freeze"
        checked: root.frozen
        interactable: root.curves !== null && root.curves.curveCounter > 0
        onClicked: {
            if (root.frozen)
                root.curves.DisableTrend()
            else
                root.curves.EnableTrend()
        }
    }
}
