import QtQuick
import Pneumora.Style
import Pneumora.Platform
import Pneumora.Platform.Ui

// The chooser of the plotted pair of curves, opened by "CurveType".
Item {
    id: root
    objectName: "SpirexCurveTypeView"

    property var manager
    property var tr
    readonly property var pairs: [
        { name: "PawVolume", texts: ["ID_CurveCaptionPressure", "ID_CurveCaptionVolume"], extra: "" },
        { name: "PawVolumeDifference", texts: ["ID_CurveCaptionPressure", "ID_CurveCaptionVolume"], extra: "ID_deltaV" },
        { name: "PawFlow", texts: ["ID_CurveCaptionPressure", "ID_CurveCaptionFlow"], extra: "" },
        { name: "PesVolume", texts: ["ID_Pes", "ID_CurveCaptionVolume"], extra: "" },
        { name: "PtranspulmVolume", texts: ["ID_Ptranspulm", "ID_CurveCaptionVolume"], extra: "" }
    ]

    // The pair's caption: horizontal / vertical, with the volume difference where it is drawn.
    function pairName(index) {
        const pair = pairs[index]
        if (!pair || !tr)
            return ""
        return tr(pair.texts[0]) + " / " + tr(pair.texts[1]) + (pair.extra !== "" ? " + " + tr(pair.extra) : "")
    }

    anchors.fill: parent
    SceneObject.active: false

    NavigationView {
        id: view
        name: "SpirexCurveType"
    }
    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        radius: Style.screenRadius
        color: Style.surface
    }
    Column {
        anchors.centerIn: parent
        spacing: Style.screenGap

        Repeater {
            model: root.pairs
            ScreenButton {
                required property var modelData
                required property int index
                objectName: "SpirexCurveType" + modelData.name
                width: 520
                raisedLook: true
                checked: root.manager && root.manager.curveType === index
                text: root.pairName(index)
                onClicked: {
                    root.manager.SetCurveType(index)
                    view.hide()
                }
            }
        }
        ScreenButton {
            objectName: "SpirexCurveTypeCancel"
            width: 520
            text: root.tr("ID_BtnCancel")
            onClicked: {
                root.manager.SetCurveType(-1)
                view.hide()
            }
        }
    }
}
