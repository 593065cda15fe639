import QtQuick
import Pneumora.Style
import Pneumora.Platform.Ui
import Pneumora.Framework.Events
import Pneumora.Framework.Panels
import Pneumora.Showroom.Scene
import "../panels"
import "../panels/showroom"

// The showroom's screen panels over the 3D line-up: one for each view (the whole line-up, one device
// close by, one device to explore) and their tooltips. The panels let the pointer through to the scene
// wherever they draw nothing. Texts are translation keys.
UIElement {
    id: document
    objectName: "ShowroomDocument"
    anchors.fill: parent
    pickable: false

    // The View3D the tooltips point into.
    property Item view
    readonly property var tooltips: ShowroomTooltipData {}

    // Main view: the whole line-up.
    ShowroomMainViewPanelElement {
        id: mainPanel
        objectName: "ShowroomMainViewPanel"
        anchors.fill: parent
        pickable: false
        opacity: mainFade.value
        PanelFade { id: mainFade }

        ViewTitle {
            x: Style.spacing * 2
            y: Style.spacing * 2
            title: "Showroom"
            subtitle: "Choose a ventilator"
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Style.spacing * 2
            y: Style.spacing * 2
            spacing: Style.spacing
            // The account and preferences controls take their place here.
            Item {
                objectName: "SlotAccount"
                width: 0
                height: Style.touchTarget
            }
            PneumoraButton {
                objectName: "ButtonHelp"
                width: Style.touchTarget
                text: "?"
            }
        }
        ShowroomHint {
            text: "Point at a device to see its name, tap it to look closely. A and D look along the line."
        }
    }
    ShowroomMainViewPanelManager {
        uiDocument: mainPanel
        buttonActions: [
            UIButtonAction { buttonName: "ButtonHelp"; uiEventType: UIEvents.CLICK_SHOWROOM_MAIN_VIEW_HELP_BUTTON }
        ]
    }

    // Close view: one device near by, its tooltip beside it.
    ShowroomCloseViewPanelElement {
        id: closePanel
        objectName: "ShowroomCloseViewPanel"
        anchors.fill: parent
        pickable: false
        opacity: closeFade.value
        PanelFade { id: closeFade }

        Row {
            x: Style.spacing * 2
            y: Style.spacing * 2
            spacing: Style.spacing
            PneumoraButton {
                objectName: "ButtonBack"
                width: Style.px(420)
                text: "‹  All devices"
            }
        }
        PneumoraButton {
            objectName: "ButtonHelp"
            anchors.right: parent.right
            anchors.rightMargin: Style.spacing * 2
            y: Style.spacing * 2
            width: Style.touchTarget
            text: "?"
        }
        PneumoraButton {
            objectName: "ButtonPrev"
            x: Style.spacing * 2
            anchors.verticalCenter: parent.verticalCenter
            width: Style.touchTarget
            text: "‹"
        }
        PneumoraButton {
            objectName: "ButtonNext"
            anchors.right: parent.right
            anchors.rightMargin: Style.spacing * 2
            anchors.verticalCenter: parent.verticalCenter
            width: Style.touchTarget
            text: "›"
        }
        ShowroomHint {
            text: "W explores the device, A and D show the previous and next one, S goes back."
        }
    }
    ShowroomCloseViewPanelManager {
        id: closeManager
        uiDocument: closePanel
        buttonActions: [
            UIButtonAction { buttonName: "ButtonHelp"; uiEventType: UIEvents.CLICK_SHOWROOM_CLOSE_VIEW_HELP_BUTTON },
            UIButtonAction { buttonName: "ButtonPrev"; uiEventType: UIEvents.CLICK_SHOWROOM_CLOSE_VIEW_PREV_BUTTON },
            UIButtonAction { buttonName: "ButtonNext"; uiEventType: UIEvents.CLICK_SHOWROOM_CLOSE_VIEW_NEXT_BUTTON },
            UIButtonAction { buttonName: "ButtonBack"; triggerEvent: ShowroomBackTrigger { panelManager: closeManager } }
        ]
    }

    // Explore view: the device alone, turned and zoomed, with its info points.
    ShowroomExploreViewPanelElement {
        id: explorePanel
        objectName: "ShowroomExploreViewPanel"
        anchors.fill: parent
        pickable: false
        opacity: exploreFade.value
        PanelFade { id: exploreFade }

        Row {
            x: Style.spacing * 2
            y: Style.spacing * 2
            spacing: Style.spacing
            PneumoraButton {
                objectName: "ButtonBack"
                width: Style.px(360)
                text: "‹  Device"
            }
            PneumoraButton {
                objectName: "ButtonCancel"
                width: Style.px(420)
                text: "All devices"
            }
        }
        PneumoraButton {
            objectName: "ButtonHelp"
            anchors.right: parent.right
            anchors.rightMargin: Style.spacing * 2
            y: Style.spacing * 2
            width: Style.touchTarget
            text: "?"
        }
        PneumoraButton {
            objectName: "ButtonPrev"
            x: Style.spacing * 2
            anchors.verticalCenter: parent.verticalCenter
            width: Style.touchTarget
            text: "‹"
        }
        PneumoraButton {
            objectName: "ButtonNext"
            anchors.right: parent.right
            anchors.rightMargin: Style.spacing * 2
            anchors.verticalCenter: parent.verticalCenter
            width: Style.touchTarget
            text: "›"
        }
        Column {
            anchors.right: parent.right
            anchors.rightMargin: Style.spacing * 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Style.spacing * 2
            spacing: Style.spacing
            PneumoraButton {
                objectName: "ButtonTraining"
                width: Style.px(520)
                text: "Training"
            }
            PneumoraButton {
                objectName: "ButtonSimulator"
                width: Style.px(520)
                text: "Start the simulator"
            }
        }
        ShowroomHint {
            text: "Drag to turn the device, scroll or pinch to zoom, tap a point to read about the part."
        }
    }
    ShowroomExploreViewPanelManager {
        id: exploreManager
        uiDocument: explorePanel
        buttonActions: [
            UIButtonAction { buttonName: "ButtonHelp"; uiEventType: UIEvents.CLICK_SHOWROOM_EXPLORE_VIEW_HELP_BUTTON },
            UIButtonAction { buttonName: "ButtonPrev"; uiEventType: UIEvents.CLICK_SHOWROOM_EXPLORE_VIEW_PREV_BUTTON },
            UIButtonAction { buttonName: "ButtonNext"; uiEventType: UIEvents.CLICK_SHOWROOM_EXPLORE_VIEW_NEXT_BUTTON },
            UIButtonAction { buttonName: "ButtonCancel"; uiEventType: UIEvents.CLICK_SHOWROOM_EXPLORE_VIEW_CANCEL_BUTTON },
            UIButtonAction { buttonName: "ButtonSimulator"; uiEventType: UIEvents.CLICK_SIMULATOR_BUTTON },
            UIButtonAction { buttonName: "ButtonTraining"; uiEventType: UIEvents.CLICK_TRAINING_BUTTON },
            UIButtonAction { buttonName: "ButtonBack"; triggerEvent: ShowroomBackTrigger { panelManager: exploreManager } }
        ]
    }

    // The tooltips, above the panels.
    UIElement {
        id: mainTooltipLayer
        anchors.fill: parent
        pickable: false
        PneumoraTooltip { objectName: "MainViewTooltip" }
    }
    ShowroomMainViewTooltipManager {
        uiDocument: mainTooltipLayer
        view: document.view
        tooltipData: document.tooltips.mainView
        titleLabel: "LabelTooltipTitle"
        localizationType: PanelLocalization.Dynamic
    }
    UIElement {
        id: closeTooltipLayer
        anchors.fill: parent
        pickable: false
        PneumoraTooltip { objectName: "CloseViewTooltip" }
    }
    ShowroomCloseViewTooltipManager {
        uiDocument: closeTooltipLayer
        view: document.view
        tooltipData: document.tooltips.closeView
        localizationType: PanelLocalization.Dynamic
        labels: [
            TooltipLabel { name: "LabelTooltipTitle"; type: TooltipKind.Title },
            TooltipLabel { name: "LabelTooltipText"; type: TooltipKind.Content }
        ]
        buttons: [
            TooltipButton { name: "ButtonExplore"; type: TooltipKind.Explore },
            TooltipButton { name: "ButtonTraining"; type: TooltipKind.Train },
            TooltipButton { name: "ButtonSimulator"; type: TooltipKind.Simulate }
        ]
    }
    UIElement {
        id: exploreTooltipLayer
        anchors.fill: parent
        pickable: false
        PneumoraTooltip { objectName: "ExploreViewTooltip" }
    }
    ShowroomExploreViewTooltipManager {
        uiDocument: exploreTooltipLayer
        view: document.view
        tooltipData: document.tooltips.exploreView
        localizationType: PanelLocalization.Dynamic
        moreInformationButton: "ButtonMoreInformation"
        labels: [
            TooltipLabel { name: "LabelTooltipTitle"; type: TooltipKind.Title },
            TooltipLabel { name: "LabelTooltipText"; type: TooltipKind.Content }
        ]
    }
}
