import QtQuick
import Pneumora.Style
import Pneumora.Framework.Panels

// A row of equal panel buttons, one per text.
PneumoraButtonGroupElement {
    // A document's group starts with its first button selected unless it says value: -1.
    value: 0
    implicitHeight: Style.touchTarget
    spacing: Style.spacing
    buttonComponent: Component { PneumoraButton {} }
}
