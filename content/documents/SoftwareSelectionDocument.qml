import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Events
import Pneumora.Framework.Panels
import Pneumora.Shell

// The software-version choice before the simulator starts: two cards over a dimmed showroom, the start
// button (usable once a card is chosen) and cancel.
UIElement {
    id: document
    objectName: "SoftwareSelectionDocument"
    anchors.fill: parent
    pickable: false

    SoftwareSelectionPanelElement {
        id: panel
        objectName: "SoftwareSelectionPanel"
        anchors.fill: parent
        opacity: fade.value
        PanelFade { id: fade }

        // The dimmed showroom takes every tap while the choice is open.
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(10 / 255, 16 / 255, 24 / 255, 0.6)
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                onWheel: (wheel) => wheel.accepted = true
            }
        }

        Rectangle {
            id: box
            anchors.centerIn: parent
            width: Style.px(1300)
            height: column.implicitHeight + 2 * Style.spacing * 2
            radius: Style.radius * 1.5
            color: Style.surface
            border.width: Style.px(2)
            border.color: Style.raised

            Column {
                id: column
                anchors.centerIn: parent
                width: parent.width - 4 * Style.spacing
                spacing: Style.spacing * 1.5

                Text {
                    text: "Choose the software version"
                    color: Style.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontTitle
                    font.weight: Font.DemiBold
                }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: "This device comes with two generations of its software. Choose the one you work with."
                    color: Style.muted
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontSmall
                }
                Row {
                    spacing: Style.spacing * 1.5
                    Repeater {
                        model: [
                            { "name": "ButtonVersionTwo", "title": "Version 2", "text": "The classic screen and modes." },
                            { "name": "ButtonVersionThree", "title": "Version 3", "text": "The current screen with the adaptive modes." }
                        ]
                        delegate: UIElement {
                            id: card
                            required property var modelData
                            objectName: modelData.name
                            width: (column.width - Style.spacing * 1.5) / 2
                            height: Style.px(300)
                            readonly property bool chosen: card.classes.includes("selected")

                            Rectangle {
                                anchors.fill: parent
                                radius: Style.radius
                                color: card.chosen ? Qt.rgba(47 / 255, 184 / 255, 198 / 255, 0.18) : Style.raised
                                border.width: Style.px(card.chosen ? 6 : 2)
                                border.color: card.chosen ? Style.accent : Style.raised
                            }
                            Column {
                                anchors.fill: parent
                                anchors.margins: Style.spacing * 1.5
                                spacing: Style.px(12)
                                Text {
                                    text: card.modelData.title
                                    color: Style.text
                                    font.family: Style.fontFamily
                                    font.pixelSize: Style.fontTitle
                                    font.weight: Font.DemiBold
                                }
                                Text {
                                    width: parent.width
                                    wrapMode: Text.WordWrap
                                    text: card.modelData.text
                                    color: Style.muted
                                    font.family: Style.fontFamily
                                    font.pixelSize: Style.fontSmall
                                }
                            }
                        }
                    }
                }
                Row {
                    anchors.right: parent.right
                    spacing: Style.spacing
                    PneumoraButton {
                        objectName: "ButtonCancel"
                        width: Style.px(320)
                        text: "Cancel"
                    }
                    PneumoraButton {
                        objectName: "ButtonStart"
                        width: Style.px(420)
                        text: "Start the simulator"
                    }
                }
            }
        }
    }

    SoftwareSelectionPanelManager {
        uiDocument: document
        buttonActions: [
            UIButtonAction { buttonName: "ButtonVersionTwo"; uiEventType: UIEvents.CLICK_SOFTWARE_VERSION_TWO_BUTTON },
            UIButtonAction { buttonName: "ButtonVersionThree"; uiEventType: UIEvents.CLICK_SOFTWARE_VERSION_THREE_BUTTON },
            UIButtonAction { buttonName: "ButtonStart"; uiEventType: UIEvents.CLICK_SOFTWARE_SELECTION_START_BUTTON },
            UIButtonAction { buttonName: "ButtonCancel"; uiEventType: UIEvents.CLOSE_SOFTWARE_SELECTION_PANEL }
        ]
    }
}
