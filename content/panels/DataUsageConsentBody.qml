import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels

// The body of the data-usage consent: why, and the two documents it rests on.
DataUsageConsentPopupContent {
    width: parent ? parent.width : 0
    implicitHeight: column.implicitHeight + Style.spacing
    privacyPolicyUrl: "https://www.pneumora.com/privacy"
    eulaUrl: "https://www.pneumora.com/eula"

    Column {
        id: column
        x: Style.px(56)
        width: parent.width - 2 * x
        spacing: Style.spacing

        Text {
            objectName: "LabelConsent"
            width: parent.width
            wrapMode: Text.WordWrap
            lineHeight: 1.2
            text: "Pneumora sends anonymous usage data so that we can improve the training. No patient or personal data leaves this device."
            color: Style.muted
            font.family: Style.fontFamily
            font.pixelSize: Style.fontBody
        }

        Row {
            spacing: Style.spacing
            PneumoraButton {
                objectName: "ButtonPrivacy"
                width: (column.width - Style.spacing) / 2
                text: "Privacy policy"
                showIcon: false
            }
            PneumoraButton {
                objectName: "ButtonEula"
                width: (column.width - Style.spacing) / 2
                text: "Licence agreement"
                showIcon: false
            }
        }
    }
}
