import QtQuick
import QtQuick3D
import Pneumora.Room

// The alarm light bar along the top of the housing: a frosted lens, dark while all is well, glowing and
// pulsing in the alarm colour while an alarm is active.
RoundedBlock {
    id: lamp
    objectName: "AlarmLamp"
    property color alarmColor: "#E5484D"
    readonly property bool lit: light.lit
    property real glow: 0.0
    // In the showroom the lamp is a still part: no alarms to follow.
    property bool live: true

    size: Qt.vector3d(0.26, 0.026, 0.06)
    radius: 0.01
    material: PrincipledMaterial {
        baseColor: lamp.lit ? lamp.alarmColor : "#7E8790"
        // Saturated, since the room's filmic tones pale a light colour towards white.
        emissiveFactor: lamp.lit ? Qt.vector3d(lamp.glow, 0.06 * lamp.glow, 0.06 * lamp.glow) : Qt.vector3d(0, 0, 0)
        roughness: 0.3
        specularAmount: 0.6
    }

    AlarmLight { id: light; enabled: lamp.live }

    SequentialAnimation on glow {
        running: lamp.lit
        loops: Animation.Infinite
        NumberAnimation { from: 0.55; to: 1.0; duration: 450; easing.type: Easing.InOutSine }
        NumberAnimation { from: 1.0; to: 0.55; duration: 450; easing.type: Easing.InOutSine }
    }
}
