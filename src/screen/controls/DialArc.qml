import QtQuick
import Pneumora.Screen.Waveforms

// An arc of a circle button's dial with round ends. The arc is one ribbon with soft edges and the ends
// are two smoothed discs, so it comes out as smooth as a shape drawn larger and filtered down, while only
// the arc's own pixels are drawn: no layer to keep, and nothing sampled from one at every frame.
// Angles in degrees, clockwise from three o'clock, as the dial lays out its items (y down).
Item {
    id: arc

    property color color
    property real lineWidth: 8
    property real radius: Math.min(width, height) / 2 - lineWidth / 2
    property real startAngle: 0
    property real sweepAngle: 360

    function pointAt(degrees) {
        const angle = degrees * Math.PI / 180
        return Qt.point(width / 2 + radius * Math.cos(angle), height / 2 + radius * Math.sin(angle))
    }

    PolylineView {
        anchors.fill: parent
        color: arc.color
        lineWidth: arc.lineWidth
        // A point every three degrees, in the view's pixels with y up.
        points: {
            const steps = Math.max(2, Math.ceil(Math.abs(arc.sweepAngle) / 3))
            const list = []
            for (let i = 0; i <= steps; ++i) {
                const point = arc.pointAt(arc.startAngle + arc.sweepAngle * i / steps)
                list.push(point.x, arc.height - point.y)
            }
            return list
        }
    }

    component Cap: Rectangle {
        property point at
        x: at.x - width / 2
        y: at.y - height / 2
        width: arc.lineWidth
        height: width
        radius: width / 2
        color: arc.color
        antialiasing: true
    }
    Cap { at: arc.pointAt(arc.startAngle) }
    Cap { at: arc.pointAt(arc.startAngle + arc.sweepAngle) }
}
