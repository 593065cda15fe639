import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels

// The popup document of the application, drawn above every scene: one popup whose header holds the
// title, whose content takes each kind's body and whose footer holds the kind's buttons.
UIElement {
    id: document
    objectName: "PopupDocument"
    anchors.fill: parent

    PopupPanel {
        objectName: "PopupPanel"

        Column {
            objectName: "PopupParts"
            width: parent ? parent.width : 0
            topPadding: Style.px(56)
            bottomPadding: Style.px(48)
            spacing: Style.px(36)

            UIElement {
                name: "Header"
                width: parent.width
                height: title.implicitHeight

                Text {
                    id: title
                    objectName: "Title"
                    x: Style.px(56)
                    width: parent.width - 2 * x
                    wrapMode: Text.WordWrap
                    color: Style.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontTitle
                    font.weight: Font.DemiBold
                }
            }

            UIElement {
                name: "Content"
                property real topPadding: 0
                width: parent.width
                height: topPadding + childrenRect.height
            }

            UIElement {
                name: "Footer"
                width: parent.width
                height: buttons.implicitHeight

                PneumoraButtonGroup {
                    id: buttons
                    objectName: "PopupButtons"
                    x: Style.px(56)
                    width: parent.width - 2 * x
                    value: -1
                    showButtonIcons: false
                }
            }
        }
    }

    PopupPanelManager {
        objectName: "PopupPanelManager"
        uiDocument: document
        localizationType: PanelLocalization.Dynamic
        popupSettings: PopupSettingsData {}
    }
}
