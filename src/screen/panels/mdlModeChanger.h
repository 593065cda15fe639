#pragma once

#include "EventManager.h"
#include "IModesWindow.h"
#include "ModeWindowBase.h"
#include "UIEventType.h"
#include "VentilatorParameterMessage.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace pneumora {

class mdlModeManager;

// The Modes window: the chosen mode's controls are previews with values of that mode, every edit stays in
// a panel-value table, and only Confirm hands the mode and then every prepared value to the connector.
// Choosing the mode that a running apnea backup uses takes it over at once. The store drives it
// (SelectMode, SelectAutoviaMode, the trigger types); the new-mode controls' Confirm calls ConfirmMode.
// It sits on the mode selector panel; its preview buttons are `Custom` buttons on the new-mode controls.
class mdlModeChanger : public ModeWindowBase, public IModesWindow {
    Q_OBJECT
    QML_NAMED_ELEMENT(ModeChanger)
    Q_MOC_INCLUDE("mdlModeManager.h")
    Q_PROPERTY(QObject* confirmButton MEMBER ConfirmButton)
    Q_PROPERTY(QObject* maleGenderButton MEMBER MaleGenderButton)
    Q_PROPERTY(QObject* femaleGenderButton MEMBER FemaleGenderButton)
    Q_PROPERTY(QObject* heightCircleButtonCm MEMBER HeightCircleButtonCmObject)
    Q_PROPERTY(QObject* heightCircleButtonInch MEMBER HeightCircleButtonInchObject)
    Q_PROPERTY(QQuickItem* ibwText MEMBER IBWText)
    Q_PROPERTY(QQuickItem* modeNameText MEMBER ModeNameText)
    Q_PROPERTY(pneumora::mdlModeManager* modeManager MEMBER ModeManager)
    Q_PROPERTY(QString selectedMode READ selectedModeName NOTIFY selectedModeChanged)

public:
    using ModeWindowBase::ModeWindowBase;

    static constexpr float kNoValue = -1000000.0F;

    VentModeID SelectedVentMode = VentModeID::KRL;
    VentModeID SelectedBackupVentMode = VentModeID::VOID;
    float Gender = 0.0F;
    QPointer<QObject> ConfirmButton, MaleGenderButton, FemaleGenderButton;
    QPointer<QObject> HeightCircleButtonCmObject, HeightCircleButtonInchObject;
    QPointer<QQuickItem> IBWText, ModeNameText;
    QPointer<mdlModeManager> ModeManager;
    std::vector<mdlVentilatorParameterValue> panelValues;
    std::vector<mdlVentilatorParameterType> restoredFromBackupParameters;

    // The store's side.
    void SelectMode() override;
    void SelectAutoviaMode() override;
    Q_INVOKABLE void ConfirmMode() override;
    Q_INVOKABLE void SetInspTriggerType(int type) override;
    Q_INVOKABLE void SetExpTriggerType(int type) override;
    bool IsSelectedModeApplied() const override { return _selectedModeApplied; }
    VentModeID SelectedMode() const override { return SelectedVentMode; }
    void SetSelectedMode(VentModeID mode) override;

    Q_INVOKABLE void SwitchFlowPTrigger(bool toggleIsOn) { SetInspTriggerType(toggleIsOn ? 0 : 1); }
    Q_INVOKABLE void SetFlowTrigger();
    Q_INVOKABLE void SetPTrigger();
    Q_INVOKABLE void OnMaleGenderButtonClick();
    Q_INVOKABLE void OnFemaleGenderButtonClick();
    Q_INVOKABLE void OnApneaBackupToggle(bool on);
    Q_INVOKABLE void OnAutomaticToggle(bool on);
    void OnHeightCircleButtonValueChanged(float value);
    void OnSetDefaultCircleButtonValues(mdlCircleButton* circleButton);
    void UpdateCalculatedLabels() override;
    void UpdateSelectedCircleButtonsMinMaxLimits();
    void CachePanelValues(const mdlModeInfo* info);
    void CacheParametersRestoredFromBackup(const mdlModeInfo* info);
    float GetCurrentPanelValue(mdlVentilatorParameterType type) const;
    void SetCurrentPanelValue(mdlVentilatorParameterType type, float value);

    QString selectedModeName() const { return QString::fromLatin1(enumName(SelectedVentMode)); }

Q_SIGNALS:
    void selectedModeChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    mdlCircleButton* HeightButtonCm() const;
    mdlCircleButton* HeightButtonInch() const;
    mdlCircleButton* ShownHeightButton() const;
    void BindButtons();
    void UnbindButtons();
    void OnButtonValueChanged(mdlCircleButton* button, float value);
    void OnButtonApplied(mdlCircleButton* button, float value);
    void ApplyAutomaticState(bool on);
    void UpdateGenderButtons();
    void UpdateIBWText();
    void UpdateConfirmButton();
    void ShowModeName();
    void OpenPopup(int popupType);
    void WarnAboutTriggerType(int type);

    EventManager<UIEventType>* _uiEvents = nullptr;
    bool _selectedModeApplied = false;
    bool _heightBound = false;
    std::vector<std::pair<QPointer<mdlCircleButton>, std::vector<quint64>>> _bindings;
    const mdlModeInfo* _info = nullptr;
};

} // namespace pneumora
