/*
 * Shared behaviour of the mode windows: finds their setting buttons, shows those a mode
 * description asks for, keeps values inside limits and refreshes calculated labels. A description
 * flows through MatchButtons, which picks the buttons, and ShowOnly, which makes exactly those
 * visible. All button work draws on one list gathered from ButtonsRoot, apart from the limit
 * check, which uses the selected buttons. Label updates are requested at any time and carried out
 * in a later frame.
 */
#include "ModeWindowBase.h"

#include "SceneObject.h"
#include "SceneTree.h"
#include "ToggleWidget.h"
#include "VentModeUtiliy.h"
#include "mdlCircleButton.h"
#include "mdlModeData.h"

#include <QQuickItem>
#include <algorithm>

namespace pneumora {

void setObjectShown(QObject* object, bool shown) {
    if (object != nullptr) {
        platform::SceneObject::setActive(object, shown);
    }
}

// Searches once, on the first call with ButtonsRoot set; before that the list is empty and the
// next call tries again. Buttons added under the root afterwards are not picked up.
const std::vector<mdlCircleButton*>& ModeWindowBase::CircleButtonList() {
    if (!_buttonsCollected && ButtonsRoot) {
        _buttonsCollected = true;
        _circleButtons =
            platform::SceneTree::findAll<mdlCircleButton>(ButtonsRoot, platform::Inactive::Include);
    }
    return _circleButtons;
}

// With I:E timing the inspiratory time, normal or backup, is set through the matching I:E button.
// Other settings pass through unchanged.
mdlVentilatorParameterType ModeWindowBase::EffectiveSetting(mdlVentilatorParameterType type,
                                                            TimingPhilosophy philosophy) {
    if (philosophy == TimingPhilosophy::IEPause) {
        if (type == mdlVentilatorParameterType::TI) {
            return mdlVentilatorParameterType::I_2_E;
        }
        if (type == mdlVentilatorParameterType::Backup_TI) {
            return mdlVentilatorParameterType::Backup_I_2_E;
        }
    }
    return type;
}

bool ModeWindowBase::ShownWithPSync(const ParameterTypeWithUIVariant& entry,
                                    const std::vector<ParameterTypeWithUIVariant>& current,
                                    const std::vector<ParameterTypeWithUIVariant>& other) {
    const auto contains = [&entry](const std::vector<ParameterTypeWithUIVariant>& list) {
        return std::ranges::find(list, entry) != list.end();
    };
    // An entry is hidden only when it belongs to the other list alone; one found in both or in
    // neither stays visible. An empty current list hides every entry.
    return !current.empty() && (contains(current) || !contains(other));
}

std::vector<mdlCircleButton*>
ModeWindowBase::MatchButtons(const mdlModeInfo& info, TimingPhilosophy philosophy,
                             const std::vector<ParameterTypeWithUIVariant>* pSyncCurrent,
                             const std::vector<ParameterTypeWithUIVariant>* pSyncOther) {
    // The result follows the order of the description's controls, not of the scene. A button
    // matched by two entries, such as TI and I_2_E under IEPause, is listed once.
    std::vector<mdlCircleButton*> shown;
    for (const ParameterTypeWithUIVariant& entry : info.Controls()) {
        // The filter applies only if the mode uses PSync and the caller passed both lists;
        // otherwise all controls are considered.
        if (info.UsePSync && pSyncCurrent != nullptr && pSyncOther != nullptr &&
            !ShownWithPSync(entry, *pSyncCurrent, *pSyncOther)) {
            continue;
        }
        const mdlVentilatorParameterType setting = EffectiveSetting(entry.ParameterType, philosophy);
        for (mdlCircleButton* button : CircleButtonList()) {
            if (button->VentilatorParameterType == setting && button->UIVariant == entry.UIVariant &&
                std::ranges::find(shown, button) == shown.end()) {
                shown.push_back(button);
            }
        }
    }
    return shown;
}

void ModeWindowBase::HideAllButtons() {
    for (mdlCircleButton* button : CircleButtonList()) {
        setObjectShown(button->sceneObject(), false);
    }
}

void ModeWindowBase::ShowOnly(const std::vector<mdlCircleButton*>& shown) {
    // Everything is hidden first so that buttons of the previous mode do not remain.
    HideAllButtons();
    for (mdlCircleButton* button : shown) {
        setObjectShown(button->sceneObject(), true);
    }
}

void ModeWindowBase::ShowDescriptionObjects(const mdlModeInfo* info) {
    const bool has = info != nullptr;
    setObjectShown(BasicButtonGo, has && info->Basic);
    setObjectShown(MoreButtonGo, has && info->More);
    setObjectShown(ApneaButtonGo, has && info->Apnea);
    setObjectShown(TRCButtonGo, has && info->TRC);
    setObjectShown(PatientButtonGo, has && info->Patient);
    setObjectShown(PSyncToggle, has && info->UsePSync);
    setObjectShown(SighGo, has && info->UseSigh);
    setObjectShown(CannoraWarningGo, has && info->HasCannoraWarning);
    setObjectShown(AdditionalControlsInfoGo, has && info->HasAdditionalControlsInfo);
    setObjectShown(AdditionalPatientInfoGo, has && info->HasAdditionalPatientInfo);
    // Without a description the toggles, backup groups and trigger marks are cleared as well. With
    // one they are left alone, as their state does not come from the description flags.
    if (!has) {
        setObjectShown(ApneaBackupToggle, false);
        setObjectShown(AutomaticToggle, false);
        ShowApneaBackupGroups(false);
        HideTriggerIndicators();
    }
}

void ModeWindowBase::HideTriggerIndicators() {
    for (QObject* indicator : {FlowTriggerGo.data(), PTriggerGo.data(), ITriggerGo.data(),
                               ExpETriggerGo.data(), ExpITriggerGo.data()}) {
        setObjectShown(indicator, false);
    }
}

// 0 shows flow, 1 pressure and 2 the third indicator; any other value hides all three. The toggle
// is set silently, so showing a trigger does not count as the user switching it.
void ModeWindowBase::ShowInspTrigger(int type) {
    setObjectShown(FlowTriggerGo, type == 0);
    setObjectShown(PTriggerGo, type == 1);
    setObjectShown(ITriggerGo, type == 2);
    if (FlowPTriggerToggle) {
        FlowPTriggerToggle->setIsOnWithoutNotify(type == 0);
    }
}

void ModeWindowBase::ShowExpTrigger(int type) {
    setObjectShown(ExpETriggerGo, type == 0);
    setObjectShown(ExpITriggerGo, type == 1);
}

void ModeWindowBase::GhostBackupButtons(const mdlModeInfo& info, TimingPhilosophy philosophy, bool ghosted) {
    for (const mdlVentilatorParameterType listed : info.BackupParameterTypeList) {
        const mdlVentilatorParameterType setting = EffectiveSetting(listed, philosophy);
        for (mdlCircleButton* button : CircleButtonList()) {
            if (button->VentilatorParameterType != setting) {
                continue;
            }
            if (!ghosted) {
                button->EnableButton();
                continue;
            }
            // A button still being edited gets its value restored before it is disabled, so an
            // unconfirmed change is not left on a ghosted button.
            if (button->IsActive) {
                button->RestoreValue();
            }
            button->DisableButton();
        }
    }
}

// Values equal to a limit are left alone. With a lower limit of 5 and a value of 3, the button is
// set to 5 and the rule's callback, if there is one, receives 5. The upper limit is checked
// second, so it wins if the two ever cross. The button itself sends no notice, which leaves the
// callback as the way to learn of a correction.
void ModeWindowBase::HoldInsideLimits(const LimitRule& rule) {
    for (mdlCircleButton* button : selectedCircleButtonsList) {
        const mdlVentilatorParameterType type = button->VentilatorParameterType;
        if (button->UseMinLimit) {
            const float limit = rule.lower(type);
            // The limit mark is updated even when the value is already inside the range.
            if (rule.markLimits) {
                button->MinLimitValue = limit;
            }
            if (limit > button->CurrentValue) {
                button->ApplyValueWithoutNotify(limit);
                if (rule.clamped) {
                    rule.clamped(type, limit);
                }
            }
        }
        if (button->UseMaxLimit) {
            const float limit = rule.upper(type);
            if (rule.markLimits) {
                button->MaxLimitValue = limit;
            }
            if (limit < button->CurrentValue) {
                button->ApplyValueWithoutNotify(limit);
                if (rule.clamped) {
                    rule.clamped(type, limit);
                }
            }
        }
    }
}

void ModeWindowBase::ShowApneaBackupGroups(bool on) {
    setObjectShown(ApneaBackupControlsGo, on);
    setObjectShown(ApneaBackupControls2Go, on);
}

// Remembers the current frame so the refresh waits for a later one. A request at frame 7 is served
// when onLateUpdate has raised the counter to 8. Several requests in one frame lead to a single
// refresh.
void ModeWindowBase::RequestLabelRefresh() {
    refreshLabels = true;
    refreshLabelFrameCounter = _frame;
}

void ModeWindowBase::RefreshLabelsIfRequested() {
    if (refreshLabels && _frame > refreshLabelFrameCounter) {
        // Cleared before the update, so a request made while the labels are being calculated is
        // kept for the next frame.
        refreshLabels = false;
        UpdateCalculatedLabels();
    }
}

void ModeWindowBase::onLateUpdate(double) {
    // The counter must advance before the check, or a request would wait one frame longer.
    ++_frame;
    RefreshLabelsIfRequested();
}

void ModeWindowBase::WriteLabel(mdlVentilatorParameterLabel& label, const QString& text) {
    if (label.TargetText) {
        label.TargetText->setProperty("text", text);
    }
}

QString ModeWindowBase::ModeDisplayName(VentModeID mode) const {
    return VentModeUtiliy::GetVentModeIDString(mode);
}

const mdlModeInfo* ModeWindowBase::InfoFor(VentModeID mode) const {
    // Null when no mode data is attached, which ShowDescriptionObjects accepts as no description.
    return ModeData ? ModeData->GetModeInfo(mode) : nullptr;
}

} // namespace pneumora
