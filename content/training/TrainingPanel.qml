import QtQuick
import Pneumora.Style
import Pneumora.Platform

// A raised panel of the trainer that takes every tap on it, so nothing below reacts.
Rectangle {
    radius: Style.radius
    color: Style.surface
    border.width: Style.px(3)
    border.color: Style.accent
    MouseArea { anchors.fill: parent }
}
