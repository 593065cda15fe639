import QtQuick
import Pneumora.Style
import Pneumora.Screen.Controls
import Pneumora.Platform.Ui
import Pneumora.Platform

// The hot-button editor and its slider view: the range's minimum, the value being edited and the
// maximum around one slider. The editor stays enabled while the view comes and goes with the edit.
Item {
    id: root
    objectName: "HotButtonPanel"

    readonly property alias editor: editor

    HotButtonEditor {
        id: editor
        objectName: "HotButtonEditor"
        hotButtonSlider: slider
        hotButtonMinText: minText
        hotButtonMaxText: maxText
        hotButtonCurrentText: currentText
        hotButtonView: view
        circleButtonNormal: Style.circleButtonFace
        circleButtonActivated: Style.circleButtonFaceActive
        circleButtonLimitsNormal: Style.circleButtonFaceLimits
        circleButtonLimitsActivated: Style.circleButtonFaceActive
        circleButtonTabNormal: Style.circleButtonFace
        circleButtonTabActivated: Style.circleButtonFaceActive
        circleButtonStandbyNormal: Style.circleButtonFace
        circleButtonStandbyActivated: Style.circleButtonFaceActive
    }

    Item {
        id: viewRoot
        objectName: "HotButtonView"
        anchors.fill: parent
        SceneObject.active: false

        // Opaque: the view does not fade, and nothing shows through it.
        FramedTile {
            anchors.fill: parent
            color: Style.raised
            frameColor: Style.accent
        }

        NavigationView {
            id: view
            name: "HotButtonView"
            fades: false
        }
        // Taps on the view's background go nowhere else.
        MouseArea { anchors.fill: parent }

        Text {
            id: minText
            objectName: "HotButtonMin"
            renderType: Style.screenTextRenderType
            anchors.left: parent.left
            anchors.leftMargin: Style.screenGap * 1.5
            anchors.verticalCenter: parent.verticalCenter
            width: 110
            horizontalAlignment: Text.AlignLeft
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontBody
            color: Style.muted
        }
        HotButtonSlider {
            id: slider
            objectName: "HotButtonSlider"
            anchors.left: minText.right
            anchors.right: currentText.left
            anchors.rightMargin: Style.screenGap
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: currentText
            objectName: "HotButtonCurrent"
            renderType: Style.screenTextRenderType
            anchors.right: maxText.left
            anchors.rightMargin: Style.screenGap
            anchors.verticalCenter: parent.verticalCenter
            width: 140
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 20
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontHeader
            font.weight: Font.DemiBold
            color: Style.text
        }
        Text {
            id: maxText
            objectName: "HotButtonMax"
            renderType: Style.screenTextRenderType
            anchors.right: parent.right
            anchors.rightMargin: Style.screenGap * 1.5
            anchors.verticalCenter: parent.verticalCenter
            width: 110
            horizontalAlignment: Text.AlignRight
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontBody
            color: Style.muted
        }
    }
}
