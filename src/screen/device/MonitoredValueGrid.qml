import QtQuick
import Pneumora.Style
import Pneumora.Screen.Device

// Monitored values in a grid of tiles: name and unit small, the value large. `values` lists
// { name, output, unit, decimals }, with a `textId` where the name is a word of the screen's language
// rather than an abbreviation; `textSource` translates it.
Grid {
    id: root

    property var values: []
    property var textSource
    // In standby the device measures nothing and shows no values, as the monitored tiles do.
    property bool measuring: true
    property int tileWidth: 200
    property int tileHeight: 96
    property int valueSize: Style.screenFontTitle

    spacing: Style.screenGap / 2

    MonitoredValues {
        id: monitored
        outputs: root.values.map(v => v.output)
        decimals: root.values.map(v => v.decimals)
    }

    Repeater {
        model: root.values
        delegate: Rectangle {
            required property var modelData
            required property int index
            objectName: "Monitored" + modelData.output
            width: root.tileWidth
            height: root.tileHeight
            radius: Style.screenRadius / 2
            color: Style.raised

            Text {
                objectName: "MonitoredName" + modelData.output
                renderType: Style.screenTextRenderType
                x: 10
                y: 6
                width: parent.width / 2
                text: modelData.textId !== undefined && root.textSource
                      ? root.textSource.current.text(modelData.textId) : modelData.name
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontSmall
                elide: Text.ElideRight
            }
            Text {
                renderType: Style.screenTextRenderType
                x: 10
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                text: modelData.unit
                color: Style.muted
                font.family: Style.fontFamily
                font.pixelSize: Style.screenFontSmall - 4
            }
            Text {
                objectName: "MonitoredValue" + modelData.output
                renderType: Style.screenTextRenderType
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: root.measuring && monitored.texts[index] !== undefined ? monitored.texts[index] : "---"
                color: root.measuring ? Style.text : Style.muted
                font.family: Style.fontFamily
                font.pixelSize: root.valueSize
                font.weight: Font.DemiBold
            }
        }
    }
}
