import QtQuick
import Pneumora.Style
import Pneumora.Screen.Device

// The live lung picture with the patient's gender and height above it and the inspiratory resistance and
// static compliance below. The layers share one square; the grid follows the lungs' size.
GraphicFrame {
    id: root
    objectName: "LungGraphic"

    title: (lungs.gender === 1 ? texts.current.text("ID_BtnGenderFemale")
                               : texts.current.text("ID_BtnGenderMale")) + ", " + lungs.heightText + " cm"

    DeviceTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    Item {
        id: picture
        objectName: "LungPicture"
        readonly property real side: Math.min(parent.width - 2 * valueWidth, parent.height - captionHeight)
        readonly property real valueWidth: 120
        readonly property real captionHeight: 32
        width: side
        height: side
        y: captionHeight + (parent.height - captionHeight - side) / 2
        anchors.horizontalCenter: parent.horizontalCenter
        // The picture's stacked sprites, each as large as the picture and mostly clear, drawn once into a
        // texture whenever a sprite changes, a few times a breath, and that texture drawn every frame:
        // one blended square a frame instead of one for each sprite.
        layer.enabled: true
        layer.smooth: true

        Pulmoview {
            id: lungs
            lungCutouts: lungImage
            lungGridImage: gridImage
            bronchialTubes: bronchiImage
            heartMain: heartImage
            pulse: pulseImage
            diaphragm: diaphragmImage
            greenFrame: frameImage
            bronchialSprites: [0, 1, 2, 3].map(i => Qt.resolvedUrl("pictures/lung/bronchi-" + i + ".svg"))
            lungGrids: [0, 1, 2, 3, 4].map(i => Qt.resolvedUrl("pictures/lung/grid-c" + i + ".svg"))
            heartSprites: [0, 1, 2, 3, 4, 5].map(i => Qt.resolvedUrl("pictures/lung/heart-" + i + ".svg"))
            lungConditions: [
                LungSpriteContainer { lungs: root.lungSprites(0) },
                LungSpriteContainer { lungs: root.lungSprites(1) },
                LungSpriteContainer { lungs: root.lungSprites(2) },
                LungSpriteContainer { lungs: root.lungSprites(3) },
                LungSpriteContainer { lungs: root.lungSprites(4) }
            ]
        }

        Image {
            id: frameImage
            objectName: "LungNormalFrame"
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
            source: "pictures/lung/frame.svg"
            visible: false
        }
        Image {
            id: lungImage
            objectName: "LungImage"
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
            source: root.lungSprites(1)[5]
        }
        Image {
            id: gridImage
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
            // Drawn on the fullest lung; scaled about the lungs' centre to the lung shown.
            transform: Scale {
                origin.x: gridImage.width * 0.5
                origin.y: gridImage.height * 0.54
                xScale: 0.70 + 0.30 * lungs.lungSize / 9
                yScale: xScale
            }
        }
        Image {
            id: bronchiImage
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
            source: "pictures/lung/bronchi-2.svg"
        }
        Image {
            id: heartImage
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
            source: "pictures/lung/heart-1.svg"
        }
        Image {
            id: pulseImage
            objectName: "LungPulseMark"
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
            source: "pictures/lung/pulse.svg"
            visible: false
        }
        Image {
            id: diaphragmImage
            objectName: "LungDiaphragm"
            anchors.fill: parent
            sourceSize: Qt.size(width, height)
            source: "pictures/lung/diaphragm.svg"
            visible: false
        }
    }

    GraphicValue {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        label: texts.current.text("ID_ParamRinsp")
        value: lungs.resistanceText
        valueName: "LungResistance"
    }
    GraphicValue {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        alignRight: true
        label: texts.current.text("ID_ParamCstat")
        value: lungs.complianceText
        valueName: "LungCompliance"
    }

    function lungSprites(condition) {
        const sprites = []
        for (let size = 0; size < 10; ++size)
            sprites.push(Qt.resolvedUrl("pictures/lung/lung-c" + condition + "-s" + size + ".svg"))
        return sprites
    }
}
