#pragma once

#include "PatientTooltipType.h"
#include "PneumoraTooltip.h"
#include "UIButtonAction.h"
#include "UIPopupData.h"

#include <QList>
#include <QObject>
#include <QQmlComponent>
#include <QQmlListProperty>

namespace pneumora {

// Editor-set data of one showroom tooltip: its layout values, body template, labels and wiring. The
// tooltip managers copy the layout into the tooltip and fill it as the popup manager fills the popup.
class UIShowroomTooltipData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int boardWidth MEMBER BoardWidth NOTIFY changed)
    Q_PROPERTY(int arrowWidth MEMBER ArrowWidth NOTIFY changed)
    Q_PROPERTY(int arrowHeight MEMBER ArrowHeight NOTIFY changed)
    Q_PROPERTY(pneumora::PneumoraTooltip::PivotPosition pivotPosition MEMBER PivotPosition NOTIFY changed)
    Q_PROPERTY(double pivotOffset MEMBER PivotOffset NOTIFY changed)
    Q_PROPERTY(double scale MEMBER Scale NOTIFY changed)
    Q_PROPERTY(double positionOffset MEMBER PositionOffset NOTIFY changed)
    Q_PROPERTY(QQmlComponent* contentTemplate MEMBER ContentTemplate NOTIFY changed)
    Q_PROPERTY(QQmlListProperty<pneumora::PopupLabel> labels READ labelList)
    Q_PROPERTY(QQmlListProperty<pneumora::UIButtonAction> buttonActions READ actionList)

public:
    using QObject::QObject;

    int BoardWidth = 900;
    int ArrowWidth = 150;
    int ArrowHeight = 75;
    PneumoraTooltip::PivotPosition PivotPosition = PneumoraTooltip::PivotPosition::Left;
    double PivotOffset = 0.5;
    double Scale = 1;
    double PositionOffset = 0;
    QQmlComponent* ContentTemplate = nullptr;
    QList<PopupLabel*> Labels;
    QList<UIButtonAction*> ButtonActions;

    // Copies the seven layout values into the tooltip.
    void ApplyLayout(PneumoraTooltip& tooltip) const;

Q_SIGNALS:
    void changed();

private:
    QQmlListProperty<PopupLabel> labelList() { return {this, &Labels}; }
    QQmlListProperty<UIButtonAction> actionList() { return {this, &ButtonActions}; }
};

// The same for one tooltip of the patient panel, keyed by its kind.
class UIPatientTooltipData : public UIShowroomTooltipData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tooltipType READ tooltipType WRITE setTooltipType NOTIFY changed)

public:
    using UIShowroomTooltipData::UIShowroomTooltipData;
    int tooltipType() const { return static_cast<int>(TooltipType); }
    void setTooltipType(int type) {
        TooltipType = static_cast<PatientTooltipType>(type);
        Q_EMIT changed();
    }

    PatientTooltipType TooltipType = PatientTooltipType::None;
};

} // namespace pneumora
