import QtQuick
import Pneumora.Bedside

// Inside a button: while the button is held down its events repeat, first after a short wait and then
// quickly, so that a long way (30 cm of height) takes one press rather than thirty taps. The tap itself
// is the button's own click.
Item {
    id: repeat

    property alias events: sequence.events
    property int delay: 450
    property int interval: 90
    readonly property bool held: parent !== null && parent.pressed === true
    property bool repeating: false

    onHeldChanged: if (!held) repeating = false

    UIEventSequence { id: sequence }

    Timer {
        running: repeat.held
        repeat: true
        interval: repeat.repeating ? repeat.interval : repeat.delay
        onTriggered: {
            repeat.repeating = true
            sequence.Invoke()
        }
    }
}
