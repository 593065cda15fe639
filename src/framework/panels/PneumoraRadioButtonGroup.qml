import QtQuick
import Pneumora.Style
import Pneumora.Framework.Panels

// The preferences' radio-button group: a row of equal panel buttons, one per text; a tap selects.
PneumoraRadioButtonGroupElement {
    value: 0
    showButtonIcons: false
    implicitHeight: Style.touchTarget
    spacing: Style.spacing
    buttonComponent: Component { PneumoraButton {} }
}
