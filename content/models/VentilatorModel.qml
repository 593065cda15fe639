import QtQuick
import "devices"

// The device the room shows when the definition data names no model of its own: the Z9.
Z9 {}
