import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui

// The frame of a window of the ventilator screen: title, close button and the content below. Hidden
// (inactive) until its named view is shown; the close button hides it.
Item {
    id: root

    // The name of the window's view, which navigation shows and hides, and its title.
    property alias name: view.name
    property string title
    property alias view: view
    default property alias content: body.data
    // Content made the first time the window shows, and kept from then on: a window that nothing outside
    // reaches into before it opens costs no memory until it is used.
    property Component page: null
    readonly property alias pageItem: pageLoader.item
    // Whether the window has shown at least once.
    property bool opened: false
    // A store-driven panel shows at the screen's start, while the screen's composition finds its views,
    // and is hidden at once; that showing is not its opening. Cleared by the first hiding.
    property bool shownForComposition: false
    onVisibleChanged: {
        if (!visible) {
            shownForComposition = false
        } else if (!shownForComposition) {
            opened = true
        }
    }
    // Where the content starts, below the title.
    readonly property int contentTop: header.height
    // Whether the close button hides the window itself; a window that something else shows and hides
    // (the store-driven panels) handles the close button's clicks instead.
    property bool closesItself: true
    readonly property alias closeButton: closeButton

    // For a window the toolbar opens: the event that opens it. The toolbar's windows share the room
    // above the curves, so opening any other of them (or a store-driven panel) closes this one rather
    // than opening behind it.
    property string openedBy
    readonly property var toolbarEvents: ["ShowMonitoring", "ShowGraphics", "ShowTools", "ShowEvents",
                                          "ShowSystems", "SelectModeEnterProxy"]

    anchors.fill: parent
    SceneObject.active: false

    NavigationView {
        id: view
        fades: true
    }
    Repeater {
        model: root.openedBy !== "" ? root.toolbarEvents.filter(event => event !== root.openedBy) : []
        Item { NavigationEvent { name: modelData; hide: [view] } }
    }

    // Taps on the window's empty parts stay in the window.
    MouseArea {
        anchors.fill: parent
    }
    // Opaque once faded in, so what lies under the window costs nothing more to draw.
    FramedTile {
        anchors.fill: parent
        seeThrough: root.opacity < 1
    }
    Item {
        id: header
        width: parent.width
        height: Style.screenTouchTarget + Style.screenGap

        Text {
            renderType: Style.screenTextRenderType
            anchors.left: parent.left
            anchors.leftMargin: 2 * Style.screenGap
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: Style.text
            font.family: Style.fontFamily
            font.pixelSize: Style.screenFontTitle
            font.weight: Font.DemiBold
        }
        ScreenButton {
            id: closeButton
            objectName: root.name + "CloseButton"
            anchors.right: parent.right
            anchors.rightMargin: Style.screenGap
            anchors.verticalCenter: parent.verticalCenter
            width: Style.screenTouchTarget
            text: "\u2715"
            onClicked: if (root.closesItself) view.hide()
        }
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: header.height
        anchors.margins: Style.screenGap

        Loader {
            id: pageLoader
            anchors.fill: parent
            active: root.opened && root.page !== null
            sourceComponent: root.page
        }
    }
}
