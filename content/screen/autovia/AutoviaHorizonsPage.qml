import QtQuick
import Pneumora.Style
import Pneumora.Screen.Panels

// The first page: a horizon bar over each of the two curves below it, ventilation (PetCO2, or the
// spontaneous breathing while the controller follows it) over the CO2 curve and oxygenation (SpO2)
// over the pulse curve. The curves are the layout's own slots, which show through the page.
Item {
    id: root

    property var screen
    readonly property real halfWidth: (width - Style.screenGap) / 2

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    Rectangle {
        width: parent.width
        height: 92
        radius: Style.screenRadius
        color: Style.surface
    }
    Item {
        x: Style.screenGap
        width: root.halfWidth - 2 * Style.screenGap
        height: 92
        HorizonBar {
            id: co2Bar
            objectName: "HorizonCO2"
            anchors.fill: parent
            anchors.topMargin: 6
            resolveId: "co2elimination"
            visible: co2Bar.logic.active
            title: texts.current.localized("Ventilation: PetCO2 against its target", "Ventilation: PetCO2 zum Zielbereich")
            unit: "mmHg"
        }
        HorizonBar {
            objectName: "HorizonSpont"
            anchors.fill: parent
            anchors.topMargin: 6
            resolveId: "spontHorizontal"
            visible: !co2Bar.logic.active
            title: texts.current.localized("Ventilation follows spontaneous breathing", "Ventilation folgt der Spontanatmung")
            unit: "%"
        }
    }
    HorizonBar {
        objectName: "HorizonSpO2"
        x: root.halfWidth + 2 * Style.screenGap
        y: 6
        width: root.halfWidth - 2 * Style.screenGap
        height: 86
        resolveId: "oxygenation"
        title: texts.current.localized("Oxygenation: SpO2 against its target", "Oxygenierung: SpO2 zum Zielbereich")
        unit: "%"
    }
}
