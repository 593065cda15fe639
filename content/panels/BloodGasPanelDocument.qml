import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Events
import Pneumora.Framework.Panels
import Pneumora.Bedside

// The blood-gas panel, at the left beside the device: each analysis takes an arterial sample of the
// simulated patient; the list shows every sample, newest first and marked.
UIElement {
    id: document
    objectName: "BloodGasPanelDocument"
    anchors.fill: parent
    pickable: false

    BGAPanel {
        objectName: "BGAPanel"
        // Inside the screen's safe area.
        x: Style.px(440) + paddingLeft
        y: Style.px(28) + paddingTop
        width: Style.px(1080)
        height: Style.px(980)
        opacity: fade.value

        PanelFade { id: fade }

        Rectangle {
            anchors.fill: parent
            radius: Style.radius * 1.5
            color: Style.surface
            border.width: Style.px(2)
            border.color: Style.raised
        }

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: Style.px(36)
            spacing: Style.px(20)

            Text {
                objectName: "LabelBGATitle"
                text: "Blood gas"
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.fontTitle
                font.weight: Font.DemiBold
            }

            // Column heads over the list's rows.
            Row {
                x: Style.spacing
                spacing: Style.spacing
                Text { width: Style.px(220); text: "Date"; color: Style.muted; font.family: Style.fontFamily; font.pixelSize: Style.fontSmall }
                Text { width: Style.px(160); text: "Time"; color: Style.muted; font.family: Style.fontFamily; font.pixelSize: Style.fontSmall }
                Text { width: Style.px(260); text: "PaO2"; color: Style.muted; font.family: Style.fontFamily; font.pixelSize: Style.fontSmall; horizontalAlignment: Text.AlignHCenter }
                Text { width: Style.px(260); text: "PaCO2"; color: Style.muted; font.family: Style.fontFamily; font.pixelSize: Style.fontSmall; horizontalAlignment: Text.AlignHCenter }
            }

            Item {
                width: parent.width
                height: parent.height - y - footer.height - parent.spacing

                ListView {
                    id: list
                    objectName: "ListViewBGA"
                    // Given by the manager: itself, so that each row can ask to be bound.
                    property QtObject bgaManager: null
                    anchors.fill: parent
                    clip: true
                    spacing: Style.px(8)
                }
                Text {
                    anchors.centerIn: parent
                    visible: list.count === 0
                    text: "No blood gas analysed yet."
                    color: Style.muted
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontBody
                }
            }

            Row {
                id: footer
                anchors.right: parent.right
                spacing: Style.spacing
                PneumoraButton {
                    name: "ButtonBGAClose"
                    width: Style.px(380)
                    text: "Close"
                    showIcon: false
                }
                PneumoraButton {
                    name: "ButtonBGAAnalyze"
                    width: Style.px(380)
                    text: "Analyse"
                    showIcon: false
                    visualState: PneumoraButtonElement.Selected
                }
            }
        }
    }

    BGAPanelManager {
        objectName: "BGAPanelManager"
        uiDocument: document
        localizationType: PanelLocalization.Dynamic
        bgaEntryTemplate: Component { BloodGasEntry {} }
        buttonActions: [
            UIButtonAction { buttonName: "ButtonBGAAnalyze"; uiEventType: UIEvents.CLICK_BLOODGAS_ANALYZE_BUTTON },
            UIButtonAction { buttonName: "ButtonBGAClose"; uiEventType: UIEvents.CLOSE_BGA_PANEL }
        ]
    }
}
