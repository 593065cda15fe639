import QtQuick
import QtQuick.Shapes

// A still picture of the ventilator screen for the devices in the showroom: the mode bar, three curves
// and the monitored values, drawn once into the glass's texture.
Rectangle {
    id: screen
    color: "#0B1118"
    property color accent: "#2FB8C6"

    Rectangle {
        width: parent.width
        height: parent.height * 0.1
        color: "#1B2633"
        Text {
            x: parent.height * 0.4
            anchors.verticalCenter: parent.verticalCenter
            text: "PCV-VG"
            color: screen.accent
            font.family: "Inter"
            font.pixelSize: parent.height * 0.55
            font.weight: Font.DemiBold
        }
    }
    Repeater {
        model: [{ "colour": "#F2C94C", "amplitude": 0.7 }, { "colour": "#5DD39E", "amplitude": 1.0 },
            { "colour": "#7FB2F0", "amplitude": 0.6 }]
        delegate: Shape {
            required property var modelData
            required property int index
            x: screen.width * 0.03
            y: screen.height * (0.16 + index * 0.27)
            width: screen.width * 0.68
            height: screen.height * 0.22
            ShapePath {
                strokeColor: modelData.colour
                strokeWidth: Math.max(2, screen.height / 180)
                fillColor: "transparent"
                startX: 0
                startY: height * 0.85
                PathPolyline {
                    path: {
                        const points = []
                        for (let i = 0; i <= 60; ++i) {
                            const t = (i % 20) / 20
                            const rise = t < 0.35 ? Math.sin(t / 0.35 * Math.PI / 2) : Math.exp(-(t - 0.35) * 8)
                            points.push(Qt.point(i / 60 * screen.width * 0.68,
                                                 screen.height * 0.22 * (0.85 - 0.75 * rise * modelData.amplitude)))
                        }
                        return points
                    }
                }
            }
        }
    }
    Column {
        x: screen.width * 0.75
        y: screen.height * 0.16
        // Five labelled values fit in the height below the mode bar, the last with its value.
        spacing: screen.height * 0.01
        Repeater {
            model: [["Ppeak", "18"], ["PEEP", "5"], ["VTe", "452"], ["f", "14"], ["FiO2", "40"]]
            delegate: Column {
                required property var modelData
                Text {
                    text: modelData[0]
                    color: "#8FA1B6"
                    font.family: "Inter"
                    font.pixelSize: screen.height * 0.045
                }
                Text {
                    text: modelData[1]
                    color: "#EAF0F6"
                    font.family: "Inter"
                    font.pixelSize: screen.height * 0.075
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
