#pragma once

#include "EventManager.h"
#include "ModeWindowBase.h"
#include "ModelOutputMessage.h"
#include "UIEventType.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The Controls window: the running mode's settings on live circle buttons, changed directly, with the
// mode's tabs, trigger choice, apnea-backup and automatic toggles and calculated labels, and the buttons
// kept inside their dynamic limits after every apply. OpenPanel fills it each time the window opens.
// Not used for the closed-loop mode, which has screens of its own.
class mdlModeManager : public ModeWindowBase {
    Q_OBJECT
    QML_NAMED_ELEMENT(ModeManager)
    Q_PROPERTY(bool pSyncValue MEMBER PSyncValue)
    Q_PROPERTY(bool automaticValue MEMBER AutomaticValue)

public:
    using ModeWindowBase::ModeWindowBase;

    bool PSyncValue = true;
    bool AutomaticValue = true;

    Q_INVOKABLE void OpenPanel();
    void OnCircleButtonValueChange(float value);
    void OnCircleButtonApplyValue(float value);
    Q_INVOKABLE void OnApneaBackupValueChanged(bool on);
    Q_INVOKABLE void OnAutomaticValueChanged(bool on);
    Q_INVOKABLE void SetInspTriggerType(int type);
    Q_INVOKABLE void SetExpTriggerType(int type);
    Q_INVOKABLE void SwitchFlowPTrigger(bool toggleIsOn) { SetInspTriggerType(toggleIsOn ? 0 : 1); }
    Q_INVOKABLE void SetFlowTrigger();
    Q_INVOKABLE void SetPTrigger();
    void UpdateCalculatedLabels() override;
    void CheckSelectedCircleButtonsMinMaxLimits();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void OnTargetMinuteVolume(const mdlModelOutputMessage& message);
    void WarnAboutTriggerType(int type);
    void BindButtons();
    VentModeID ActiveMode() const;

    EventManager<UIEventType>* _uiEvents = nullptr;
    std::vector<std::pair<QPointer<mdlCircleButton>, std::vector<quint64>>> _bindings;
    const mdlModeInfo* _info = nullptr;
    bool _listening = false;
};

} // namespace pneumora
