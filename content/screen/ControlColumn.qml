import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Screen.Controls

// The main-screen controls of the active mode: a circle button per setting that the mode lets the
// trainee change, stacked in the right column, and the hot-button editor whose slider view opens over
// the toolbar while a button is edited.
Item {
    id: root
    objectName: "ControlColumn"

    // The screen host, with the scene's facade, connector and language.
    property var screen

    readonly property real buttonHeight: (height - 2 * Style.screenGap) / 4
    // The value editor, which the store-bound buttons of the screen's other parts use too.
    readonly property alias hotButtonEditor: hotButtons.editor

    RoundedTile {
        anchors.fill: parent
    }

    CircleButtonModeSelector {
        circleButtons: [rate.logic, vt.logic, pcontrol.logic, psupport.logic, phighTwinlo.logic, phighAprv.logic,
            plowAprv.logic, thigh.logic, percentMinVol.logic, peep.logic, oxygen.logic, flow.logic]
        modeSelections: [
            ModeCircleButtonSelection { ventModeID: "CMV"; ventilatorParameterType: ["Rate", "VT", "PEEP", "Oxygen"] },
            ModeCircleButtonSelection { ventModeID: "PCMV"; ventilatorParameterType: ["Rate", "Pcontrol", "PEEP", "Oxygen"] },
            ModeCircleButtonSelection { ventModeID: "SIMV"; ventilatorParameterType: ["Rate", "VT", "PEEP", "Oxygen"] },
            ModeCircleButtonSelection { ventModeID: "PSIMV"; ventilatorParameterType: ["Rate", "Pcontrol", "PEEP", "Oxygen"] },
            ModeCircleButtonSelection { ventModeID: "SPONT"; ventilatorParameterType: ["Psupport", "PEEP", "Oxygen"] },
            ModeCircleButtonSelection { ventModeID: "XJVCMV"; ventilatorParameterType: ["Rate", "VT", "PEEP", "Oxygen"] },
            ModeCircleButtonSelection { ventModeID: "XJVSIMV"; ventilatorParameterType: ["Rate", "VT", "PEEP", "Oxygen"] },
            ModeCircleButtonSelection { ventModeID: "KRL"; ventilatorParameterType: ["Percent_MinVol", "PEEP", "Oxygen"] },
            ModeCircleButtonSelection { ventModeID: "AKRL"; ventilatorParameterType: ["Percent_MinVol", "PEEP", "Oxygen"] },
            ModeCircleButtonSelection { ventModeID: "TWINLO"; ventilatorParameterType: ["Rate", "Phigh_Twinlo", "PEEP", "Oxygen"] },
            ModeCircleButtonSelection { ventModeID: "APRV"; ventilatorParameterType: ["Phigh_APRV", "Plow_APRV", "T_high", "Oxygen"] },
            ModeCircleButtonSelection { ventModeID: "NIV"; ventilatorParameterType: ["Psupport", "PEEP", "Oxygen"] },
            ModeCircleButtonSelection { ventModeID: "NIV_ST"; ventilatorParameterType: ["Rate", "Psupport", "PEEP", "Oxygen"] },
            ModeCircleButtonSelection { ventModeID: "NCPAP_PS"; ventilatorParameterType: ["Rate", "Psupport", "PEEP", "Oxygen"] },
            ModeCircleButtonSelection { ventModeID: "Cannora"; ventilatorParameterType: ["Flow", "Oxygen"] }
        ]
    }

    Column {
        anchors.fill: parent
        anchors.topMargin: Style.screenGap
        anchors.bottomMargin: Style.screenGap

        MainCircleButton { id: rate; objectName: "RateButton"; parameter: "Rate"; labelName: "ID_PtCapRate"; unitName: "ID_PtUnitbpermin" }
        MainCircleButton { id: vt; objectName: "VTButton"; parameter: "VT"; labelName: "ID_PtCapVT"; unitName: "ID_PtUnitml" }
        MainCircleButton { id: pcontrol; objectName: "PcontrolButton"; parameter: "Pcontrol"; labelName: "ID_PtCapPcontrol"; unitName: "ID_PtUnitPressurecmH20" }
        MainCircleButton { id: psupport; objectName: "PsupportButton"; parameter: "Psupport"; labelName: "ID_PtCapPsupport"; unitName: "ID_PtUnitPressurecmH20" }
        MainCircleButton { id: phighTwinlo; objectName: "PhighTwinloButton"; parameter: "Phigh_Twinlo"; labelName: "ID_PtCapPhigh"; unitName: "ID_PtUnitPressurecmH20" }
        MainCircleButton { id: phighAprv; objectName: "PhighAPRVButton"; parameter: "Phigh_APRV"; labelName: "ID_PtCapPhigh"; unitName: "ID_PtUnitPressurecmH20" }
        MainCircleButton { id: plowAprv; objectName: "PlowAPRVButton"; parameter: "Plow_APRV"; labelName: "ID_PtCapPlow"; unitName: "ID_PtUnitPressurecmH20" }
        MainCircleButton { id: thigh; objectName: "ThighButton"; parameter: "T_high"; labelName: "ID_PtCapThigh"; unitText: "s" }
        MainCircleButton { id: percentMinVol; objectName: "PercentMinVolButton"; parameter: "Percent_MinVol"; labelName: "ID_PtCapPrentageMinVol"; unitText: "%" }
        MainCircleButton { id: peep; objectName: "PEEPButton"; parameter: "PEEP"; labelName: "ID_PtCapPEEP"; unitName: "ID_PtUnitPressurecmH20" }
        MainCircleButton { id: oxygen; objectName: "OxygenButton"; parameter: "Oxygen"; labelName: "ID_PtCapOxygen"; unitText: "%" }
        MainCircleButton { id: flow; objectName: "FlowButton"; parameter: "Flow"; labelName: "ID_ControlFlow"; unitName: "ID_PtUnitslpermin" }
    }

    component MainCircleButton: CircleButton {
        width: root.width
        height: root.buttonHeight
        dialSize: Math.min(170, height - 44)
        // Main-screen buttons stay on screen: they read their values again on every mode change, also
        // the one that follows the definition data.
        logic.readOnModeChange: true
    }

    // The slider view lies over the whole toolbar, above the windows, so that buttons in windows edit
    // there too; no toolbar button shows half beside it.
    HotButtonPanel {
        id: hotButtons
        parent: root.parent
        z: 100
        x: Style.screenMargin
        width: parent ? parent.width - 2 * Style.screenMargin : 0
        height: 86
        y: parent ? parent.height - Style.screenMargin - height : 0
    }
    // The editor that store-bound circle buttons (the closed-loop panels') edit with.
    SceneRefManagerView {
        buttonManager: hotButtons.editor
    }
}
