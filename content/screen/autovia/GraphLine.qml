import QtQuick
import QtQuick.Shapes

// A curve of a target graph, given in fractions of the plot.
Shape {
    id: root

    property var points: []
    property color color
    property real lineWidth: 3
    property bool dashed: false

    anchors.fill: parent
    visible: points.length >= 2
    ShapePath {
        fillColor: "transparent"
        strokeColor: root.color
        strokeWidth: root.lineWidth
        strokeStyle: root.dashed ? ShapePath.DashLine : ShapePath.SolidLine
        joinStyle: ShapePath.RoundJoin
        PathPolyline {
            path: root.points.map(p => Qt.point(p.x * root.width, p.y * root.height))
        }
    }
}
