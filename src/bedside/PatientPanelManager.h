#pragma once

#include "AddressableLoadingEventType.h"
#include "CameraEventType.h"
#include "Event.h"
#include "PanelManagerBase.h"
#include "PatientPanel.h"
#include "PatientTooltipType.h"

#include <QList>
#include <QQmlListProperty>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace pneumora {

class MainStore;

// Scene data: which element the tooltip of a kind points at.
class PatientTooltipTarget : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int patientTooltip READ patientTooltip WRITE setPatientTooltip NOTIFY changed)
    Q_PROPERTY(QString targetElementName MEMBER TargetElementName NOTIFY changed)

public:
    using QObject::QObject;
    int patientTooltip() const { return static_cast<int>(PatientTooltip); }
    void setPatientTooltip(int type) {
        PatientTooltip = static_cast<PatientTooltipType>(type);
        Q_EMIT changed();
    }

    PatientTooltipType PatientTooltip = PatientTooltipType::None;
    QString TargetElementName;

Q_SIGNALS:
    void changed();
};

// Owns the patient panel's controls for the patient controllers: it names the buttons of the three
// groups, hands the condition list's and the sliders' changes to the controllers' callbacks, offers
// every control to them through its operations, opens tooltips, and runs the panel's first appearance
// over a newly loaded environment, after whose first close the start button becomes cancel and the
// side menu appears. It holds no patient logic.
class PatientPanelManager : public SafeAreaPanelManager<PatientPanel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList patientTypeButtonNames MEMBER PatientTypeButtonNames)
    Q_PROPERTY(QStringList patientGenderButtonNames MEMBER PatientGenderButtonNames)
    Q_PROPERTY(QStringList patientActivityButtonNames MEMBER PatientActivityButtonNames)
    Q_PROPERTY(QQmlListProperty<pneumora::PatientTooltipTarget> patientTooltips READ patientTooltipList)

public:
    using SafeAreaPanelManager<PatientPanel>::SafeAreaPanelManager;

    QStringList PatientTypeButtonNames;
    QStringList PatientGenderButtonNames;
    QStringList PatientActivityButtonNames;
    QList<PatientTooltipTarget*> PatientTooltips;

    // Filled by the controllers while they are enabled.
    platform::Event<int> OnConditionDropdownValueChanged;
    platform::Event<float> OnResistanceSliderValueChanging;
    platform::Event<float> OnComplianceSliderValueChanging;
    platform::Event<float> OnMetabolismSliderValueChanging;
    platform::Event<> OnResistanceSliderValueChanged;
    platform::Event<> OnComplianceSliderValueChanged;
    platform::Event<> OnMetabolismSliderValueChanged;

    // Condition.
    void SetConditionDropdownChoices(const QStringList& choices, int selectedIndex);
    void SetConditionBlockerVisibility(bool visible);
    void SetConditionBlockerText(const QString& text);
    // The notice under the condition list that the chosen condition could not be loaded.
    void SetConditionNoticeVisibility(bool visible);

    // Gender, height and weight.
    void SetGenderValue(int value);
    void SetHeightText(const QString& text);
    void SetWeightText(const QString& text);
    void SetHeightUnitCmLabelVisibility(bool visible);
    void SetHeightUnitInchLabelVisibility(bool visible);

    // The three sliders, by their item ("PatientItemResistance" ...).
    float GetSliderValue(const QString& item);
    void SetSliderValue(const QString& item, float value, bool notify);
    void SetSliderText(const QString& item, const QString& text);
    float GetSliderMinValue(const QString& item);
    void SetSliderMinValue(const QString& item, float value);
    float GetSliderMaxValue(const QString& item);
    void SetSliderMaxValue(const QString& item, float value);
    void SetSliderMinText(const QString& item, const QString& text);
    void SetSliderMaxText(const QString& item, const QString& text);
    void SetBlockerVisibility(const QString& item, bool visible);
    bool BlockerVisible(const QString& item);
    void SetBlockerText(const QString& item, const QString& text);
    void SetVirtualDraggerVisibility(const QString& item, bool visible);
    void SetVirtualDraggerValue(const QString& item, float value);

    // Activity.
    void SetActivityValue(int value);
    void SetActivityBlockerVisibility(bool visible);
    void SetActivityBlockerText(const QString& text);
    void SetActivityCounterText(const QString& text);

    // Remote session.
    void SetRemoteClientState(bool enabled);
    // The remote-session button is offered only where a remote-session backend is set up.
    void SetRemoteClientButtonVisibility(bool visible);
    void SetRemoteSessionJoinButtonVisibility(bool visible);
    void SetRemoteSessionLeaveButtonVisibility(bool visible);
    QString GetRemoteSessionNameTextFieldValue();
    void ClearRemoteSessionLogs();
    void AppendRemoteSessionLogs(const QString& text);

    // Tooltips.
    void ShowPatientTypeTooltip() { ShowTooltip(PatientTooltipType::PATIENT_TYPE); }
    void ShowPatientGenderTooltip() { ShowTooltip(PatientTooltipType::PATIENT_GENDER); }
    void ShowPatientHeightTooltip() { ShowTooltip(PatientTooltipType::PATIENT_HEIGHT); }
    void ShowPatientConditionTooltip() { ShowTooltip(PatientTooltipType::PATIENT_CONDITION); }
    void ShowPatientResistanceTooltip() { ShowTooltip(PatientTooltipType::PATIENT_RESISTANCE); }
    void ShowPatientComplianceTooltip() { ShowTooltip(PatientTooltipType::PATIENT_COMPLIANCE); }
    void ShowPatientMetabolismTooltip() { ShowTooltip(PatientTooltipType::PATIENT_METABOLISM); }
    void ShowPatientActivityTooltip() { ShowTooltip(PatientTooltipType::PATIENT_ACTIVITY); }
    void ShowTooltip(PatientTooltipType type);

    // The first patient panel manager of the loaded scenes.
    static PatientPanelManager* Find();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    static const std::vector<std::pair<UIEventType, void (PatientPanelManager::*)()>>& UISubscriptions();
    QQmlListProperty<PatientTooltipTarget> patientTooltipList() { return {this, &PatientTooltips}; }
    void NameGroupButtons(const QString& item, const QStringList& names);
    void ConnectControls();
    void DisconnectControls();
    // The condition names are keys: each appearance shows them in the panel's language then.
    void OnOpenPanel() {
        ShowPanel();
        ShowConditionChoicesInLanguage();
    }
    void ShowConditionChoicesInLanguage();
    void OnClosePanel() { HidePanel(); }
    void OnEnvironmentLoaded();
    void OnFirstClose();
    void OnConditionChosen(int index);
    void OnPanelClicked();

    EventManager<AddressableLoadingEventType>* _loadingEvents = nullptr;
    EventManager<CameraEventType>* _cameraEvents = nullptr;
    MainStore* _store = nullptr;
    // What ConnectControls did, undone in reverse by DisconnectControls.
    QList<std::function<void()>> _disconnects;
    bool _firstCloseSubscribed = false;
    bool _remoteClientOffered = false;
};

} // namespace pneumora
