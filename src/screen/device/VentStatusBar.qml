import QtQuick
import Pneumora.Style
import Pneumora.Screen.Device

// One bar of the vent-status graphic: a measured value's marker against the target zone between two
// limit settings, with the bounds written beside the zone.
Item {
    id: root

    property string label
    property string output
    property string lowSetting
    property string highSetting
    readonly property alias withinRange: slider.withinRange
    readonly property alias timeText: slider.timeText

    implicitWidth: 132

    Text {
        id: caption
        renderType: Style.screenTextRenderType
        width: parent.width
        height: 2 * font.pixelSize + 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignBottom
        text: root.label
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall - 2
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Item {
        id: bar
        anchors.top: caption.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 24

        readonly property real zoneLow: height * 0.2
        readonly property real zoneHigh: height * 0.8

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: Style.sliderBar
        }
        Rectangle {
            objectName: root.objectName + "Zone"
            x: 0
            width: parent.width
            y: parent.height - bar.zoneHigh
            height: bar.zoneHigh - bar.zoneLow
            radius: 6
            color: slider.withinRange ? Style.inRange : Style.accent
            opacity: 0.45
        }
        Text {
            renderType: Style.screenTextRenderType
            anchors.right: parent.left
            anchors.rightMargin: 6
            y: parent.height - bar.zoneHigh - height / 2
            text: slider.maxText
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
        }
        Text {
            renderType: Style.screenTextRenderType
            anchors.right: parent.left
            anchors.rightMargin: 6
            y: parent.height - bar.zoneLow - height / 2
            text: slider.minText
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
        }
        Rectangle {
            id: marker
            objectName: root.objectName + "Marker"
            x: -6
            width: parent.width + 12
            height: 8
            radius: 4
            color: Style.sliderMarker

            PercentSlider {
                id: slider
                modelOutput: root.output
                minParameter: root.lowSetting
                maxParameter: root.highSetting
                minPosition: bar.zoneLow
                maxPosition: bar.zoneHigh
                minY: 0
                maxY: bar.height
            }
        }
    }
}
