import QtQuick
import QtQuick.Shapes
import Pneumora.Style
import Pneumora.Screen.Autovia

// A horizon bar: where the value stands against the target limits that apply now. The green box is the
// target; inside it the box fills the bar's middle half, outside it the box shrinks and slides away so
// the white marker stays on the bar and shows how far off the value is, and in which direction.
Item {
    id: root

    property alias resolveId: logic.resolveId
    property string title
    property string unit
    // Shown instead of the bar while the bar's controller does not use it.
    property string passiveText

    readonly property alias logic: logic

    HorizonView {
        id: logic
    }

    Text {
        id: caption
        renderType: Style.screenTextRenderType
        text: root.title
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
        elide: Text.ElideRight
        width: parent.width - unitText.width - Style.screenGap
    }
    Text {
        id: unitText
        renderType: Style.screenTextRenderType
        anchors.right: parent.right
        text: root.unit
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
    }

    Item {
        id: active
        objectName: root.objectName + "Active"
        visible: logic.active
        y: caption.height + 4
        width: parent.width
        height: parent.height - y

        Rectangle {
            id: bar
            objectName: root.objectName + "Bar"
            y: 16
            width: parent.width
            height: 22
            radius: height / 2
            color: Style.raised
            Rectangle {
                objectName: root.objectName + "Box"
                x: logic.boxLow * bar.width
                width: Math.max(2, (logic.boxHigh - logic.boxLow) * bar.width)
                height: bar.height
                radius: 4
                color: Style.autoviaTarget
                border.color: Style.autoviaTargetLine
                border.width: 2
            }
            // The marker: a white needle across the bar with a head above it.
            Item {
                objectName: root.objectName + "Marker"
                visible: logic.markerShown
                x: logic.markerX * bar.width - width / 2
                y: -12
                width: 18
                height: bar.height + 16
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 10
                    width: 4
                    height: parent.height - 10
                    radius: 2
                    color: Style.autoviaMarker
                }
                Shape {
                    width: 18; height: 12
                    ShapePath {
                        strokeWidth: 0
                        fillColor: Style.autoviaMarker
                        startX: 0; startY: 0
                        PathLine { x: 18; y: 0 }
                        PathLine { x: 9; y: 12 }
                        PathLine { x: 0; y: 0 }
                    }
                }
            }
        }
        Text {
            objectName: root.objectName + "MinText"
            renderType: Style.screenTextRenderType
            text: logic.minLimitText
            x: Math.max(0, logic.boxLow * bar.width - width / 2)
            y: bar.y + bar.height + 2
            // The value lies beyond this limit.
            color: logic.minLimitRaised ? Style.alarmMedium : Style.text
            font.weight: logic.minLimitRaised ? Font.Bold : Font.Normal
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
        }
        Text {
            objectName: root.objectName + "MaxText"
            renderType: Style.screenTextRenderType
            text: logic.maxLimitText
            x: Math.min(bar.width - width, logic.boxHigh * bar.width - width / 2)
            y: bar.y + bar.height + 2
            color: logic.maxLimitRaised ? Style.alarmMedium : Style.text
            font.weight: logic.maxLimitRaised ? Font.Bold : Font.Normal
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
        }
    }
    Text {
        objectName: root.objectName + "Passive"
        renderType: Style.screenTextRenderType
        visible: !logic.active
        y: caption.height + 12
        width: parent.width
        text: root.passiveText
        wrapMode: Text.WordWrap
        color: Style.muted
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontSmall
    }
}
