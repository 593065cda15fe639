import QtQuick

// A first scene for the driver's own tests: controls to tap, one hidden and one covered, a key
// listener and a timer that runs on the frame loop's clock.
Item {
    id: scene

    property int taps: 0
    property int ticks: 0
    property string lastKey: ""

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    focus: true
    Keys.onPressed: event => scene.lastKey = event.text
    Keys.onReleased: event => scene.lastKey = "released " + event.text

    Rectangle {
        objectName: "CountButton"
        x: 100; y: 100; width: 200; height: 100
        color: "steelblue"
        MouseArea {
            anchors.fill: parent
            onClicked: scene.taps += 1
        }
    }

    Rectangle {
        objectName: "TouchButton"
        x: 100; y: 250; width: 200; height: 100
        color: "seagreen"
        TapHandler { onTapped: scene.taps += 10 }
    }

    Rectangle {
        objectName: "HiddenButton"
        x: 400; y: 100; width: 200; height: 100
        visible: false
        MouseArea { anchors.fill: parent; onClicked: scene.taps += 100 }
    }

    Rectangle {
        objectName: "CoveredButton"
        x: 700; y: 100; width: 200; height: 100
        MouseArea { anchors.fill: parent; onClicked: scene.taps += 1000 }
    }
    Rectangle {
        objectName: "Cover"
        x: 650; y: 50; width: 300; height: 200
        color: "grey"
    }

    Text { objectName: "Taps"; y: 400; text: scene.taps }
    Text { objectName: "Ticks"; y: 450; text: scene.ticks }
    Text { objectName: "LastKey"; y: 500; text: scene.lastKey }

    Timer {
        interval: 1000
        repeat: true
        running: true
        onTriggered: scene.ticks += 1
    }
}
