import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels
import Pneumora.Users.Panels

// The login to the portal: e-mail and password (masked), the licence agreement and the privacy policy
// to agree to, remember me, and the buttons to log in, create an account or close. A check box still to
// tick shows a red frame ("toggle-alert").
UIElement {
    id: document
    objectName: "LoginPanelDocument"
    anchors.fill: parent
    pickable: false

    component AgreementRow: UIElement {
        id: row
        property alias toggleName: toggle.objectName
        property alias linkName: link.name
        property alias linkText: link.text
        width: parent.width
        height: Style.touchTarget
        Rectangle {
            anchors.fill: parent
            radius: Style.radius
            color: "transparent"
            border.width: Style.px(3)
            border.color: row.classes.includes("toggle-alert") ? Style.alarmHigh : "transparent"
        }
        UIToggle {
            id: toggle
            x: Style.px(12)
            anchors.verticalCenter: parent.verticalCenter
            text: "I agree to the"
        }
        PneumoraButton {
            id: link
            anchors.right: parent.right
            anchors.rightMargin: Style.px(12)
            anchors.verticalCenter: parent.verticalCenter
            width: Style.px(460)
            showIcon: false
        }
    }

    LoginPanelElement {
        id: panel
        objectName: "LoginPanel"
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
            width: Math.min(parent.width - 2 * Style.px(40), Style.px(1280))
            height: card.implicitHeight
            radius: Style.radius * 1.5
            color: Style.surface
            border.width: Style.px(2)
            border.color: Style.raised

            Column {
                id: card
                width: parent.width
                padding: Style.px(40)
                spacing: Style.px(20)
                readonly property real innerWidth: width - 2 * padding

                Item {
                    width: card.innerWidth
                    height: Style.touchTarget
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Log in"
                        color: Style.text
                        font.family: Style.fontFamily
                        font.pixelSize: Style.fontTitle
                        font.weight: Font.DemiBold
                    }
                    PneumoraButton {
                        name: "ButtonCloseLogin"
                        anchors.right: parent.right
                        width: Style.touchTarget
                        text: "\u2715"
                        showIcon: false
                    }
                }
                Text {
                    width: card.innerWidth
                    text: "E-mail"
                    color: Style.muted
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontSmall
                }
                PneumoraTextField { name: "TextFieldEmail"; width: card.innerWidth }
                Text {
                    width: card.innerWidth
                    text: "Password"
                    color: Style.muted
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontSmall
                }
                PneumoraTextField { name: "TextFieldPassword"; width: card.innerWidth; isPasswordField: true }
                AgreementRow {
                    width: card.innerWidth
                    toggleName: "ToggleEula"
                    linkName: "ButtonEula"
                    linkText: "Licence agreement"
                }
                AgreementRow {
                    width: card.innerWidth
                    toggleName: "TogglePrivacy"
                    linkName: "ButtonPrivacy"
                    linkText: "Privacy policy"
                }
                UIToggle { objectName: "ToggleRememberMe"; text: "Remember me" }
                Text {
                    objectName: "LabelRememberUnavailable"
                    width: card.innerWidth
                    visible: false
                    text: "This computer has no credential store: the password is not remembered."
                    wrapMode: Text.WordWrap
                    color: Style.alarmMedium
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontSmall
                }
                Row {
                    spacing: Style.spacing
                    PneumoraButton { name: "ButtonCreateAccount"; width: Style.px(460); text: "Create account"; showIcon: false }
                    PneumoraButton { name: "ButtonLogin"; width: card.innerWidth - Style.px(460) - Style.spacing; text: "Log in"; showIcon: false }
                }
            }
        }
    }
}
