/*
 * Runs the Modes window: it shows the buttons of the selected mode, lets the user edit their
 * values and sends them to the connector on confirmation. The edits live in `panelValues`, which
 * CachePanelValues fills on selection, the button and toggle handlers update, and the limits and
 * calculated labels read; ConfirmMode writes them out. A selection therefore has to fill the
 * button list, then the cache, and only then show the buttons. `_selectedModeApplied` is cleared
 * by a selection and set once the mode has been handed to the connector.
 */
#include "mdlModeChanger.h"

#include "FloatMath.h"
#include "Injector.h"
#include "NavigationChannel.h"
#include "NumberText.h"
#include "PopupEventMessage.h"
#include "PopupType.h"
#include "SceneObject.h"
#include "ToggleWidget.h"
#include "ValueFormatters.h"
#include "VentilatorModel.h"
#include "mdlCircleButton.h"
#include "mdlModeManager.h"
#include "mdlSimulatorConnector.h"

#include <QDebug>
#include <cmath>

namespace pneumora {

namespace {

using Type = mdlVentilatorParameterType;

mdlSimulatorConnector* connector() {
    return mdlSimulatorConnector::Instance();
}

// Decides which buttons MatchButtons and GhostBackupButtons work on; TIPause stands in while there
// is no connector.
TimingPhilosophy philosophy() {
    mdlSimulatorConnector* instance = connector();
    return instance != nullptr ? instance->GetSettings().timingPhilosophy : TimingPhilosophy::TIPause;
}

// The inspiratory trigger type is a choice between triggers, so it is cached, shown and sent only
// for a mode that lists both. Null info counts as listing neither.
bool listsBothTriggers(const mdlModeInfo* info) {
    return info != nullptr && info->HasVentilatorParameterType(Type::Flow_trigger) &&
           info->HasVentilatorParameterType(Type::P_trigger);
}

bool listsEts(const mdlModeInfo* info) {
    return info != nullptr && info->HasVentilatorParameterType(Type::ETS);
}

} // namespace

void mdlModeChanger::inject(platform::Injector& injector) {
    ModeWindowBase::inject(injector);
    using Bus = EventManager<UIEventType>;
    // The event bus is optional. Without it the window still works, but OpenPopup does nothing.
    _uiEvents = injector.canProvide<Bus>() ? &injector.get<Bus>() : nullptr;
}

// Runs at every opening, so the subscriptions made here must not pile up. No mode is selected yet
// at this point: the buttons stay hidden until SelectMode shows those of the chosen mode.
void mdlModeChanger::onEnabled() {
    HideAllButtons();
    std::vector<mdlCircleButton*> buttons = CircleButtonList();
    for (mdlCircleButton* height : {HeightButtonCm(), HeightButtonInch()}) {
        if (height != nullptr) {
            buttons.push_back(height);
            // These callbacks are lambdas and cannot be unsubscribed by method as the ones below
            // are, so a flag keeps them from being added again at the next opening. BindButtons
            // does not manage them, and they stay when it rebinds.
            if (!_heightBound) {
                height->OnValuesChanged.subscribe(
                    [this](float value) { OnHeightCircleButtonValueChanged(value); }, this);
                height->OnApplyValues.subscribe(
                    [this](float value) {
                        OnHeightCircleButtonValueChanged(value);
                        UpdateSelectedCircleButtonsMinMaxLimits();
                    },
                    this);
            }
        }
    }
    _heightBound = true;
    for (mdlCircleButton* button : buttons) {
        // Unsubscribing first leaves one subscription per button, however often the window is
        // enabled.
        button->OnSetDefaultValuesParameter.unsubscribe(this,
                                                        &mdlModeChanger::OnSetDefaultCircleButtonValues);
        button->OnSetDefaultValuesParameter.subscribe(this, &mdlModeChanger::OnSetDefaultCircleButtonValues);
    }
    // A choice cancelled earlier is gone: the window starts from the connector's selection.
    if (mdlSimulatorConnector* instance = connector()) {
        SelectedVentMode = instance->SelectedVentMode;
    }
    const mdlModeInfo* info = InfoFor(SelectedVentMode);
    // The backup mode follows from the mode's info; VOID stands for none when the mode has no
    // info.
    SelectedBackupVentMode = info != nullptr ? info->BackupVentModeID : VentModeID::VOID;
    UpdateConfirmButton();
    ShowModeName();
    Q_EMIT selectedModeChanged();
}

void mdlModeChanger::onDisabled() {}

mdlCircleButton* mdlModeChanger::HeightButtonCm() const {
    return HeightCircleButtonCmObject ? HeightCircleButtonCmObject->findChild<mdlCircleButton*>() : nullptr;
}

mdlCircleButton* mdlModeChanger::HeightButtonInch() const {
    return HeightCircleButtonInchObject ? HeightCircleButtonInchObject->findChild<mdlCircleButton*>()
                                        : nullptr;
}

// Picks the button by the centimetre object's own active flag. The inch button is the answer in
// all other cases, even if it is not active itself, and the result is null when it does not exist.
mdlCircleButton* mdlModeChanger::ShownHeightButton() const {
    mdlCircleButton* cm = HeightButtonCm();
    if (cm != nullptr && platform::SceneObject::of(cm->sceneObject())->isActive()) {
        return cm;
    }
    return HeightButtonInch();
}

// Makes `mode` the selection in the window and in the connector, but does not start it: only
// SetUiVentilatorMode does that. The gender is read before the gender buttons and the body weight
// text are refreshed because both depend on it.
void mdlModeChanger::SetSelectedMode(VentModeID mode) {
    SelectedVentMode = mode;
    // A new selection is unconfirmed, whatever was confirmed before. SelectMode sets the flag
    // again only on its backup branch.
    _selectedModeApplied = false;
    const mdlModeInfo* info = InfoFor(mode);
    if (info != nullptr) {
        SelectedBackupVentMode = info->BackupVentModeID;
    }
    mdlSimulatorConnector* instance = connector();
    if (instance != nullptr) {
        instance->SelectedVentMode = mode;
        Gender = instance->GetVentilatorParameterValue(Type::Gender);
    }
    ShowModeName();
    UpdateGenderButtons();
    UpdateIBWText();
    UpdateConfirmButton();
    Q_EMIT selectedModeChanged();
}

// Builds the window for SelectedVentMode, which must already hold the wanted mode. A mode now
// running as apnea backup takes the short way out and is applied at once; any other mode gets its
// buttons matched, its values cached and its toggles set, and then waits for ConfirmMode.
void mdlModeChanger::SelectMode() {
    SetSelectedMode(SelectedVentMode);
    mdlSimulatorConnector* instance = connector();
    _info = InfoFor(SelectedVentMode);
    if (instance != nullptr && instance->IsModeCurrentApneaBackup(SelectedVentMode)) {
        qWarning().noquote() << QStringLiteral("Backup mode selected as new mode, no confirm required!");
        // The list is cached before it is sent below, since this branch returns without reaching
        // the later call.
        CacheParametersRestoredFromBackup(_info);
        instance->SetUiVentilatorMode(SelectedVentMode, SelectedBackupVentMode);
        qInfo().noquote() << QStringLiteral("Confirmed: ") + QString::fromLatin1(enumName(SelectedVentMode));
        instance->SetVentilatorRestoredFromBackupParameters(restoredFromBackupParameters);
        _selectedModeApplied = true;
        return;
    }
    if (platform::NavigationChannel* channel = platform::NavigationChannel::current()) {
        channel->send(QStringLiteral("SelectMode"));
    }
    HideTriggerIndicators();
    selectedCircleButtonsList.clear();
    if (_info != nullptr) {
        // Must be complete before CachePanelValues, which makes one entry for each button in this
        // list.
        selectedCircleButtonsList = MatchButtons(*_info, philosophy(), &_info->PSyncOnParameterTypeList,
                                                 &_info->PSyncOffParameterTypeList);
        for (mdlCircleButton* button : selectedCircleButtonsList) {
            button->SetTargetMode(SelectedVentMode);
        }
    }
    BindButtons();
    // Has to run before ShowOnly: enabling a button asks OnSetDefaultCircleButtonValues for its
    // value, which comes from this cache. An entry missing at that moment would give the button
    // kNoValue.
    CachePanelValues(_info);
    CacheParametersRestoredFromBackup(_info);
    UpdateCalculatedLabels();
    RequestLabelRefresh();
    // Shown buttons load their range and value through OnSetDefaultCircleButtonValues as they are enabled.
    ShowOnly(selectedCircleButtonsList);
    if (mdlCircleButton* height = ShownHeightButton(); height != nullptr && instance != nullptr) {
        height->ApplyValueWithoutNotify(
            instance->GetVentilatorParameterValue(height->VentilatorParameterType));
    }
    ShowDescriptionObjects(_info);
    if (_info == nullptr) {
        return;
    }
    if (ApneaBackupToggle) {
        setObjectShown(ApneaBackupToggle, _info->HasVentilatorParameterType(Type::Apnea_backup));
        // Set without notifying, so OnApneaBackupToggle does not run and the groups are shown by
        // hand below. Only a cached value of exactly 1 switches the toggle on; kNoValue or 0
        // leaves it off.
        ApneaBackupToggle->setIsOnWithoutNotify(GetCurrentPanelValue(Type::Apnea_backup) == 1.0F);
        ShowApneaBackupGroups(ApneaBackupToggle->isOn());
    }
    if (ApneaBackupModeText) {
        ApneaBackupModeText->setProperty("text", ModeDisplayName(_info->BackupVentModeID));
    }
    if (instance != nullptr && listsBothTriggers(_info)) {
        // Comes after the caching because SetInspTriggerType only updates an entry that already
        // exists. A type other than 0 can open the trigger warning here.
        SetInspTriggerType(static_cast<int>(instance->GetVentilatorParameterValue(Type::Insp_Trigger_type)));
    }
    if (instance != nullptr && listsEts(_info)) {
        SetExpTriggerType(static_cast<int>(instance->GetVentilatorParameterValue(Type::Exp_Trigger_type)));
    }
    bool automatic = true;
    if (AutomaticToggle) {
        automatic = ModeManager ? ModeManager->AutomaticValue : true;
        AutomaticToggle->setIsOnWithoutNotify(automatic);
    } else {
        // Without an automatic toggle the state is the opposite of the apnea backup: toggle on and
        // Apnea_backup listed gives false, anything else true. OnApneaBackupToggle follows the
        // same rule with `!on`.
        automatic = !(ApneaBackupToggle && ApneaBackupToggle->isOn() &&
                      _info->HasVentilatorParameterType(Type::Apnea_backup));
    }
    ApplyAutomaticState(automatic);
}

// The closed-loop mode uses none of this window's circle buttons, so the list is emptied before
// caching and `panelValues` holds only the heights, the apnea backup and the trigger types.
void mdlModeChanger::SelectAutoviaMode() {
    _selectedModeApplied = false;
    selectedCircleButtonsList.clear();
    _info = InfoFor(SelectedVentMode);
    CachePanelValues(_info);
    UpdateCalculatedLabels();
    RequestLabelRefresh();
}

// Called at each selection, so the old bindings go first; otherwise one turn of a button would be
// handled several times.
void mdlModeChanger::BindButtons() {
    UnbindButtons();
    for (mdlCircleButton* button : CircleButtonList()) {
        std::vector<quint64> ids;
        // The ids are stored in this order, value change and then apply, and UnbindButtons relies
        // on it through ids[0] and ids[1].
        ids.push_back(button->OnValuesChanged.subscribe(
            [this, button](float value) { OnButtonValueChanged(button, value); }, this));
        ids.push_back(button->OnApplyValues.subscribe(
            [this, button](float value) { OnButtonApplied(button, value); }, this));
        _bindings.emplace_back(button, std::move(ids));
    }
}

void mdlModeChanger::UnbindButtons() {
    for (auto& [button, ids] : _bindings) {
        if (button) {
            button->OnValuesChanged.unsubscribe(ids[0]);
            button->OnApplyValues.unsubscribe(ids[1]);
        }
    }
    _bindings.clear();
}

// While a button is being turned only the cache and the labels follow. The limits of the other
// buttons wait for OnButtonApplied.
void mdlModeChanger::OnButtonValueChanged(mdlCircleButton* button, float value) {
    SetCurrentPanelValue(button->VentilatorParameterType, value);
    UpdateCalculatedLabels();
}

void mdlModeChanger::OnButtonApplied(mdlCircleButton* button, float value) {
    SetCurrentPanelValue(button->VentilatorParameterType, value);
    UpdateCalculatedLabels();
    UpdateSelectedCircleButtonsMinMaxLimits();
}

// The value is stored under the setting of the height button in view. The body weight text then
// reads that button's CurrentValue, not the argument.
void mdlModeChanger::OnHeightCircleButtonValueChanged(float value) {
    if (mdlCircleButton* height = ShownHeightButton()) {
        SetCurrentPanelValue(height->VentilatorParameterType, value);
    }
    UpdateIBWText();
}

// Gives a button its range and value when it asks for them. The range belongs to the selected
// mode, while the value is the edited one from the cache, so a button shown again keeps what the
// user entered. Heights are the exception and are read from the connector.
void mdlModeChanger::OnSetDefaultCircleButtonValues(mdlCircleButton* button) {
    mdlSimulatorConnector* instance = connector();
    if (button == nullptr || instance == nullptr) {
        return;
    }
    const Type type = button->VentilatorParameterType;
    const bool isHeight = type == Type::Height_cm || type == Type::Height_inch;
    const float value = isHeight ? instance->GetVentilatorParameterValue(type) : GetCurrentPanelValue(type);
    button->setRange(instance->GetVentilatorParameterMinValue(type, SelectedVentMode),
                     instance->GetVentilatorParameterMaxValue(type, SelectedVentMode), value,
                     static_cast<int>(std::nearbyint(
                         instance->GetVentilatorParameterDecimalValue(type, SelectedVentMode))),
                     instance->GetVentilatorParameterResolutionValue(type, SelectedVentMode));
    if (isHeight) {
        UpdateIBWText();
    }
    UpdateSelectedCircleButtonsMinMaxLimits();
}

void mdlModeChanger::UpdateSelectedCircleButtonsMinMaxLimits() {
    mdlSimulatorConnector* instance = connector();
    if (instance == nullptr) {
        return;
    }
    // The limits follow the window's values, and Confirm sends the table's value: a button moved back to
    // a limit writes it there, before the next limit is asked.
    HoldInsideLimits({
        .lower =
            [&](Type type) {
                return instance->GetVentilatorParameterMinLimitValue(type, SelectedVentMode, panelValues);
            },
        .upper =
            [&](Type type) {
                return instance->GetVentilatorParameterMaxLimitValue(type, SelectedVentMode, panelValues);
            },
        .markLimits = true,
        .clamped = [this](Type type, float limit) { SetCurrentPanelValue(type, limit); },
    });
}

// Rebuilds the table from the connector and discards earlier edits. After one entry per selected
// button come five fixed ones: both heights, the apnea backup and the two trigger types. A part
// that does not apply still gets an Invalid entry, so 8 buttons give 13 entries in any mode.
// Without a connector the table stays empty.
void mdlModeChanger::CachePanelValues(const mdlModeInfo* info) {
    panelValues.clear();
    mdlSimulatorConnector* instance = connector();
    if (instance == nullptr) {
        return;
    }
    for (mdlCircleButton* button : selectedCircleButtonsList) {
        panelValues.push_back(
            {button->VentilatorParameterType,
             instance->GetVentilatorParameterValue(button->VentilatorParameterType, SelectedVentMode)});
    }
    const auto heightEntry = [instance](mdlCircleButton* button) -> mdlVentilatorParameterValue {
        if (button == nullptr) {
            return {Type::Invalid, kNoValue};
        }
        return {button->VentilatorParameterType,
                instance->GetVentilatorParameterValue(button->VentilatorParameterType)};
    };
    panelValues.push_back(heightEntry(HeightButtonCm()));
    panelValues.push_back(heightEntry(HeightButtonInch()));
    if (ApneaBackupToggle) {
        const bool listed = info != nullptr && info->HasVentilatorParameterType(Type::Apnea_backup);
        // A mode that does not list the setting gets 0, not kNoValue: ConfirmMode sends this entry
        // whenever the toggle exists, and so sends "off".
        panelValues.push_back(
            {Type::Apnea_backup,
             listed ? instance->GetVentilatorParameterValue(Type::Apnea_backup, SelectedVentMode) : 0.0F});
    } else {
        panelValues.push_back({Type::Invalid, kNoValue});
    }
    if (listsBothTriggers(info)) {
        // Trigger types are whole numbers, so a fraction is cut off: 1.7 is cached as 1.
        panelValues.push_back({Type::Insp_Trigger_type,
                               std::trunc(instance->GetVentilatorParameterValue(Type::Insp_Trigger_type))});
    } else {
        panelValues.push_back({Type::Invalid, kNoValue});
    }
    if (listsEts(info)) {
        panelValues.push_back({Type::Exp_Trigger_type,
                               std::trunc(instance->GetVentilatorParameterValue(Type::Exp_Trigger_type))});
    } else {
        panelValues.push_back({Type::Invalid, kNoValue});
    }
}

void mdlModeChanger::CacheParametersRestoredFromBackup(const mdlModeInfo* info) {
    restoredFromBackupParameters = info != nullptr ? info->RestoredFromBackupParameterTypeList
                                                   : std::vector<mdlVentilatorParameterType>{};
}

// Returns the first entry of the type, or kNoValue if the table has none. SetCurrentPanelValue
// stops at the first match too, so reading and writing meet the same entry even if a type occurs
// twice.
float mdlModeChanger::GetCurrentPanelValue(mdlVentilatorParameterType type) const {
    for (const mdlVentilatorParameterValue& entry : panelValues) {
        if (entry.VentilatorParameterType == type) {
            return entry.Value;
        }
    }
    return kNoValue;
}

// Adds nothing: a setting the selected mode did not cache is ignored, which is why the cache has
// to be filled before any edit.
void mdlModeChanger::SetCurrentPanelValue(mdlVentilatorParameterType type, float value) {
    for (mdlVentilatorParameterValue& entry : panelValues) {
        if (entry.VentilatorParameterType == type) {
            entry.Value = value;
            return;
        }
    }
}

// Hands the selection to the connector: first the mode with its backup mode, then gender, height,
// apnea backup, trigger types and button values from the cache, and last the restored parameters
// and the automatic setting. Without a connector it returns early and the mode does not count as
// applied.
void mdlModeChanger::ConfirmMode() {
    mdlSimulatorConnector* instance = connector();
    if (instance == nullptr) {
        return;
    }
    instance->SetUiVentilatorMode(SelectedVentMode, SelectedBackupVentMode);
    qInfo().noquote() << QStringLiteral("Confirmed: ") + QString::fromLatin1(enumName(SelectedVentMode));
    instance->SetVentilatorParameterValue(Type::Gender, Gender);
    for (mdlCircleButton* height : {HeightButtonCm(), HeightButtonInch()}) {
        // Only a height button whose own object is active is sent, so the unit not in use does not
        // write its value.
        if (height != nullptr && platform::SceneObject::of(height->sceneObject())->isActive()) {
            instance->SetVentilatorParameterValue(height->VentilatorParameterType,
                                                  GetCurrentPanelValue(height->VentilatorParameterType));
        }
    }
    if (ApneaBackupToggle) {
        instance->SetVentilatorParameterValue(Type::Apnea_backup, GetCurrentPanelValue(Type::Apnea_backup));
    }
    // The same tests as in CachePanelValues, so a trigger type is sent only when the cache holds a
    // real entry for it, not an Invalid one.
    if (listsBothTriggers(_info)) {
        instance->SetVentilatorParameterValue(Type::Insp_Trigger_type,
                                              GetCurrentPanelValue(Type::Insp_Trigger_type));
    }
    if (listsEts(_info)) {
        instance->SetVentilatorParameterValue(Type::Exp_Trigger_type,
                                              GetCurrentPanelValue(Type::Exp_Trigger_type));
    }
    // The button's own flag, not the hierarchy: buttons on the tabs not in view are sent too.
    for (mdlCircleButton* button : selectedCircleButtonsList) {
        if (platform::SceneObject::of(button->sceneObject())->isActive()) {
            instance->SetVentilatorParameterValue(button->VentilatorParameterType,
                                                  GetCurrentPanelValue(button->VentilatorParameterType));
        }
    }
    instance->SetVentilatorRestoredFromBackupParameters(restoredFromBackupParameters);
    if (AutomaticToggle) {
        if (ModeManager) {
            // Kept in the mode manager as well, because the next SelectMode sets the toggle from
            // there.
            ModeManager->AutomaticValue = AutomaticToggle->isOn();
        }
        instance->SetAutomaticBackupSettings(AutomaticToggle->isOn());
    }
    // Set last, once the mode and its values have been sent.
    _selectedModeApplied = true;
}

// Type 0 gives no warning. The first other type opens the popup and sets a flag held by
// mdlCircleButton rather than by this window, so further changes stay quiet while it is set.
void mdlModeChanger::WarnAboutTriggerType(int type) {
    if (type != 0 && !mdlCircleButton::TriggerTypeWarningShown()) {
        OpenPopup(static_cast<int>(PopupType::INSP_EXP_TRIGGERS_WARNING));
        mdlCircleButton::SetTriggerTypeWarningShown(true);
    }
}

// Reached from SelectMode and, through the sync middleware, when the store reports an updated
// trigger type. Types above 2 are rejected before anything changes: no warning, no cache entry, no
// new display.
void mdlModeChanger::SetInspTriggerType(int type) {
    if (type > 2) {
        qCritical().noquote() << QStringLiteral("Unknown Insp Trigger type %1").arg(type);
        return;
    }
    WarnAboutTriggerType(type);
    SetCurrentPanelValue(Type::Insp_Trigger_type, static_cast<float>(type));
    ShowInspTrigger(type);
}

void mdlModeChanger::SetExpTriggerType(int type) {
    // There is one type fewer than for inspiration: 1 is the highest accepted, and 2 is logged and
    // ignored.
    if (type > 1) {
        qCritical().noquote() << QStringLiteral("Unknown Exp Trigger type %1").arg(type);
        return;
    }
    WarnAboutTriggerType(type);
    SetCurrentPanelValue(Type::Exp_Trigger_type, static_cast<float>(type));
    ShowExpTrigger(type);
}

void mdlModeChanger::SetFlowTrigger() {
    setObjectShown(FlowTriggerGo, true);
    setObjectShown(PTriggerGo, false);
}

void mdlModeChanger::SetPTrigger() {
    setObjectShown(FlowTriggerGo, false);
    setObjectShown(PTriggerGo, true);
}

// Changes only the cache and the display; the device gets the value in ConfirmMode. If the window
// has an automatic toggle, that toggle alone decides which backup buttons are ghosted.
void mdlModeChanger::OnApneaBackupToggle(bool on) {
    SetCurrentPanelValue(Type::Apnea_backup, on ? 1.0F : 0.0F);
    ShowApneaBackupGroups(on);
    if (!AutomaticToggle) {
        ApplyAutomaticState(!on);
    }
}

void mdlModeChanger::OnAutomaticToggle(bool on) {
    ApplyAutomaticState(on);
}

void mdlModeChanger::ApplyAutomaticState(bool on) {
    // There is no info before the first selection or for an unknown mode, and then there are no
    // backup buttons to ghost.
    if (_info == nullptr) {
        return;
    }
    GhostBackupButtons(*_info, philosophy(), on);
}

// Gender is 0 for male and 1 for female. The choice stays in this member until ConfirmMode sends
// it, but the body weight text follows at once.
void mdlModeChanger::OnMaleGenderButtonClick() {
    Gender = 0.0F;
    UpdateGenderButtons();
    UpdateIBWText();
}

void mdlModeChanger::OnFemaleGenderButtonClick() {
    Gender = 1.0F;
    UpdateGenderButtons();
    UpdateIBWText();
}

void mdlModeChanger::UpdateGenderButtons() {
    if (MaleGenderButton) {
        // The button of the current choice is disabled, so only the other one can be pressed. With
        // a value that is neither 0 nor 1 both can be.
        MaleGenderButton->setProperty("interactable", Gender != 0.0F);
    }
    if (FemaleGenderButton) {
        FemaleGenderButton->setProperty("interactable", Gender != 1.0F);
    }
}

// Shows the ideal body weight for the height and gender now in the window, without decimals,
// before either has been sent. The text is left as it is unless both height buttons exist,
// although only the shown one is used.
void mdlModeChanger::UpdateIBWText() {
    mdlSimulatorConnector* instance = connector();
    mdlCircleButton* height = ShownHeightButton();
    if (instance == nullptr || height == nullptr || HeightButtonCm() == nullptr ||
        HeightButtonInch() == nullptr || !IBWText) {
        return;
    }
    const float ibw = instance->CalculateCustomIBW(height->VentilatorParameterType, height->CurrentValue,
                                                   static_cast<int>(Gender));
    IBWText->setProperty("text", fixedPointText(ibw, 0, NumberCulture::Current));
}

void mdlModeChanger::UpdateConfirmButton() {
    mdlSimulatorConnector* instance = connector();
    if (!ConfirmButton || instance == nullptr) {
        return;
    }
    // Confirming the mode that already runs makes sense only while it runs as apnea backup. Active
    // and selected mode equal with no backup running disables the button; a different selection
    // enables it.
    const bool interactable = SelectedVentMode != instance->ActiveVentMode ||
                              instance->IsModeCurrentApneaBackup(instance->ActiveVentMode);
    ConfirmButton->setProperty("interactable", interactable);
}

void mdlModeChanger::ShowModeName() {
    if (ModeNameText) {
        ModeNameText->setProperty("text", ModeDisplayName(SelectedVentMode));
    }
}

// Previews the results of the edited values: the connector calculates each label from
// `panelValues` and the selected mode, so nothing needs to be sent first. A label shows either a
// setting or a model output, and I_2_E has its own ratio format. Labels that are null, disabled or
// without a text are skipped.
void mdlModeChanger::UpdateCalculatedLabels() {
    mdlSimulatorConnector* instance = connector();
    if (instance == nullptr) {
        return;
    }
    for (mdlVentilatorParameterLabel* label : VentilatorParameterLabels) {
        if (label == nullptr || !label->Enabled || !label->TargetText) {
            continue;
        }
        QString text;
        if (label->UseVentilatorParameter) {
            const float value = instance->CalculateVentilatorParameterValue(label->VentilatorParameterType,
                                                                            SelectedVentMode, panelValues);
            text = label->VentilatorParameterType == Type::I_2_E
                       ? mdlVentilatorModel::FormatI2E(value, false)
                       : instance->FormatVentilatorParameter(value, label->VentilatorParameterType,
                                                             SelectedVentMode, label->OverrideDecimals);
        } else {
            const float value =
                instance->CalculateModelOutputValue(label->modelOutput, SelectedVentMode, panelValues);
            text =
                mdlModelOutputFormater::FormatModelOutput(value, label->modelOutput, label->OverrideDecimals);
        }
        WriteLabel(*label, text);
    }
}

// Takes the popup type as a plain number and casts it back to PopupType. The message is taken from
// a pool and published on the event bus.
void mdlModeChanger::OpenPopup(int popupType) {
    if (_uiEvents == nullptr) {
        return;
    }
    auto message = PopupEventMessage::GetPooled(static_cast<PopupType>(popupType));
    _uiEvents->Publish(UIEventType::OPEN_POPUP_PANEL, message);
}

} // namespace pneumora
