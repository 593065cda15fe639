import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Panels
import Pneumora.Users.Panels
import "preferences"

// The preferences: ventilator profile (timing, units, the weaning trial's start values), location settings
// (languages, tips, graphics), a bug report and the user profile. A card over the dimmed scene; the tab
// row at the top, Cancel and Save (or Send on the bug report) at the bottom.
UIElement {
    id: document
    objectName: "PreferencesPanelDocument"
    anchors.fill: parent
    pickable: false

    PreferencesPanelElement {
        id: panel
        objectName: "PreferencesPanel"
        anchors.fill: parent
        opacity: fade.value

        PanelFade { id: fade }

        // The scene below takes no taps while the preferences are open.
        Rectangle {
            anchors.fill: parent
            color: "#B0000000"
            MouseArea { anchors.fill: parent }
        }

        Rectangle {
            id: card
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Style.px(40), Style.px(2480))
            height: Math.min(parent.height - 2 * Style.px(20), Style.px(1400))
            radius: Style.radius * 1.5
            color: Style.surface
            border.width: Style.px(2)
            border.color: Style.raised

            readonly property real pad: Style.px(32)
            readonly property real innerWidth: width - 2 * pad

            Text {
                id: title
                x: card.pad
                y: card.pad
                height: Style.touchTarget
                verticalAlignment: Text.AlignVCenter
                text: "Preferences"
                color: Style.text
                font.family: Style.fontFamily
                font.pixelSize: Style.fontTitle
                font.weight: Font.DemiBold
            }
            PneumoraButtonGroup {
                objectName: "TabButtonsGroup"
                name: "TabButtonsGroup"
                anchors.right: parent.right
                anchors.rightMargin: card.pad
                y: card.pad
                width: Style.px(1700)
                showButtonIcons: false
                texts: ["Ventilator profile", "Location settings", "Report bug", "User profile"]
            }

            Item {
                id: content
                x: card.pad
                y: card.pad + Style.touchTarget + Style.px(24)
                width: card.innerWidth
                height: card.height - y - Style.touchTarget - card.pad - Style.px(24)

                VentilatorProfileTab {
                    objectName: "VentilatorProfileTab"
                    anchors.fill: parent

                    Row {
                        id: units
                        width: parent.width
                        spacing: Style.px(48)
                        readonly property real groupWidth: (width - 3 * spacing) / 4

                        Column {
                            width: units.groupWidth
                            spacing: Style.px(12)
                            PreferencesLabel { width: parent.width; text: "Timing philosophy" }
                            PneumoraRadioButtonGroup {
                                objectName: "RadioButtonGroupPhilosophy"
                                name: "RadioButtonGroupPhilosophy"
                                width: parent.width
                                texts: ["I:E", "TI", "Peak flow"]
                            }
                        }
                        Column {
                            width: units.groupWidth
                            spacing: Style.px(12)
                            PreferencesLabel { width: parent.width; text: "Height" }
                            PneumoraRadioButtonGroup {
                                objectName: "RadioButtonGroupUnits"
                                name: "RadioButtonGroupUnits"
                                width: parent.width
                                texts: ["cm", "inch"]
                            }
                        }
                        Column {
                            width: units.groupWidth
                            spacing: Style.px(12)
                            PreferencesLabel { width: parent.width; text: "Pressure" }
                            PneumoraRadioButtonGroup {
                                objectName: "RadioButtonGroupPressure"
                                name: "RadioButtonGroupPressure"
                                width: parent.width
                                texts: ["hPa", "mbar", "cmH2O"]
                            }
                        }
                        Column {
                            width: units.groupWidth
                            spacing: Style.px(12)
                            PreferencesLabel { width: parent.width; text: "CO2" }
                            PneumoraRadioButtonGroup {
                                objectName: "RadioButtonGroupCO2"
                                name: "RadioButtonGroupCO2"
                                width: parent.width
                                texts: ["mmHg", "Torr", "kPa"]
                            }
                        }
                    }

                    PreferencesHeading {
                        id: trialHeading
                        anchors.top: units.bottom
                        anchors.topMargin: Style.px(20)
                        text: "Spontaneous breathing trial"
                    }

                    Grid {
                        anchors.top: trialHeading.bottom
                        anchors.topMargin: Style.px(12)
                        width: parent.width
                        columns: 2
                        flow: Grid.TopToBottom
                        columnSpacing: Style.px(72)
                        rowSpacing: Style.px(20)
                        readonly property real itemWidth: (width - columnSpacing) / 2

                        PreferencesSbtItem {
                            objectName: "SbtItemSettingPeep"; name: "SbtItemSettingPeep"; width: parent.itemWidth
                            title: "PEEP (cmH2O)"
                            minusButtonName: "ButtonSbtSettingPeepMinus"; plusButtonName: "ButtonSbtSettingPeepPlus"
                        }
                        PreferencesSbtItem {
                            objectName: "SbtItemSettingMinVol"; name: "SbtItemSettingMinVol"; width: parent.itemWidth
                            title: "%MinVol"
                            minusButtonName: "ButtonSbtSettingMinVolMinus"; plusButtonName: "ButtonSbtSettingMinVolPlus"
                        }
                        PreferencesSbtItem {
                            objectName: "SbtItemStartPeep"; name: "SbtItemStartPeep"; width: parent.itemWidth
                            title: "Start: PEEP at most (cmH2O)"
                            minusButtonName: "ButtonSbtStartPeepMinus"; plusButtonName: "ButtonSbtStartPeepPlus"
                        }
                        PreferencesSbtItem {
                            objectName: "SbtItemStartOxygen"; name: "SbtItemStartOxygen"; width: parent.itemWidth
                            title: "Start: oxygen at most (%)"
                            minusButtonName: "ButtonSbtStartOxygenMinus"; plusButtonName: "ButtonSbtStartOxygenPlus"
                        }
                        PreferencesSbtItem {
                            objectName: "SbtItemStartVt"; name: "SbtItemStartVt"; width: parent.itemWidth
                            title: "Start: VT at least (ml/kg)"
                            minusButtonName: "ButtonSbtStartVtMinus"; plusButtonName: "ButtonSbtStartVtPlus"
                        }
                        PreferencesSbtItem {
                            objectName: "SbtItemStartToleranceTime"; name: "SbtItemStartToleranceTime"; width: parent.itemWidth
                            title: "Start: tolerance (s)"
                            minusButtonName: "ButtonSbtStartToleranceTimeMinus"; plusButtonName: "ButtonSbtStartToleranceTimePlus"
                        }
                        PreferencesSbtItem {
                            objectName: "SbtItemStopRateInc"; name: "SbtItemStopRateInc"; width: parent.itemWidth
                            title: "Stop: rate rise (%)"
                            minusButtonName: "ButtonSbtStopRateIncMinus"; plusButtonName: "ButtonSbtStopRateIncPlus"
                        }
                        PreferencesSbtItem {
                            objectName: "SbtItemStopPetCo2Inc"; name: "SbtItemStopPetCo2Inc"; width: parent.itemWidth
                            title: "Stop: PetCO2 rise (mmHg)"
                            minusButtonName: "ButtonSbtStopPetCo2IncMinus"; plusButtonName: "ButtonSbtStopPetCo2IncPlus"
                        }
                        PreferencesSbtItem {
                            objectName: "SbtItemStopToleranceTime"; name: "SbtItemStopToleranceTime"; width: parent.itemWidth
                            title: "Stop: tolerance (s)"
                            minusButtonName: "ButtonSbtStopToleranceTimeMinus"; plusButtonName: "ButtonSbtStopToleranceTimePlus"
                        }
                        PreferencesSbtItem {
                            objectName: "SbtItemStopMaxDuration"; name: "SbtItemStopMaxDuration"; width: parent.itemWidth
                            title: "Stop: longest trial (min)"
                            minusButtonName: "ButtonSbtStopMaxDurationMinus"; plusButtonName: "ButtonSbtStopMaxDurationPlus"
                        }
                    }
                }

                LocationSettingsTab {
                    objectName: "LocationSettingsTab"
                    anchors.fill: parent

                    Column {
                        id: languages
                        width: (parent.width - Style.px(120)) / 2
                        spacing: Style.px(16)

                        PreferencesHeading { text: "Languages" }
                        PreferencesLabel { width: parent.width; text: "Application" }
                        PneumoraDropdownField {
                            objectName: "PneumoraDropdownFieldAppLanguage"
                            name: "PneumoraDropdownFieldAppLanguage"
                            width: parent.width
                            z: 2
                        }
                        PreferencesLabel { width: parent.width; text: "Ventilator screen" }
                        PneumoraDropdownField {
                            objectName: "PneumoraDropdownFieldVentilatorLanguage"
                            name: "PneumoraDropdownFieldVentilatorLanguage"
                            width: parent.width
                            z: 1
                        }
                        Item { width: 1; height: Style.px(24) }
                        PreferencesHeading { text: "Tips" }
                        UIToggle { objectName: "ToggleOnboardingTips"; text: "Tips during onboarding" }
                        UIToggle { objectName: "ToggleShowroomTips"; text: "Tips in the showroom" }
                    }

                    Column {
                        anchors.right: parent.right
                        width: languages.width
                        spacing: Style.px(16)

                        PreferencesHeading { text: "Graphics" }
                        PreferencesLabel { width: parent.width; text: "Quality" }
                        PneumoraRadioButtonGroup {
                            objectName: "RadioButtonGroupGraphicsQuality"
                            name: "RadioButtonGroupGraphicsQuality"
                            width: parent.width
                            texts: ["Optimized", "Maximized"]
                            value: 1
                        }
                        Item { width: 1; height: Style.px(24) }
                        PreferencesHeading { objectName: "LabelDisplay"; text: "Display" }
                        UIToggle { objectName: "ToggleFullScreen"; text: "Full screen" }
                        UIToggle { objectName: "ToggleVSync"; text: "Vertical sync (from the next start)" }
                        PreferencesLabel { width: parent.width; text: "Window size" }
                        PneumoraDropdownField {
                            objectName: "PneumoraDropdownFieldResolution"
                            name: "PneumoraDropdownFieldResolution"
                            width: parent.width
                        }
                    }
                }

                ReportBugTab {
                    objectName: "ReportBugTab"
                    anchors.fill: parent

                    // Flush left as the other tabs' contents; the small first label keeps clear of the tabs.
                    Column {
                        width: Math.min(parent.width, Style.px(1800))
                        topPadding: Style.px(16)
                        spacing: Style.px(14)

                        PreferencesLabel { width: parent.width; text: "What were you trying to do when the problem occurred?" }
                        PneumoraTextField {
                            objectName: "TextFieldIssue1"
                            name: "TextFieldIssue1"
                            width: parent.width
                            height: Style.px(180)
                            multiline: true
                        }
                        PreferencesLabel { width: parent.width; text: "What happened instead?" }
                        PneumoraTextField {
                            objectName: "TextFieldIssue2"
                            name: "TextFieldIssue2"
                            width: parent.width
                            height: Style.px(180)
                            multiline: true
                        }
                        PreferencesLabel { width: parent.width; text: "E-mail (optional)" }
                        PneumoraTextField {
                            objectName: "TextFieldEmail"
                            name: "TextFieldEmail"
                            width: parent.width
                        }
                        Item { width: 1; height: Style.px(8) }
                        PneumoraButton {
                            objectName: "ButtonAttachScreenshot"
                            name: "ButtonAttachScreenshot"
                            width: Style.px(560)
                            text: "Attach screenshot"
                            showIcon: false
                        }
                        Text {
                            objectName: "LabelAttachedScreenshot"
                            width: parent.width
                            text: " "
                            wrapMode: Text.WordWrap
                            color: Style.accent
                            font.family: Style.fontFamily
                            font.pixelSize: Style.fontSmall
                        }
                    }
                }

                UserProfileTab {
                    objectName: "UserProfileTab"
                    anchors.fill: parent

                    Column {
                        width: Math.min(parent.width, Style.px(1600))
                        spacing: Style.px(18)

                        PreferencesHeading { text: "Account" }
                        PneumoraButton { objectName: "ButtonOpenLogin"; name: "ButtonOpenLogin"; width: Style.px(400); text: "Log in"; showIcon: false }
                        PreferencesLabel { objectName: "LabelLoggedAs"; width: parent.width; text: "Logged in as" }
                        Text {
                            objectName: "LabelCredential"
                            text: " "
                            color: Style.text
                            font.family: Style.fontFamily
                            font.pixelSize: Style.fontBody
                        }
                        Row {
                            spacing: Style.px(24)
                            PneumoraButton { objectName: "ButtonLogoff"; name: "ButtonLogoff"; width: Style.px(400); text: "Log off"; showIcon: false }
                            PneumoraButton { objectName: "ButtonAccount"; name: "ButtonAccount"; width: Style.px(400); text: "My account"; showIcon: false }
                            PneumoraButton { objectName: "ButtonAccountDeletion"; name: "ButtonAccountDeletion"; width: Style.px(560); text: "Delete my account"; showIcon: false }
                        }
                        Item { width: 1; height: Style.px(24) }
                        PreferencesHeading { text: "Usage data" }
                        PreferencesLabel {
                            width: parent.width
                            text: "Anonymous usage data helps us improve the simulator. You can stop sharing it at any time."
                        }
                        UIToggle { objectName: "ButtonOptOut"; text: "Share usage data" }
                        PreferencesLabel { objectName: "LabelInstallationID"; width: parent.width; text: " " }
                    }
                }
            }

            Row {
                anchors.right: parent.right
                anchors.rightMargin: card.pad
                anchors.bottom: parent.bottom
                anchors.bottomMargin: card.pad
                spacing: Style.spacing
                PneumoraButton { objectName: "ButtonCancel"; name: "ButtonCancel"; width: Style.px(360); text: "Cancel"; showIcon: false }
                PneumoraButton { objectName: "ButtonSave"; name: "ButtonSave"; width: Style.px(360); text: "Save"; showIcon: false }
                PneumoraButton { objectName: "ButtonSend"; name: "ButtonSend"; width: Style.px(360); text: "Send"; showIcon: false }
            }
        }
    }

}
