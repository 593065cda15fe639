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
    // The screen's text tables have no word for these two, so the button carries its own per language.
    readonly property var labelsByLanguage: ({ "de": ["Einfrieren", "Fortsetzen"] })
    function labels() {
        const code = root.screen && root.screen.language ? root.screen.language.languageCode : ""
        return labelsByLanguage[code] || ["Freeze", "Unfreeze"]
    }

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    ScreenButton {
        id: button
        objectName: "FreezeButtonControl"
        anchors.fill: parent
        text: root.labels()[root.frozen ? 1 : 0]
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
