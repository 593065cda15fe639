import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels
import Pneumora.Shell

// The busy panel while a bug report is sent: a ring that turns through three pictures, and its line.
UIElement {
    id: document
    objectName: "SendBugReportDocument"
    anchors.fill: parent
    pickable: false

    SendBugReportPanelElement {
        id: panel
        objectName: "SendBugReportPanel"
        anchors.fill: parent
        opacity: fade.value

        PanelFade { id: fade }

        Rectangle {
            anchors.fill: parent
            color: "#B0000000"
            MouseArea { anchors.fill: parent }
        }
        Rectangle {
            anchors.centerIn: parent
            width: Style.px(900)
            height: Style.px(420)
            radius: Style.radius * 1.5
            color: Style.surface
            border.width: Style.px(2)
            border.color: Style.raised

            Image {
                id: ring
                objectName: "SpriteLoading"
                anchors.horizontalCenter: parent.horizontalCenter
                y: Style.px(70)
                width: Style.px(160)
                height: width
                sourceSize: Qt.size(width, height)
                source: Qt.resolvedUrl("../pictures/sending-1.svg")
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: ring.bottom
                anchors.topMargin: Style.px(48)
                text: "Sending the report"
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.fontBody
            }
        }
    }
}
