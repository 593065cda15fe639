import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Framework.Presenters
import Pneumora.Screen.Autovia

// The closed-loop mode's main screen. While the mode is chosen, its controls overlay replaces the right
// column with the three closed-loop settings (%MinVol, PEEP, Oxygen), framed together where the
// controller sets neighbouring ones; while it ventilates, its ventilation overlay fills the lower half of
// the curve area with the measured SpO2 and PetCO2 and three pages: the horizon bars over the CO2 and
// pulse curves, the two target graphs, and the weaning trials.
Item {
    id: root
    objectName: "AutoviaScreen"

    // The screen host, with the scene's facade, connector and language.
    property var screen
    property var curveArea
    // Where the two overlays lie, in this item's coordinates.
    property rect controlsRect
    property rect ventilationRect

    readonly property alias view: view

    AutoviaView {
        id: view
        objectName: "AutoviaView"
        layoutManager: root.curveArea ? root.curveArea.layoutManager : null
        mainPanelContainer: root.curveArea ? root.curveArea.closedLoopMainSlot : null
        lobrelPanelContainer: root.curveArea ? root.curveArea.closedLoopLobrelSlot : null
        pCO2PanelContainers: root.curveArea ? [root.curveArea.closedLoopPCO2Slot] : []
        plethysPanelContainers: root.curveArea ? [root.curveArea.closedLoopPlethysSlot] : []
        tabSelector: pages
        normalTextColor: Style.text
    }

    // Made the first time the mode is chosen, and kept from then on.
    Loader {
        objectName: "AutoviaControlsOverlay"
        x: root.controlsRect.x
        y: root.controlsRect.y
        width: root.controlsRect.width
        height: root.controlsRect.height
        visible: view.controlsOverlayShown
        active: false
        Binding on active {
            when: view.controlsOverlayShown
            value: true
            restoreMode: Binding.RestoreNone
        }
        sourceComponent: AutoviaControls {
            view: root.view
        }
        // The settings synchronisation hears the edits of buttons made after the start too.
        onLoaded: if (root.screen) root.screen.settingsSync.TakeCircleButtons(item)
    }

    // The ventilation overlay's pages; outside the overlay, which is made only when first shown, since the
    // closed-loop view pages through them from the start.
    AutoviaTabSelectorView {
        id: pages
        tabItems: [
            TabItem { tabType: "First" },
            TabItem { tabType: "Second" },
            TabItem { tabType: "Third" }
        ]
    }

    // Made the first time the mode ventilates, and kept from then on.
    Loader {
        id: ventilation
        objectName: "AutoviaVentilationOverlay"
        x: root.ventilationRect.x
        y: root.ventilationRect.y
        width: root.ventilationRect.width
        height: root.ventilationRect.height
        visible: view.ventilationOverlayShown
        active: false
        Binding on active {
            when: view.ventilationOverlayShown
            value: true
            restoreMode: Binding.RestoreNone
        }
        sourceComponent: Item {
            Component.onCompleted: {
                const tabViews = [horizons, graphs, trials]
                tabViews.forEach((tabView, index) => pages.tabItems[index].tabView = tabView)
            }

            AutoviaHeader {
                id: header
                width: parent.width
                height: 64
                view: root.view
                screen: root.screen
            }

            Item {
                id: body
                y: header.height + Style.screenGap / 2
                width: parent.width
                height: parent.height - y
                enabled: root.view.viewsContentEnabled

                AutoviaHorizonsPage {
                    id: horizons
                    objectName: "AutoviaPageHorizons"
                    anchors.fill: parent
                    screen: root.screen
                }
                AutoviaGraphsPage {
                    id: graphs
                    objectName: "AutoviaPageGraphs"
                    anchors.fill: parent
                    screen: root.screen
                    SceneObject.active: false
                }
                AutoviaTrialsPage {
                    id: trials
                    objectName: "AutoviaPageTrials"
                    anchors.fill: parent
                    screen: root.screen
                    SceneObject.active: false
                }
            }
        }
    }
}
