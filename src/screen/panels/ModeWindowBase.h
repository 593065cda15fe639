#pragma once

#include "Component.h"
#include "ToggleWidget.h"
#include "VentilatorSettingKinds.h"
#include "mdlModeData.h"
#include "mdlModeInfo.h"
#include "mdlVentilatorParameterLabel.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace pneumora {

class mdlCircleButton;

// What the Modes window and the Controls window share: the circle buttons under `buttonsRoot`, the
// objects a mode description switches on and off, the trigger choice and the calculated labels.
class ModeWindowBase : public platform::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(pneumora::mdlModeData* modeData MEMBER ModeData)
    // Every circle button under this object, hidden ones included, belongs to the window.
    Q_PROPERTY(QObject* buttonsRoot MEMBER ButtonsRoot)
    Q_PROPERTY(QObject* basicButton MEMBER BasicButtonGo)
    Q_PROPERTY(QObject* moreButton MEMBER MoreButtonGo)
    Q_PROPERTY(QObject* apneaButton MEMBER ApneaButtonGo)
    Q_PROPERTY(QObject* trcButton MEMBER TRCButtonGo)
    Q_PROPERTY(QObject* patientButton MEMBER PatientButtonGo)
    Q_PROPERTY(QObject* flowTrigger MEMBER FlowTriggerGo)
    Q_PROPERTY(QObject* pressureTrigger MEMBER PTriggerGo)
    Q_PROPERTY(QObject* thirdTrigger MEMBER ITriggerGo)
    Q_PROPERTY(QObject* expETrigger MEMBER ExpETriggerGo)
    Q_PROPERTY(QObject* expITrigger MEMBER ExpITriggerGo)
    Q_PROPERTY(platform::ToggleWidget* pSyncToggle MEMBER PSyncToggle)
    Q_PROPERTY(platform::ToggleWidget* flowPTriggerToggle MEMBER FlowPTriggerToggle)
    Q_PROPERTY(platform::ToggleWidget* apneaBackupToggle MEMBER ApneaBackupToggle)
    Q_PROPERTY(platform::ToggleWidget* automaticToggle MEMBER AutomaticToggle)
    Q_PROPERTY(QQuickItem* apneaBackupModeText MEMBER ApneaBackupModeText)
    Q_PROPERTY(QObject* apneaBackupControls MEMBER ApneaBackupControlsGo)
    Q_PROPERTY(QObject* apneaBackupControls2 MEMBER ApneaBackupControls2Go)
    Q_PROPERTY(QObject* sigh MEMBER SighGo)
    Q_PROPERTY(QObject* cannoraWarning MEMBER CannoraWarningGo)
    Q_PROPERTY(QObject* additionalControlsInfo MEMBER AdditionalControlsInfoGo)
    Q_PROPERTY(QObject* additionalPatientInfo MEMBER AdditionalPatientInfoGo)
    Q_PROPERTY(QQmlListProperty<pneumora::mdlVentilatorParameterLabel> labels READ labelsProperty)

public:
    using platform::Component::Component;

    QPointer<mdlModeData> ModeData;
    QPointer<QObject> ButtonsRoot;
    QPointer<QObject> BasicButtonGo, MoreButtonGo, ApneaButtonGo, TRCButtonGo, PatientButtonGo;
    QPointer<QObject> FlowTriggerGo, PTriggerGo, ITriggerGo, ExpETriggerGo, ExpITriggerGo;
    QPointer<platform::ToggleWidget> PSyncToggle, FlowPTriggerToggle, ApneaBackupToggle, AutomaticToggle;
    QPointer<QQuickItem> ApneaBackupModeText;
    QPointer<QObject> ApneaBackupControlsGo, ApneaBackupControls2Go, SighGo, CannoraWarningGo;
    QPointer<QObject> AdditionalControlsInfoGo, AdditionalPatientInfoGo;
    QList<mdlVentilatorParameterLabel*> VentilatorParameterLabels;

    // Every circle button of the window, in scene order.
    const std::vector<mdlCircleButton*>& CircleButtonList();
    const std::vector<mdlCircleButton*>& SelectedCircleButtons() const { return selectedCircleButtonsList; }

    // The setting a mode's entry stands for: under the I:E philosophy the inspiratory times are shown as
    // I:E ratios.
    static mdlVentilatorParameterType EffectiveSetting(mdlVentilatorParameterType type,
                                                       TimingPhilosophy philosophy);

    // Whether an entry of a PSync mode is shown with `current` the layout in force and `other` the other one.
    static bool ShownWithPSync(const ParameterTypeWithUIVariant& entry,
                               const std::vector<ParameterTypeWithUIVariant>& current,
                               const std::vector<ParameterTypeWithUIVariant>& other);

protected:
    // The buttons of the window that the mode's description lists, each once, in description order.
    std::vector<mdlCircleButton*> MatchButtons(const mdlModeInfo& info, TimingPhilosophy philosophy,
                                               const std::vector<ParameterTypeWithUIVariant>* pSyncCurrent,
                                               const std::vector<ParameterTypeWithUIVariant>* pSyncOther);
    // Hides every button (disabling it now), then shows the chosen ones (enabling them now, so they load).
    void ShowOnly(const std::vector<mdlCircleButton*>& shown);
    void HideAllButtons();
    void ShowDescriptionObjects(const mdlModeInfo* info);
    void HideTriggerIndicators();
    void ShowInspTrigger(int type);
    void ShowExpTrigger(int type);
    void ShowApneaBackupGroups(bool on);
    // Ghosts the buttons of the mode's backup settings while the backup follows the main settings
    // (putting back the value of one being edited), and enables them again when it does not.
    void GhostBackupButtons(const mdlModeInfo& info, TimingPhilosophy philosophy, bool ghosted);
    // How the selected buttons are held inside their dynamic limits: `lower` and `upper` answer a
    // setting's limits (asked, lower first, only of buttons that use them); with `markLimits` the buttons
    // show them too; `clamped` hears each value that a button was moved back to.
    struct LimitRule {
        std::function<float(mdlVentilatorParameterType)> lower, upper;
        bool markLimits = false;
        std::function<void(mdlVentilatorParameterType, float)> clamped;
    };
    void HoldInsideLimits(const LimitRule& rule);
    void RequestLabelRefresh();
    // Runs a requested label refresh once a frame has passed since it was asked for.
    void RefreshLabelsIfRequested();
    virtual void UpdateCalculatedLabels() = 0;
    void WriteLabel(mdlVentilatorParameterLabel& label, const QString& text);
    QString ModeDisplayName(VentModeID mode) const;
    const mdlModeInfo* InfoFor(VentModeID mode) const;

    void onLateUpdate(double seconds) override;

    std::vector<mdlCircleButton*> selectedCircleButtonsList;
    bool refreshLabels = false;
    int refreshLabelFrameCounter = 0;

private:
    QQmlListProperty<mdlVentilatorParameterLabel> labelsProperty() {
        return {this, &VentilatorParameterLabels};
    }

    std::vector<mdlCircleButton*> _circleButtons;
    bool _buttonsCollected = false;
    int _frame = 0;
};

void setObjectShown(QObject* object, bool shown);

} // namespace pneumora
