import QtQuick
import Pneumora.Style
import Pneumora.Screen.Controls
import Pneumora.Platform.Ui
import Pneumora.Framework.Services

// A circle button of the ventilator screen: a light face with the value and unit, a ring around it
// that fills while the button is edited, a needle at the value's place in the range, orange markers at
// the limits and soft thresholds, and the setting's name below. Its behaviour and state are the
// component `logic`; everything drawn here binds to it.
ButtonWidget {
    id: root

    // The setting shown, by its name ("PEEP"), and where edits go ("VentilatorParameter", "Custom").
    property alias parameter: logic.ventilatorParameterType
    property alias eventMode: logic.circleButtonEventMode
    property alias uiVariant: logic.uiVariant
    property string labelText
    property string unitText
    // Or, in the screen's language, by the text id's name ("ID_PtCapPEEP").
    property string labelName
    property string unitName
    // The dial's diameter; the name sits below it.
    property real dialSize: Math.min(width, height - caption.height - Style.screenGap / 2)
    readonly property alias logic: logic

    // The main button's sprites, which the component swaps while it is active.
    readonly property var pressedSprite: logic.pressedSprite
    readonly property var selectedSprite: logic.selectedSprite

    implicitWidth: 240
    implicitHeight: 200

    onClicked: logic.OnMainButtonClick()

    CircleButtonComponent {
        id: logic
        value: valueText
        unit: unitLabel
        label: caption
        min: minText
        max: maxText
        backgroundImage: face
        borderFillImage: ring
        triView: needle
        triViewImage: needleTick
        textColor: Style.circleButtonText
        ghostedTextColor: Style.circleButtonGhosted
        triViewColor: Style.accent
        triViewActivatedColor: Style.accent
        markerActivatedColor: Style.circleButtonMarker
        triUpdateToCurrent: true
        ringStart: Style.circleRingStart
        ringSpan: Style.circleRingSpan
        minLimit: minLimitMarker
        maxLimit: maxLimitMarker
        minReconfirm: minReconfirmMarker
        maxReconfirm: maxReconfirmMarker
        minLimitImage: minLimitMarker.image
        maxLimitImage: maxLimitMarker.image
        minReconfirmImage: minReconfirmMarker.image
        maxReconfirmImage: maxReconfirmMarker.image
    }

    TranslatedLabel {
        enabled: root.labelName !== ""
        languageName: root.labelName
        targetText: caption
    }
    TranslatedLabel {
        enabled: root.unitName !== ""
        languageName: root.unitName
        targetText: unitLabel
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.click()
        onPressedChanged: root.setPressed(pressed)
    }

    Item {
        id: dial
        width: root.dialSize
        height: root.dialSize
        anchors.horizontalCenter: parent.horizontalCenter

        readonly property real ringWidth: Math.max(Style.circleRingMinWidth, width * Style.circleRingWidth)
        readonly property real ringRadius: width / 2 - ringWidth / 2

        // The track: two thirds of the circle, open at the bottom.
        DialArc {
            anchors.fill: parent
            color: Style.raised
            lineWidth: dial.ringWidth
            radius: dial.ringRadius
            startAngle: 90 + Style.circleRingStart * 360
            sweepAngle: Style.circleRingSpan * 360
        }

        // The fill ring, shown while the button is edited.
        DialArc {
            id: ring
            objectName: "Image"
            readonly property real fillAmount: logic.fillAmount
            anchors.fill: parent
            visible: logic.ringShown
            color: Style.accent
            lineWidth: dial.ringWidth
            radius: dial.ringRadius
            startAngle: 90 + Style.circleRingStart * 360
            sweepAngle: Math.max(0.5, (ring.fillAmount - Style.circleRingStart) * 360)
        }

        // The needle: a tick on the ring at the value's place.
        Item {
            id: needle
            readonly property vector3d scale3d: logic.needleScale
            anchors.fill: parent
            rotation: logic.needleAngle
            RoundedMark {
                id: needleTick
                width: dial.ringWidth * 1.4
                height: dial.ringWidth * 3
                radius: width / 2
                anchors.horizontalCenter: parent.horizontalCenter
                y: -dial.ringWidth * 0.5
                color: logic.needleColor
                enabled: !logic.ghosted
                opacity: logic.ghosted ? 0 : 1
                transform: Scale {
                    origin.x: needleTick.width / 2
                    origin.y: needleTick.height / 2
                    xScale: needle.scale3d.x
                    yScale: needle.scale3d.y
                }
            }
        }

        CircleButtonMarker {
            id: minLimitMarker
            ringWidth: dial.ringWidth
            rotation: logic.minLimitAngle
            scale3d: logic.minLimitScale
            color: logic.markerActivatedColor
            ghosted: logic.ghosted
        }
        CircleButtonMarker {
            id: maxLimitMarker
            ringWidth: dial.ringWidth
            rotation: logic.maxLimitAngle
            scale3d: logic.maxLimitScale
            color: logic.markerActivatedColor
            ghosted: logic.ghosted
        }
        CircleButtonMarker {
            id: minReconfirmMarker
            ringWidth: dial.ringWidth
            rotation: logic.minReconfirmAngle
            scale3d: logic.minReconfirmScale
            color: logic.markerActivatedColor
            ghosted: logic.ghosted
        }
        CircleButtonMarker {
            id: maxReconfirmMarker
            ringWidth: dial.ringWidth
            rotation: logic.maxReconfirmAngle
            scale3d: logic.maxReconfirmScale
            color: logic.markerActivatedColor
            ghosted: logic.ghosted
        }

        // The face; its sprite is the editor's background of this variant and state.
        Rectangle {
            id: face
            readonly property var sprite: logic.faceSprite
            width: dial.width - 4 * dial.ringWidth
            height: width
            radius: width / 2
            anchors.centerIn: parent
            color: sprite !== undefined && sprite !== null && sprite !== "" ? sprite : Style.circleButtonFace
            border.width: logic.isActive ? Math.max(3, dial.ringWidth / 2) : 0
            border.color: Style.accent
            antialiasing: true

            Text {
                id: valueText
                objectName: "Value"
                renderType: Style.screenTextRenderType
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -parent.height * 0.08
                width: parent.width * 0.86
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                font.family: Style.fontFamily
                font.pixelSize: parent.height * 0.36
                font.weight: Font.DemiBold
                text: logic.valueText
                color: logic.valueColor
            }
            Text {
                id: unitLabel
                objectName: "Unit"
                renderType: Style.screenTextRenderType
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: valueText.bottom
                anchors.topMargin: -parent.height * 0.03
                width: parent.width * 0.8
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                text: root.unitText
                textFormat: Text.StyledText
                font.family: Style.fontFamily
                font.pixelSize: Math.max(12, parent.height * 0.13)
                color: logic.ghosted ? logic.ghostedTextColor : Style.circleButtonUnit
            }
        }

        // The range's ends, shown while the button is edited.
        Text {
            id: minText
            objectName: "Min"
            renderType: Style.screenTextRenderType
            visible: logic.rangeShown
            text: logic.minText
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
            color: Style.muted
        }
        Text {
            id: maxText
            objectName: "Max"
            renderType: Style.screenTextRenderType
            visible: logic.rangeShown
            text: logic.maxText
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
            color: Style.muted
        }
    }

    Text {
        id: caption
        objectName: "Label"
        renderType: Style.screenTextRenderType
        anchors.top: dial.bottom
        anchors.topMargin: Style.screenGap / 4
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.labelText
        textFormat: Text.StyledText
        font.family: Style.fontFamily
        font.pixelSize: Style.screenFontBody
        font.weight: Font.Medium
        color: logic.ghosted ? Style.circleButtonGhosted : Style.text
    }
}
