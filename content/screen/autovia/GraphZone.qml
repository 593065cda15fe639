import QtQuick
import QtQuick.Shapes

// A filled zone of a target graph: a polygon given in fractions of the plot, drawn as one filled path.
Shape {
    id: root

    property var points: []
    property color color
    property color lineColor: "transparent"
    property real lineWidth: 0

    anchors.fill: parent
    visible: points.length >= 3
    ShapePath {
        fillColor: root.color
        strokeColor: root.lineColor
        strokeWidth: root.lineWidth
        fillRule: ShapePath.WindingFill
        PathPolyline {
            path: root.points.length >= 3
                  ? root.points.map(p => Qt.point(p.x * root.width, p.y * root.height)).concat(
                        [Qt.point(root.points[0].x * root.width, root.points[0].y * root.height)])
                  : []
        }
    }
}
