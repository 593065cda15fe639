import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Screen.Alarms
import Pneumora.Screen.Panels

// The pages of an alarms panel: three pages of alarm limits and the alarm buffer, one shown at a time.
// The ordinary panel and the closed loop's show the same pages; object names start with `namePrefix`.
Item {
    id: root

    property var screen
    property var alarms
    property int alarmsTab: 0
    property string namePrefix
    // The limits are sent by the panel's owner rather than as each is set.
    property bool limitsWait: false
    readonly property alias pressureLimits: pressureLimits
    // Every limit control but the pressure one.
    readonly property var otherLimits: [expMinVolLimits.control, fTotalLimits.control, vtLimits.control,
        petCO2Limits.control, apneaTimeLimits.control, spO2Limits.control, pulseLimits.control,
        oxygenLimits.control]
    readonly property alias limits1: limits1
    readonly property alias limits2: limits2
    readonly property alias limits3: limits3
    readonly property alias bufferPage: bufferPage

    // A buffer entry was tapped: its alarm's help is asked for.
    signal entryOpened(string alarmText, string helpText)

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }
    // The screen language's text of an id, by the id's name; follows a language switch.
    function text(name) {
        return texts.language ? texts.current.text(name) : ""
    }

    component LimitsPage: Row {
        anchors.fill: parent
        spacing: Style.screenGap
    }

    LimitsPage {
        id: limits1
        objectName: root.namePrefix + "AlarmsLimits1"
        SceneObject.active: root.alarmsTab === 0
        AlarmLimitControl {
            id: pressureLimits
            connector: root.screen ? root.screen.connector : null
            usePanelValues: root.limitsWait
            name: root.namePrefix + "Pressure"; title: root.text("ID_Pressure"); unit: root.text("ID_PtUnitPressurecmH20"); offText: root.text("ID_Off")
            minParameter: "Pressure_low"; maxParameter: "Pressure_high"; modelOutput: "MDL_O_PMAX"
        }
        AlarmLimitControl {
            id: expMinVolLimits
            connector: root.screen ? root.screen.connector : null
            usePanelValues: root.limitsWait
            name: root.namePrefix + "ExpMinVol"; title: root.text("ID_ParamExpMinVol"); unit: root.text("ID_PtUnitslpermin"); offText: root.text("ID_Off")
            minParameter: "ExpMinVol_low"; maxParameter: "ExpMinVol_high"; modelOutput: "MDL_O_V_EXP_MIN"
            currentValueDecimals: 1
        }
        AlarmLimitControl {
            id: fTotalLimits
            connector: root.screen ? root.screen.connector : null
            usePanelValues: root.limitsWait
            name: root.namePrefix + "fTotal"; title: root.text("ID_ParamfTotal"); unit: root.text("ID_PtUnitbpermin"); offText: root.text("ID_Off")
            minParameter: "fTotal_low"; maxParameter: "fTotal_high"; modelOutput: "MDL_O_RR_TOTAL"
        }
    }
    LimitsPage {
        id: limits2
        objectName: root.namePrefix + "AlarmsLimits2"
        SceneObject.active: root.alarmsTab === 1
        AlarmLimitControl {
            id: vtLimits
            connector: root.screen ? root.screen.connector : null
            usePanelValues: root.limitsWait
            name: root.namePrefix + "Vt"; title: root.text("ID_ParamVT"); unit: root.text("ID_PtUnitml"); offText: root.text("ID_Off")
            minParameter: "Vt_low"; maxParameter: "Vt_high"; modelOutput: "MDL_O_VT"
        }
        AlarmLimitControl {
            id: petCO2Limits
            connector: root.screen ? root.screen.connector : null
            usePanelValues: root.limitsWait
            name: root.namePrefix + "PetCO2"; title: root.text("ID_PetCO2"); unit: root.text("ID_PtUnitmmHg"); offText: root.text("ID_Off")
            minParameter: "PetCO2_low"; maxParameter: "PetCO2_high"; modelOutput: "MDL_O_ETCO2"
        }
        AlarmLimitControl {
            id: apneaTimeLimits
            connector: root.screen ? root.screen.connector : null
            usePanelValues: root.limitsWait
            name: root.namePrefix + "ApneaTime"; title: root.text("ID_PtCapApneaTime"); unit: root.text("ID_PtUnitSeconds"); offText: root.text("ID_Off")
            minParameter: "Invalid"; maxParameter: "Apnea_time"; modelOutput: "MDL_O_FULLSET_NUM"
        }
    }
    LimitsPage {
        id: limits3
        objectName: root.namePrefix + "AlarmsLimits3"
        SceneObject.active: root.alarmsTab === 2
        AlarmLimitControl {
            id: spO2Limits
            connector: root.screen ? root.screen.connector : null
            usePanelValues: root.limitsWait
            name: root.namePrefix + "SpO2"; title: root.text("ID_SpO2"); unit: root.text("ID_PtUnitPercentage"); offText: root.text("ID_Off")
            minParameter: "SpO2_low"; maxParameter: "SpO2_high"; modelOutput: "MDL_O_SPO2"
        }
        AlarmLimitControl {
            id: pulseLimits
            connector: root.screen ? root.screen.connector : null
            usePanelValues: root.limitsWait
            name: root.namePrefix + "Pulse"; title: root.text("ID_Pulse"); unit: root.text("ID_PtUnitbpermin"); offText: root.text("ID_Off")
            minParameter: "Pulse_low"; maxParameter: "Pulse_high"; modelOutput: "MDL_O_PULSE_OUT"
        }
        AlarmLimitControl {
            id: oxygenLimits
            connector: root.screen ? root.screen.connector : null
            usePanelValues: root.limitsWait
            name: root.namePrefix + "Oxygen"; title: root.text("ID_ParamOxygen"); unit: root.text("ID_PtUnitPercentage"); offText: root.text("ID_Off")
            minParameter: "Invalid"; maxParameter: "OxygenMsg"; modelOutput: "MDL_O_OXYGEN"
        }
    }

    // The alarm buffer: the active alarms, or the ended ones once none is active; newest first.
    Item {
        id: bufferPage
        objectName: root.namePrefix + "AlarmsBuffer"
        anchors.fill: parent
        SceneObject.active: root.alarmsTab === 3

        Column {
            id: entries
            objectName: root.namePrefix + "AlarmBufferContainer"
            width: parent.width - resetButton.width - Style.screenGap
            spacing: root.alarms ? root.alarms.bufferSpacing : 0

            Repeater {
                model: root.alarms ? root.alarms.buffer : null
                delegate: ButtonWidget {
                    id: entry
                    objectName: root.namePrefix + "AlarmBufferEntry" + index
                    width: entries.width
                    height: Style.alarmEntryHeight
                    onClicked: root.entryOpened(model.alarmText, model.helpText)

                    MouseArea {
                        anchors.fill: parent
                        onClicked: entry.click()
                        onPressedChanged: entry.setPressed(pressed)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: Style.screenRadius
                        color: root.alarms.severityColor(model.severity)
                        opacity: model.active ? 1 : 0.55
                    }
                    Text {
                        objectName: entry.objectName + "Time"
                        renderType: Style.screenTextRenderType
                        anchors.left: parent.left
                        anchors.leftMargin: 2 * Style.screenGap
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.timeText
                        color: root.alarms.severityTextColor(model.severity)
                        font.family: Style.fontFamily
                        font.pixelSize: Style.screenFontBody
                    }
                    Text {
                        objectName: entry.objectName + "Text"
                        renderType: Style.screenTextRenderType
                        x: 140
                        width: parent.width - x - Style.screenGap
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.alarmText
                        elide: Text.ElideRight
                        color: root.alarms.severityTextColor(model.severity)
                        font.family: Style.fontFamily
                        font.pixelSize: Style.screenFontBody
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
        ScreenButton {
            id: resetButton
            objectName: root.namePrefix + "AlarmBufferReset"
            raisedLook: true
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 220
            text: root.text("ID_BtnReset")
            interactable: root.alarms ? root.alarms.resetInteractable : false
            onClicked: root.alarms.ResetInactiveAlarms()
        }
    }
}
