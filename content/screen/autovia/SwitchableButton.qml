import QtQuick
import QtQuick.Shapes
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Screen.Controls

// A closed-loop setting that the controller sets (automatic view: the value inside a comet ring that
// turns while the controller moves it, an arrow and a countdown to its next change) or that the
// trainee sets (manual view: a plain circle button). The store's switch setting chooses the view.
Item {
    id: root

    property string switchParameter
    property string parameter
    property string labelName
    property string unitName
    property string unitText

    readonly property real dialSize: Math.min(150, height - 56)

    SwitchableCircleButtonView {
        switchParameter: root.switchParameter
        adaptedParameter: root.parameter
    }

    Item {
        id: automatic
        objectName: root.objectName + "Auto"
        anchors.fill: parent
        // An automatic button lies on black, inside its group's frame.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: Style.screenRadius
            color: Style.autoviaFill
        }
        CircleButtonAutoView {
            content: automatic
            cometTransform: comet
            cometIncreasing: cometRising
            cometDecreasing: cometFalling
            blockedTransform: blocked
        }
        CircleButton {
            id: autoButton
            objectName: root.objectName + "AutoButton"
            anchors.fill: parent
            parameter: root.parameter
            labelName: root.labelName
            unitName: root.unitName
            unitText: root.unitText
            dialSize: root.dialSize
            CircleButtonAdapter { resolveId: "auto" }
        }
        // The comet runs on a ring just outside the dial; its head points the way the setting moves.
        Item {
            id: comet
            objectName: root.objectName + "Comet"
            width: root.dialSize + 26
            height: width
            x: (root.width - width) / 2
            y: (root.dialSize + 8 - height) / 2 + 4
            CometArc { id: cometRising; objectName: root.objectName + "CometRising"; clockwise: true }
            CometArc { id: cometFalling; objectName: root.objectName + "CometFalling"; clockwise: false; SceneObject.active: false }
        }
        Item {
            id: blocked
            SceneObject.active: false
        }
        // The direction of the controller's change and the seconds to its next step.
        Item {
            id: indicator
            objectName: root.objectName + "Indicator"
            property var sprite: "stable"
            width: 34
            height: 34
            x: root.width - width - 10
            y: 10
            Shape {
                anchors.fill: parent
                visible: indicator.sprite !== "stable"
                ShapePath {
                    strokeWidth: 0
                    fillColor: Style.autoviaAccent
                    startX: 17; startY: indicator.sprite === "increasing" ? 4 : 30
                    PathLine { x: 32; y: indicator.sprite === "increasing" ? 28 : 6 }
                    PathLine { x: 2; y: indicator.sprite === "increasing" ? 28 : 6 }
                    PathLine { x: 17; y: indicator.sprite === "increasing" ? 4 : 30 }
                }
            }
            Rectangle {
                visible: indicator.sprite === "stable"
                anchors.centerIn: parent
                width: 26; height: 5; radius: 2
                color: Style.autoviaAccent
            }
        }
        Text {
            id: increaseText
            objectName: root.objectName + "IncreaseText"
            renderType: Style.screenTextRenderType
            anchors.horizontalCenter: indicator.horizontalCenter
            anchors.top: indicator.bottom
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
        }
        Text {
            id: decreaseText
            objectName: root.objectName + "DecreaseText"
            renderType: Style.screenTextRenderType
            anchors.horizontalCenter: indicator.horizontalCenter
            anchors.top: indicator.bottom
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontSmall
        }
        AutoviaIndicatorView {
            indicatorImage: indicator
            stableSprite: "stable"
            increasingSprite: "increasing"
            decreasingSprite: "decreasing"
            increaseText: increaseText
            decreaseText: decreaseText
        }
        Text {
            objectName: root.objectName + "AutoMark"
            renderType: Style.screenTextRenderType
            x: 10
            y: 10
            text: "A"
            color: Style.autoviaAccent
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontBody
            font.weight: Font.Bold
        }
    }

    // Starts active like the automatic view, so that both are bound when the button is composed; the
    // switch setting hides one of them as soon as the button is enabled.
    Item {
        id: manual
        objectName: root.objectName + "Manual"
        anchors.fill: parent
        CircleButtonManualView { content: manual }
        CircleButton {
            objectName: root.objectName + "ManualButton"
            anchors.fill: parent
            parameter: root.parameter
            labelName: root.labelName
            unitName: root.unitName
            unitText: root.unitText
            dialSize: root.dialSize
            CircleButtonAdapter { resolveId: "manual" }
        }
    }

    // A quarter-circle tail that fades towards its end, its head on the ring's top.
    component CometArc: Shape {
        id: arc
        property bool clockwise: true
        anchors.fill: parent
        ShapePath {
            strokeColor: Style.autoviaAccent
            strokeWidth: 7
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: arc.width / 2
                centerY: arc.height / 2
                radiusX: arc.width / 2 - 4
                radiusY: arc.height / 2 - 4
                startAngle: -90
                sweepAngle: clockwise ? -70 : 70
            }
        }
        ShapePath {
            strokeColor: Qt.rgba(Style.autoviaAccent.r, Style.autoviaAccent.g, Style.autoviaAccent.b, 0.35)
            strokeWidth: 5
            fillColor: "transparent"
            PathAngleArc {
                centerX: arc.width / 2
                centerY: arc.height / 2
                radiusX: arc.width / 2 - 4
                radiusY: arc.height / 2 - 4
                startAngle: clockwise ? -160 : -20
                sweepAngle: clockwise ? -50 : 50
            }
        }
    }
}
