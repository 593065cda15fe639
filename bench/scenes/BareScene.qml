import QtQuick
import QtQuick.Shapes

// What the frame rates are measured against: the ventilator screen's content at its barest, three
// curves that sweep as the screen's do and ten texts at 1920 x 1080, drawn by plain Qt Quick.
Rectangle {
    id: root

    property real sweep: 0

    width: 1920
    height: 1080
    color: "#0B1220"

    NumberAnimation on sweep {
        from: 0
        to: 1
        duration: 6000
        loops: Animation.Infinite
    }

    Repeater {
        model: 3

        Shape {
            id: curve

            required property int index
            // A breath-like wave revealed up to the sweep, 400 samples across the area.
            readonly property var points: {
                const samples = 400;
                const drawn = Math.round(samples * root.sweep);
                const result = [];
                for (let i = 0; i <= drawn; ++i) {
                    const phase = (i % 100) / 100;
                    const wave = phase < 0.35 ? 1 - Math.exp(-phase * 20) : Math.exp(-(phase - 0.35) * 12);
                    result.push(Qt.point(i / samples * width, height * (0.85 - 0.7 * wave * (1 - 0.2 * index))));
                }
                return result;
            }

            x: 340
            y: 130 + index * 300
            width: 1220
            height: 260

            ShapePath {
                strokeColor: ["#F2C94C", "#6FCF97", "#8AB4F8"][curve.index]
                strokeWidth: 3
                fillColor: "transparent"
                PathPolyline {
                    path: curve.points
                }
            }
        }
    }

    Repeater {
        model: ["PCMV", "Ppeak 17", "ExpMinVol 3.8", "VTE 472", "fTotal 8", "PetCO2 49", "SpO2 97", "Rate 8", "PEEP 5",
            "Oxygen 30"]

        Text {
            required property int index
            required property string modelData

            x: index < 7 ? 30 : 1640
            y: index < 7 ? 40 + index * 140 : 200 + (index - 7) * 220
            text: modelData
            color: "#E8EDF5"
            font.pixelSize: 40
        }
    }
}
