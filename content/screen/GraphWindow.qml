import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Screen.Waveforms
import Pneumora.Screen.Panels

// The layout chooser: the four layouts of the curve area, drawn small; the one shown cannot be chosen,
// and in the closed-loop mode none can. Opened by the Graph menu's tab events, closed by a choice.
Item {
    id: root
    objectName: "GraphWindowHost"
    anchors.fill: parent

    property var screen
    readonly property var layouts: WaveformsScreen.layoutManager

    PanelTexts {
        id: texts
        language: root.screen ? root.screen.language : null
    }

    // The toolbar's Graphics opener asks for the Graph menu, which shows its remembered tab.
    NavigationEvent { name: "ShowGraphics"; onReceived: Navigation.send("SelectGraphMenuTab") }
    NavigationEvent { name: "ShowGraphMenuTab0"; show: [window.view] }
    NavigationEvent { name: "ShowGraphMenuTab1"; show: [window.view] }
    NavigationEvent { name: "ShowGraphMenuTab2"; show: [window.view] }
    NavigationEvent { name: "ShowGraphMenuTab3"; show: [window.view] }
    NavigationEvent { name: "SelectLayout1"; hide: [window.view] }
    NavigationEvent { name: "SelectLayout2"; hide: [window.view] }
    NavigationEvent { name: "SelectLayout3"; hide: [window.view] }
    NavigationEvent { name: "SelectLayout4"; hide: [window.view] }

    ScreenWindow {
        id: window
        objectName: "GraphWindow"
        name: "Graph"
        openedBy: "ShowGraphics"
        // Named as the toolbar's opener that brings it.
        title: texts.current.text("ID_BtnGraphics")

        // Each layout's slots as fractions of the curve area: x, y, width, height.
        readonly property var sketches: [
            [[0, 0, 1, 0.32], [0, 0.34, 1, 0.32], [0, 0.68, 1, 0.32]],
            [[0, 0, 1, 0.32], [0, 0.34, 1, 0.32], [0, 0.68, 0.49, 0.32], [0.51, 0.68, 0.49, 0.32]],
            [[0, 0, 0.49, 0.49], [0.51, 0, 0.49, 0.49], [0, 0.51, 0.49, 0.49], [0.51, 0.51, 0.49, 0.49]],
            [[0, 0, 1, 0.32], [0, 0.34, 0.49, 0.66], [0.51, 0.34, 0.49, 0.66]]
        ]

        page: Component {
            // The Loader stretches the page to the window; the grid is centred within it at its own size.
            Item {
                Grid {
                    anchors.centerIn: parent
                    columns: 2
                    spacing: 2 * Style.screenGap

                    Repeater {
                        model: 4
                        ScreenButton {
                            id: choice
                            required property int index
                            objectName: "LayoutButton" + (index + 1)
                            width: Style.layoutChoiceWidth
                            height: Style.layoutChoiceHeight
                            text: ""
                            checked: root.layouts !== null && root.layouts.activeLayout === index
                            interactable: root.layouts !== null && root.layouts.layoutChangeable && !checked
                            onClicked: root.layouts.SelectLayout(index)

                            Item {
                                anchors.fill: parent
                                anchors.margins: 28
                                anchors.bottomMargin: 64
                                Repeater {
                                    model: window.sketches[choice.index]
                                    Rectangle {
                                        required property var modelData
                                        x: modelData[0] * parent.width
                                        y: modelData[1] * parent.height
                                        width: modelData[2] * parent.width
                                        height: modelData[3] * parent.height
                                        radius: 4
                                        color: choice.checked ? Style.background : Style.raised
                                    }
                                }
                            }
                            Text {
                                renderType: Style.screenTextRenderType
                                anchors.horizontalCenter: parent.horizontalCenter
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 18
                                text: "Layout " + (choice.index + 1)
                                color: choice.checked ? Style.background : Style.text
                                font.family: Style.fontFamily
                                font.pixelSize: Style.screenFontBody
                            }
                        }
                    }
                }
            }
        }
    }
}
