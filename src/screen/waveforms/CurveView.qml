import QtQuick
import Pneumora.Style
import Pneumora.Screen.Waveforms

// One waveform with its texts: name and unit at the top left, the scale beside the value axis, the
// seconds under the time axis; frozen, the cursor's value after the name and its time at the right.
// A tap opens the choice of this curve; frozen, a press or drag puts the cursor under the pointer.
CurveDisplay {
    id: display

    // Called with this curve's place in its panel when it is tapped outside the freeze.
    signal curveTapped()

    readonly property color mutedText: Style.muted
    flowTriggerColor: Style.flowTrigger
    pressureTriggerColor: Style.pressureTrigger
    paltrixTriggerColor: Style.paltrixTrigger

    Text {
        id: nameLabel
        objectName: display.objectName + "Name"
        renderType: Style.screenTextRenderType
        x: 16
        y: 6
        text: display.cursorShown ? display.name + " : " : display.name
        color: display.color
        font.family: Style.fontFamily
        font.pixelSize: Style.waveformName
        font.weight: Font.DemiBold
    }
    Text {
        objectName: display.objectName + "CursorValue"
        renderType: Style.screenTextRenderType
        visible: display.cursorShown
        anchors.left: nameLabel.right
        anchors.baseline: nameLabel.baseline
        text: display.cursorText
        color: display.color
        font.family: Style.fontFamily
        font.pixelSize: Style.waveformName
        font.weight: Font.DemiBold
    }
    Text {
        id: unitLabel
        objectName: display.objectName + "Unit"
        renderType: Style.screenTextRenderType
        anchors.left: nameLabel.right
        anchors.leftMargin: display.cursorShown ? 90 : 14
        anchors.baseline: nameLabel.baseline
        text: display.unit
        color: display.mutedText
        font.family: Style.fontFamily
        font.pixelSize: Style.waveformLabel
    }
    Text {
        objectName: display.objectName + "Extra"
        renderType: Style.screenTextRenderType
        visible: text.length > 0
        anchors.left: unitLabel.right
        anchors.leftMargin: 24
        anchors.baseline: nameLabel.baseline
        text: display.extraText
        color: display.cursorShown ? display.color : Style.text
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
    }
    Text {
        objectName: display.objectName + "CursorTime"
        renderType: Style.screenTextRenderType
        visible: display.cursorShown
        anchors.right: parent.right
        anchors.rightMargin: display.halfSize ? 16 : 24
        anchors.baseline: nameLabel.baseline
        text: display.cursorTimeText + " s"
        color: display.color
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
    }

    // Seconds under the time axis and values beside the value axis, where the drawing places them.
    Repeater {
        model: display.labels
        Text {
            renderType: Style.screenTextRenderType
            required property var modelData
            readonly property bool onValueAxis: modelData.kind === "scale"
            objectName: display.objectName + (onValueAxis ? "Scale" : "Time") + "Label" + index
            required property int index
            text: modelData.text
            color: display.mutedText
            font.family: Style.fontFamily
            font.pixelSize: Style.waveformLabel
            x: onValueAxis ? modelData.x - width : (modelData.kind === "timeUnit" ? modelData.x - width
                                                                                   : modelData.x - width / 2)
            y: onValueAxis ? modelData.y - height / 2 : modelData.y
        }
    }

    // The eye of the third trigger kind: an outline with its pupil, in the mark's colour.
    Rectangle {
        objectName: display.objectName + "Eye"
        visible: display.eyeIconShown
        width: 18
        height: 10
        radius: 5
        x: display.eyeIconPosition.x - width / 2
        y: display.eyeIconPosition.y - height
        color: "transparent"
        border.width: 2
        border.color: Style.paltrixTrigger
        Rectangle {
            anchors.centerIn: parent
            width: 5
            height: 5
            radius: 2.5
            color: Style.paltrixTrigger
        }
    }

    MouseArea {
        objectName: display.objectName + "Touch"
        anchors.fill: parent
        enabled: display.showsCurve
        onPressed: function (mouse) {
            if (display.cursorShown)
                display.placeCursorAt(mouse.x)
        }
        onPositionChanged: function (mouse) {
            if (display.cursorShown && pressed)
                display.placeCursorAt(mouse.x)
        }
        onClicked: {
            if (!display.cursorShown)
                display.curveTapped()
        }
    }
}
