import QtQuick
import Pneumora.Screen.Device
import Pneumora.Screen.Waveforms
import "autovia"

// The graphics that the curve area's square slots show, by kind: 0 the lung picture, 1 the vent
// status, 2 the adaptive mode's target graph, 3 the monitored values, 4 the closed-loop weaning status.
Item {
    id: root

    // The screen host, with the scene's facade, connector and language.
    property var screen

    Component {
        id: lung
        LungGraphic { screen: root.screen }
    }
    Component {
        id: ventStatus
        VentStatusGraphic { screen: root.screen }
    }
    Component {
        id: targetGraph
        KrlGraphGraphic { screen: root.screen }
    }
    Component {
        id: monitoring
        MonitoringGraphic { screen: root.screen }
    }
    Component {
        id: weaning
        LobrelGraphic { screen: root.screen }
    }

    // The templates go with this scene: a run-wide list that still held them after the scene went would
    // hand the next scene's slots components that no longer exist.
    Component.onCompleted: WaveformsScreen.graphicsTemplates = [lung, ventStatus, targetGraph, monitoring, weaning]
    Component.onDestruction: {
        if (WaveformsScreen.graphicsTemplates.length > 0 && WaveformsScreen.graphicsTemplates[0] === lung)
            WaveformsScreen.graphicsTemplates = []
    }
}
