import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Events
import Pneumora.Framework.Panels

// The info panel of the simulator: what the application is and how to reach the makers. Opened by
// OPEN_INFO_PANEL (the side menu's info button), closed by its own button or the dimmed area around it.
UIElement {
    id: document
    objectName: "InfoDocument"
    anchors.fill: parent

    InfoPanel {
        objectName: "InfoPanel"
        anchors.fill: parent
        opacity: fade.value

        PanelFade { id: fade }
        PanelSlide { id: slide }

        UIElement {
            name: "ButtonInfoBackground"
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Style.background; opacity: 0.78 }
        }

        Rectangle {
            width: Style.px(1200)
            height: column.implicitHeight
            anchors.centerIn: parent
            anchors.verticalCenterOffset: slide.value !== undefined ? slide.value : 0
            radius: Style.radius * 1.5
            color: Style.surface
            border.width: Style.px(2)
            border.color: Style.raised

            Column {
                id: column
                width: parent.width
                padding: Style.px(56)
                spacing: Style.px(32)

                Text {
                    objectName: "LabelInfoTitle"
                    text: "About Pneumora"
                    color: Style.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontTitle
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "LabelInfoText"
                    width: parent.width - 2 * parent.padding
                    wrapMode: Text.WordWrap
                    lineHeight: 1.2
                    text: "Pneumora is a training simulator of an intensive-care ventilator. The patient is simulated: never use it to treat a real patient."
                    color: Style.muted
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontBody
                }
                PneumoraButton {
                    objectName: "ButtonInfoClose"
                    width: parent.width - 2 * parent.padding
                    text: "Close"
                    showIcon: false
                }
            }
        }
    }

    InfoPanelManager {
        objectName: "InfoPanelManager"
        uiDocument: document
        localizationType: PanelLocalization.Dynamic
        buttonActions: [
            UIButtonAction { buttonName: "ButtonInfoClose"; uiEventType: UIEvents.CLOSE_INFO_PANEL },
            UIButtonAction { buttonName: "ButtonInfoBackground"; uiEventType: UIEvents.CLOSE_INFO_PANEL }
        ]
    }
}
