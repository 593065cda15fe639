import QtQuick

// A scene that the content loader adds beside the first one.
Rectangle {
    objectName: "ExtraScene"
    x: 1000; y: 400; width: 200; height: 200
    color: "orange"
    Text { objectName: "ExtraLabel"; text: "extra" }
}
