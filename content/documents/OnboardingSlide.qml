import QtQuick
import Pneumora.Style
import Pneumora.Shell
import Pneumora.Framework.Panels

// One onboarding slide: a picture of what the step shows, its title and a short text.
SlidingPanel {
    id: slide

    // The title in English; the heading shows it in the application's language.
    property string title
    property alias text: body.text
    property url picture

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Style.touchTarget, Style.px(1500))
        spacing: Style.spacing * 1.5

        Rectangle {
            width: parent.width
            height: width * 9 / 21
            radius: Style.radius * 1.5
            color: Style.surface
            border.width: Style.px(2)
            border.color: Style.raised
            clip: true
            Image {
                anchors.fill: parent
                anchors.margins: Style.px(2)
                source: slide.picture
                fillMode: Image.PreserveAspectCrop
                smooth: true
            }
        }
        Text {
            id: heading
            text: slide.title
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.fontTitle
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            LocalizedTerm { term: slide.title }
        }
        Text {
            id: body
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.fontBody
            lineHeight: 1.25
            wrapMode: Text.WordWrap
        }
    }
}
