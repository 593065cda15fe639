import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui
import Pneumora.Screen.Device
import Pneumora.Screen.Waveforms

// The Systems window: the SpO2 and CO2 sensors on or off (the pulse comes with the SpO2 sensor) and the
// device's information. The sensor state lives outside the window, so it holds while the window is
// closed and is applied once at start.
Item {
    id: root
    anchors.fill: parent

    // The screen host, with the scene's facade, connector and language.
    property var screen
    // The sensor state, for the curve area's slots and choices and the alarm-limit controls.
    readonly property alias sensors: sensors

    SensorStatus {
        id: sensors
        objectName: "SensorStatus"
        panelManager: WaveformsScreen.panelManager
        // The alarm-limit controls of the Alarms window.
        spO2AlarmControlName: "SpO2AlertButton"
        pulseAlarmControlName: "PulseAlertButton"
        co2AlarmControlName: "PetCO2AlertButton"
    }
    NavigationEvent {
        name: "ShowSystems"
        show: [window.view]
    }
    DeviceTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    ScreenWindow {
        id: window
        objectName: "SystemsWindow"
        name: "Systems"
        openedBy: "ShowSystems"
        title: texts.current.text("ID_BtnSystem")

        page: Component {
            Item {
                Column {
                    x: 2 * Style.screenGap
                    y: 2 * Style.screenGap
                    spacing: 2 * Style.screenGap

                    Text {
                        renderType: Style.screenTextRenderType
                        text: texts.current.text("ID_SensorTitle")
                        color: Style.muted
                        font.family: Style.fontFamily
                        font.pixelSize: Style.screenFontSmall
                        font.weight: Font.DemiBold
                    }
                    SensorRow {
                        buttonName: "SensorSpO2"
                        label: texts.current.text("ID_SpO2Sensor")
                        onText: texts.current.text("ID_On")
                        offText: texts.current.text("ID_Off")
                        on: sensors.spO2Sensor === SensorStatus.On
                        onSwitched: on => sensors.SetSpO2(on)
                    }
                    SensorRow {
                        buttonName: "SensorPulse"
                        label: texts.current.text("ID_Pulse")
                        onText: texts.current.text("ID_On")
                        offText: texts.current.text("ID_Off")
                        on: sensors.spO2Sensor === SensorStatus.On
                        switchable: false
                    }
                    SensorRow {
                        buttonName: "SensorCO2"
                        label: texts.current.text("ID_CO2Sensor")
                        onText: texts.current.text("ID_On")
                        offText: texts.current.text("ID_Off")
                        on: sensors.co2Sensor === SensorStatus.On
                        onSwitched: on => sensors.SetCO2(on)
                    }

                    Item { width: 1; height: Style.screenGap }
                    Text {
                        renderType: Style.screenTextRenderType
                        text: texts.current.text("ID_SysTBtnInfo")
                        color: Style.muted
                        font.family: Style.fontFamily
                        font.pixelSize: Style.screenFontSmall
                        font.weight: Font.DemiBold
                    }
                    Grid {
                        columns: 2
                        columnSpacing: 2 * Style.screenGap
                        rowSpacing: Style.screenGap

                        Repeater {
                            model: [
                                texts.current.text("ID_SysInfoInstrumentModel"), "Z9",
                                texts.current.text("ID_SysInfoApp"), "Pneumora"
                            ]
                            delegate: Text {
                                renderType: Style.screenTextRenderType
                                required property string modelData
                                required property int index
                                text: modelData
                                color: index % 2 ? Style.text : Style.muted
                                font.family: Style.fontFamily
                                font.pixelSize: Style.screenFontBody
                            }
                        }
                    }
                }

                // The alarm tones' loudness, a setting of the device: the steps apply at once, as they do on the
                // device, so the trainee hears the change with the next tone.
                Row {
                    objectName: "LoudnessRow"
                    anchors.right: parent.right
                    anchors.rightMargin: 2 * Style.screenGap
                    y: 2 * Style.screenGap
                    spacing: Style.screenGap

                    property real loudness: 0
                    function read() {
                        const connector = root.screen ? root.screen.connector : null
                        loudness = connector ? Number(connector.parameterText("Loudness_Control")) : 0
                    }
                    function step(delta) {
                        const connector = root.screen ? root.screen.connector : null
                        if (!connector)
                            return
                        connector.setParameter("Loudness_Control", Math.max(1, Math.min(5, loudness + delta)))
                        read()
                    }
                    Component.onCompleted: read()
                    Connections {
                        target: window.view
                        function onShownChanged() { loudnessRow.read() }
                    }
                    id: loudnessRow

                    Text {
                        renderType: Style.screenTextRenderType
                        anchors.verticalCenter: parent.verticalCenter
                        text: texts.current.text("ID_ParamLoudness")
                        color: Style.text
                        font.family: Style.fontFamily
                        font.pixelSize: Style.screenFontBody
                    }
                    ScreenButton {
                        objectName: "LoudnessDown"
                        text: "\u2212"
                        raisedLook: true
                        interactable: loudnessRow.loudness > 1
                        onClicked: loudnessRow.step(-1)
                    }
                    Text {
                        objectName: "LoudnessValue"
                        renderType: Style.screenTextRenderType
                        anchors.verticalCenter: parent.verticalCenter
                        width: 60
                        horizontalAlignment: Text.AlignHCenter
                        text: loudnessRow.loudness.toFixed(0)
                        color: Style.text
                        font.family: Style.fontFamily
                        font.pixelSize: Style.screenFontTitle
                        font.weight: Font.DemiBold
                    }
                    ScreenButton {
                        objectName: "LoudnessUp"
                        text: "+"
                        raisedLook: true
                        interactable: loudnessRow.loudness < 5
                        onClicked: loudnessRow.step(1)
                    }
                }
            }
        }
    }
}
