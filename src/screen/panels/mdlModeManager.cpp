/*
 * Runs the controls of the mode that is currently active and writes edits of its toggles and
 * trigger types straight to the simulator connector. OpenPanel is the main entry: it picks the
 * buttons for the mode, subscribes to them, shows them and then brings toggles, trigger indicators
 * and labels in line with the connector. After that, button events and target_MV outputs lead back
 * to UpdateCalculatedLabels, which recomputes the labels from the buttons' current values. The
 * chosen description in _info and the selected button list are shared by these steps, so OpenPanel
 * sets both before anything reads them.
 */
#include "mdlModeManager.h"

#include "Injector.h"
#include "PopupEventMessage.h"
#include "PopupType.h"
#include "ToggleWidget.h"
#include "ValueFormatters.h"
#include "VentilatorModel.h"
#include "mdlCircleButton.h"
#include "mdlSimulatorConnector.h"

#include <QDebug>
#include <cmath>

namespace pneumora {

namespace {

using Type = mdlVentilatorParameterType;

mdlSimulatorConnector* connector() {
    // The result can be null, so each caller tests it before use.
    return mdlSimulatorConnector::Instance();
}

} // namespace

void mdlModeManager::inject(platform::Injector& injector) {
    ModeWindowBase::inject(injector);
    using Bus = EventManager<UIEventType>;
    // Without a bus the pointer stays null and the trigger warning is simply not published.
    _uiEvents = injector.canProvide<Bus>() ? &injector.get<Bus>() : nullptr;
}

VentModeID mdlModeManager::ActiveMode() const {
    mdlSimulatorConnector* instance = connector();
    return instance != nullptr ? instance->ActiveVentMode : VentModeID::KRL;
}

void mdlModeManager::onEnabled() {
    // Clearing the flag lets the trigger warning appear once more after each enabling.
    mdlCircleButton::SetTriggerTypeWarningShown(false);
    HideAllButtons();
    if (PSyncToggle) {
        PSyncToggle->setIsOnWithoutNotify(PSyncValue);
    }
    if (mdlSimulatorConnector* instance = connector()) {
        instance->AddModelOutputListener(this, &mdlModeManager::OnTargetMinuteVolume,
                                         mdl_outNum_full_set::target_MV);
        // Remembers that the listener was added, so onDisabled removes it only after a matching
        // registration.
        _listening = true;
    }
}

void mdlModeManager::onDisabled() {
    if (_listening) {
        _listening = false;
        if (mdlSimulatorConnector* instance = connector()) {
            instance->RemoveModelOutputListener(this, &mdlModeManager::OnTargetMinuteVolume,
                                                mdl_outNum_full_set::target_MV);
        }
    }
}

void mdlModeManager::OnTargetMinuteVolume(const mdlModelOutputMessage& message) {
    if (message.ModelOutputType == mdl_outNum_full_set::target_MV) {
        UpdateCalculatedLabels();
    }
}

void mdlModeManager::OpenPanel() {
    mdlSimulatorConnector* instance = connector();
    // With AKRL active the panel keeps its previous selection, bindings and labels.
    if (ActiveMode() == VentModeID::AKRL) {
        return;
    }
    selectedCircleButtonsList.clear();
    HideTriggerIndicators();
    _info = InfoFor(ActiveMode());
    const TimingPhilosophy timing =
        instance != nullptr ? instance->GetSettings().timingPhilosophy : TimingPhilosophy::TIPause;
    if (_info != nullptr) {
        // The list for the present PSync state goes in first and the one for the opposite state
        // second, so switching PSyncValue swaps their roles.
        const auto& current = PSyncValue ? _info->PSyncOnParameterTypeList : _info->PSyncOffParameterTypeList;
        const auto& other = PSyncValue ? _info->PSyncOffParameterTypeList : _info->PSyncOnParameterTypeList;
        selectedCircleButtonsList = MatchButtons(*_info, timing, &current, &other);
    }
    // Subscribing comes before showing, so a change signalled while a button is being enabled
    // already reaches the handlers.
    BindButtons();
    // Shown buttons read their values from the connector as they are enabled.
    ShowOnly(selectedCircleButtonsList);
    ShowDescriptionObjects(_info);
    if (_info != nullptr) {
        const bool hasApneaBackup = _info->HasVentilatorParameterType(Type::Apnea_backup);
        if (ApneaBackupToggle) {
            setObjectShown(ApneaBackupToggle, hasApneaBackup);
            if (hasApneaBackup && instance != nullptr) {
                // Set without notifying, because the value comes from the connector and must not
                // be written back through the toggle's handler.
                ApneaBackupToggle->setIsOnWithoutNotify(
                    instance->GetVentilatorParameterValue(Type::Apnea_backup) == 1.0F);
            }
            ShowApneaBackupGroups(ApneaBackupToggle->isOn());
        }
        if (ApneaBackupModeText) {
            ApneaBackupModeText->setProperty("text", ModeDisplayName(_info->BackupVentModeID));
        }
        bool automatic = AutomaticValue;
        if (AutomaticToggle) {
            AutomaticToggle->setIsOnWithoutNotify(AutomaticValue);
        } else {
            // With no automatic toggle the state follows the apnea backup: a mode that has a
            // backup switched on gives false, while a mode without one gives true.
            automatic = !(ApneaBackupToggle && hasApneaBackup && ApneaBackupToggle->isOn());
        }
        // This does more than refresh the view: it stores AutomaticValue and sends it to the
        // connector.
        OnAutomaticValueChanged(automatic);
        if (instance != nullptr && _info->HasVentilatorParameterType(Type::Flow_trigger) &&
            _info->HasVentilatorParameterType(Type::P_trigger)) {
            // Going through the setter writes the same type back and shows its indicator; a
            // nonzero type can also open the warning popup while the panel opens.
            SetInspTriggerType(
                static_cast<int>(instance->GetVentilatorParameterValue(Type::Insp_Trigger_type)));
        }
        if (instance != nullptr && _info->HasVentilatorParameterType(Type::ETS)) {
            SetExpTriggerType(
                static_cast<int>(instance->GetVentilatorParameterValue(Type::Exp_Trigger_type)));
        }
    }
    if (PSyncToggle) {
        PSyncToggle->setIsOnWithoutNotify(PSyncValue);
    }
    UpdateCalculatedLabels();
    RequestLabelRefresh();
}

void mdlModeManager::BindButtons() {
    // Old subscriptions are removed first, since OpenPanel can run repeatedly and each change
    // would otherwise call the handlers several times.
    for (auto& [button, ids] : _bindings) {
        if (button) {
            button->OnValuesChanged.unsubscribe(ids[0]);
            button->OnApplyValues.unsubscribe(ids[1]);
        }
    }
    _bindings.clear();
    for (mdlCircleButton* button : CircleButtonList()) {
        std::vector<quint64> ids;
        // The order of the two ids matters: index 0 is the value change and index 1 the apply, as
        // the unsubscribe loop above expects.
        ids.push_back(button->OnValuesChanged.subscribe(
            [this](float value) { OnCircleButtonValueChange(value); }, this));
        ids.push_back(
            button->OnApplyValues.subscribe([this](float value) { OnCircleButtonApplyValue(value); }, this));
        _bindings.emplace_back(button, std::move(ids));
    }
}

// The passed value is ignored because the labels are recomputed from CurrentValue of all selected
// buttons.
void mdlModeManager::OnCircleButtonValueChange(float) {
    UpdateCalculatedLabels();
}

void mdlModeManager::OnCircleButtonApplyValue(float) {
    // Limits are checked before the labels are computed, so the labels use whatever values the
    // check leaves in the buttons.
    CheckSelectedCircleButtonsMinMaxLimits();
    // A cancelled edit applies the value from before it, so the ratios follow it back.
    UpdateCalculatedLabels();
}

void mdlModeManager::CheckSelectedCircleButtonsMinMaxLimits() {
    mdlSimulatorConnector* instance = connector();
    if (instance == nullptr) {
        return;
    }
    // The limits are asked from the connector at the time of the check, not cached.
    HoldInsideLimits({
        .lower = [instance](Type type) { return instance->GetVentilatorParameterMinLimitValue(type); },
        .upper = [instance](Type type) { return instance->GetVentilatorParameterMaxLimitValue(type); },
        .markLimits = false,
        .clamped = nullptr,
    });
}

void mdlModeManager::OnAutomaticValueChanged(bool on) {
    if (_info != nullptr) {
        mdlSimulatorConnector* instance = connector();
        const TimingPhilosophy timing =
            instance != nullptr ? instance->GetSettings().timingPhilosophy : TimingPhilosophy::TIPause;
        GhostBackupButtons(*_info, timing, on);
    }
    // Stored even without a description or connector, so the next OpenPanel can restore the toggle
    // from it.
    AutomaticValue = on;
    if (mdlSimulatorConnector* instance = connector()) {
        instance->SetAutomaticBackupSettings(on);
    }
}

void mdlModeManager::OnApneaBackupValueChanged(bool on) {
    if (mdlSimulatorConnector* instance = connector()) {
        instance->SetVentilatorParameterValue(Type::Apnea_backup, on ? 1.0F : 0.0F);
    }
    ShowApneaBackupGroups(on);
    // Without its own toggle, automatic is the inverse of the backup: switching the backup on
    // writes 1 and turns automatic off.
    if (!AutomaticToggle) {
        OnAutomaticValueChanged(!on);
    }
}

void mdlModeManager::WarnAboutTriggerType(int type) {
    // Type 0 never warns. The flag lives on mdlCircleButton and serves both trigger setters, so
    // inspiratory type 1 followed by expiratory type 1 opens one popup.
    if (type == 0 || mdlCircleButton::TriggerTypeWarningShown()) {
        return;
    }
    if (_uiEvents != nullptr) {
        auto message = PopupEventMessage::GetPooled(PopupType::INSP_EXP_TRIGGERS_WARNING);
        _uiEvents->Publish(UIEventType::OPEN_POPUP_PANEL, message);
    }
    mdlCircleButton::SetTriggerTypeWarningShown(true);
}

void mdlModeManager::SetInspTriggerType(int type) {
    // Types 0 to 2 are known here; 3 is logged and leaves the connector, the indicator and the
    // warning flag untouched.
    if (type > 2) {
        qCritical().noquote() << QStringLiteral("Unknown Insp Trigger type %1").arg(type);
        return;
    }
    WarnAboutTriggerType(type);
    if (mdlSimulatorConnector* instance = connector()) {
        instance->SetVentilatorParameterValue(Type::Insp_Trigger_type, static_cast<float>(type));
    }
    ShowInspTrigger(type);
}

void mdlModeManager::SetExpTriggerType(int type) {
    // The upper bound is 1, lower than for the inspiratory trigger.
    if (type > 1) {
        qCritical().noquote() << QStringLiteral("Unknown Exp Trigger type %1").arg(type);
        return;
    }
    WarnAboutTriggerType(type);
    if (mdlSimulatorConnector* instance = connector()) {
        instance->SetVentilatorParameterValue(Type::Exp_Trigger_type, static_cast<float>(type));
    }
    ShowExpTrigger(type);
}

// Only swaps which of the two objects is visible; no setting is written.
void mdlModeManager::SetFlowTrigger() {
    setObjectShown(FlowTriggerGo, true);
    setObjectShown(PTriggerGo, false);
}

void mdlModeManager::SetPTrigger() {
    setObjectShown(FlowTriggerGo, false);
    setObjectShown(PTriggerGo, true);
}

void mdlModeManager::UpdateCalculatedLabels() {
    mdlSimulatorConnector* instance = connector();
    if (instance == nullptr) {
        return;
    }
    // The table carries the values now on the buttons, so labels follow an edit before it is
    // applied.
    std::vector<mdlVentilatorParameterValue> table;
    for (mdlCircleButton* button : selectedCircleButtonsList) {
        table.push_back({button->VentilatorParameterType, button->CurrentValue});
    }
    const VentModeID mode = ActiveMode();
    for (mdlVentilatorParameterLabel* label : VentilatorParameterLabels) {
        if (label == nullptr || !label->Enabled || !label->TargetText) {
            continue;
        }
        QString text;
        if (label->UseVentilatorParameter) {
            const float value =
                instance->CalculateVentilatorParameterValue(label->VentilatorParameterType, mode, table);
            // The ratio has its own formatter, which does not take the label's OverrideDecimals.
            text = label->VentilatorParameterType == Type::I_2_E
                       ? mdlVentilatorModel::FormatI2E(value, false)
                       : instance->FormatVentilatorParameter(value, label->VentilatorParameterType, mode,
                                                             label->OverrideDecimals);
        } else {
            const float value = instance->CalculateModelOutputValue(label->modelOutput, mode, table);
            text =
                mdlModelOutputFormater::FormatModelOutput(value, label->modelOutput, label->OverrideDecimals);
        }
        WriteLabel(*label, text);
    }
}

} // namespace pneumora
