#pragma once

#include "PanelManagerBase.h"
#include "PneumoraTooltip.h"

#include <QPointer>

namespace pneumora {

class PatientTooltipEventMessage;
class UIPatientTooltipData;

// Shows the patient panel's tooltip: on OPEN_PATIENT_TOOLTIP it takes the settings of the kind asked
// for, lays the tooltip out, fills its body and labels on the next tick, wires its buttons and points
// it at the element; CLOSE_PATIENT_TOOLTIP hides it and unwires them. A turned screen points it at its
// element again.
class PatientTooltipManager : public SafeAreaPanelManager<PneumoraTooltip> {
    Q_OBJECT
    QML_ELEMENT
    // An object whose "tooltips" list holds UIPatientTooltipData (content/panels/PatientTooltipData.qml).
    Q_PROPERTY(QObject* tooltipSettings MEMBER tooltipSettings)

public:
    using SafeAreaPanelManager<PneumoraTooltip>::SafeAreaPanelManager;

    QPointer<QObject> tooltipSettings;

    QQuickItem* Target() const { return _target; }

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    void OnOpenTooltip(PatientTooltipEventMessage& message);
    void OnCloseTooltip();
    UIPatientTooltipData* SettingsFor(int type) const;
    void Fill(UIPatientTooltipData& data);
    void ReplaceContent(UIPatientTooltipData& data);

    ButtonActionWiring _clickEventCallbacks;
    QPointer<QQuickItem> _target;
};

} // namespace pneumora
