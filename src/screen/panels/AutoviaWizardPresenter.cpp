/*
 * Runs the closed-loop set-up panel between its view, the store and the closed-loop library.
 * Button and toggle handlers write settings through Update into the store, and the subscriptions
 * made in Enable carry store changes back to the view, the library link and dependent settings.
 * The three condition flags decide the start values, the SpO2 shift limit and which switch groups
 * are available. Enable and Disable bracket the time the panel is in use. The selected tab is kept
 * here as an index and copied to the tab strip by the parameterless Update.
 */
#include "AutoviaWizardPresenter.h"

#include "ParameterUpdatedPayload.h"
#include "Selectors.h"

#include <algorithm>
#include <optional>

namespace pneumora {

namespace {

using Type = mdlVentilatorParameterType;

// Start values of the wizard by patient condition. A controller's value is written only while that
// controller is automatic; PEEP is left alone with brain injury, where automatic PEEP is refused.
struct StartValues {
    // An absent Peep means the stored PEEP is not touched, which differs from writing 0.
    float PercentMinVol;
    std::optional<float> Peep;
    float Oxygen;
    float Pkrllimit;
};

// The order of the checks is the precedence: ARDS first, then brain injury, then COPD. ARDS with
// COPD gives the plain ARDS row (120, 8, 100, 35), while ARDS with brain injury gives 120, no
// PEEP, 60 and 30.
StartValues startValuesFor(bool ards, bool brainInjury, bool copd) {
    if (ards) {
        return brainInjury ? StartValues{120, std::nullopt, 60, 30} : StartValues{120, 8, 100, 35};
    }
    if (brainInjury) {
        return {100, std::nullopt, 60, 30};
    }
    if (copd) {
        return {100, std::nullopt, 60, 35};
    }
    return {100, 5, 60, 30};
}

// The gap the upper pressure alarm keeps above the closed-loop pressure limit.
constexpr float kPressureHighAboveLimit = 10.0F;

} // namespace

// The tab presenter is made here, not in Compose, so Enable can subscribe to it at once. The
// library, the store and the group pointers are not owned and must outlive this presenter.
AutoviaWizardPresenter::AutoviaWizardPresenter(IAutoviaLibraryLink& library, Groups groups,
                                               mdlModeInfo modeInfo, MainStore& store)
    : _wizardTabSelectorPresenter(std::make_shared<TabSelectorPresenter<AutoviaWizardTab>>(
          std::make_shared<TabSelectorModel<AutoviaWizardTab>>()))
    , _corvaneLibraryPresenter(library)
    , _groups(groups)
    , _modeInfo(std::move(modeInfo))
    , _store(store) {}

// The store callbacks capture this, so they must be gone before the object is. After a Disable the
// list is already empty and nothing is called twice.
AutoviaWizardPresenter::~AutoviaWizardPresenter() {
    for (const MainStore::Unsubscribe& unsubscribe : _unsubscribeList) {
        unsubscribe();
    }
}

void AutoviaWizardPresenter::Compose(DIResolver& resolver, const QString&) {
    resolver.AddPresenter<TabSelectorPresenter<AutoviaWizardTab>, AutoviaWizardTabSelectorView,
                          ITabSelectorView<AutoviaWizardTab>>(_wizardTabSelectorPresenter, QString());
}

void AutoviaWizardPresenter::Enable() {
    // Callbacks added through SubscribeWhileEditing are skipped when IsEditing is false. The
    // direct calls further down in this method do not pass that check.
    SubscribeWhileEditing(
        Selectors::GetPatientConditionsSelector(),
        [this](const PatientConditions& conditions) { OnPatientConditionChange(conditions); });
    SubscribeWhileEditing(Selectors::GetParameterValueSelector(Type::Lobrel),
                          [this](float value) { OnLobrelChange(value); });
    // Switching one of these controllers between manual and automatic changes which start values
    // may be written, so they are applied again.
    for (Type mode : {Type::PercentMinVol_Mode, Type::PEEP_Mode, Type::Oxygen_Mode}) {
        SubscribeWhileEditing(Selectors::GetParameterValueSelector(mode),
                              [this](float) { ApplyInitialValuesLogic(); });
    }
    // The upper pressure alarm follows the limit: a limit of 30 sets the alarm to 40, and 35 sets
    // it to 45.
    SubscribeWhileEditing(Selectors::GetParameterValueSelector(Type::Pkrllimit), [this](float value) {
        Update(Type::Pressure_high, value + kPressureHighAboveLimit);
    });
    // The two pressure support bounds limit each other: the stored maximum goes to the view as the
    // maxLimit of the minimum, and the stored minimum as the minLimit of the maximum.
    SubscribeWhileEditing(Selectors::GetParameterValueSelector(Type::Psupport_max), [this](float value) {
        if (View != nullptr) {
            View->UpdatePsupportMinMaxLimit(value);
        }
    });
    SubscribeWhileEditing(Selectors::GetParameterValueSelector(Type::Psupport_min), [this](float value) {
        if (View != nullptr) {
            View->UpdatePsupportMaxMinLimit(value);
        }
    });
    _wizardTabSelectorPresenter->TabSelected.subscribe(this, &AutoviaWizardPresenter::OnWizardTabChanged);
    _corvaneLibraryPresenter.Enable();
    // This writes the condition bits and start values from the current flags, and may switch
    // PEEP_Mode or Lobrel to 0.
    ApplyPatientConditionLogic();
    const bool automaticSbt = StoreValue(Type::Automatic_SBT) > 0.0F;
    if (View != nullptr) {
        View->UpdateAutomaticSBTToggle(automaticSbt);
        View->ToggleAutomaticSBT(automaticSbt);
        View->ShowWizardsContainer(IsForWizardProperty);
    }
    // The panel starts on the Auto tab at each Enable, whichever tab was selected before.
    OnWizardTabChanged(static_cast<int>(AutoviaWizardTab::Auto));
}

// Undoes what Enable set up. Clearing the list lets a later Enable start afresh and keeps the
// destructor from calling the same handles again.
void AutoviaWizardPresenter::Disable() {
    _corvaneLibraryPresenter.Disable();
    for (const MainStore::Unsubscribe& unsubscribe : _unsubscribeList) {
        unsubscribe();
    }
    _unsubscribeList.clear();
    _wizardTabSelectorPresenter->TabSelected.unsubscribe(this, &AutoviaWizardPresenter::OnWizardTabChanged);
}

// OnWizardTabChanged stores just the index, so the strip shows a move made by Back or Continue
// after this copy.
void AutoviaWizardPresenter::Update() {
    _wizardTabSelectorPresenter->SelectedIndexProperty = _wizardSelectedTabIndex;
}

void AutoviaWizardPresenter::OnVentilatorParameterChange(Type type, float value) {
    _store.Dispatch(StateActionType::SetVentilatorParameterValue, ParameterValue{type, value});
}

void AutoviaWizardPresenter::CloseButtonPressed() {
    _store.Dispatch(StateActionType::NavigateToMainScreen);
}

// On the first tab Back closes the panel. From Target it passes over the Lobrel tab while the
// stored Lobrel is 0, so it goes from 2 to 0 instead of 2 to 1.
void AutoviaWizardPresenter::BackButtonPressed() {
    const auto tab = static_cast<AutoviaWizardTab>(_wizardSelectedTabIndex);
    if (tab == AutoviaWizardTab::Auto) {
        CloseButtonPressed();
        return;
    }
    const bool skipLobrel = tab == AutoviaWizardTab::Target && StoreValue(Type::Lobrel) <= 0.0F;
    OnWizardTabChanged(skipLobrel ? static_cast<int>(AutoviaWizardTab::Auto) : _wizardSelectedTabIndex - 1);
}

// Mirrors BackButtonPressed: with Lobrel at 0 it goes from 0 to 2. On the last tab it navigates on
// to the wizard controls and leaves the index as it is.
void AutoviaWizardPresenter::ContinueButtonPressed() {
    const auto tab = static_cast<AutoviaWizardTab>(_wizardSelectedTabIndex);
    if (tab == AutoviaWizardTab::More) {
        _store.Dispatch(StateActionType::NavigateToWizardControls);
        return;
    }
    const bool skipLobrel = tab == AutoviaWizardTab::Auto && StoreValue(Type::Lobrel) <= 0.0F;
    OnWizardTabChanged(skipLobrel ? static_cast<int>(AutoviaWizardTab::Target) : _wizardSelectedTabIndex + 1);
}

void AutoviaWizardPresenter::OnWizardTabChanged(int tab) {
    _wizardSelectedTabIndex = tab;
    if (View != nullptr) {
        View->UpdateBackButtonText(tab == static_cast<int>(AutoviaWizardTab::Auto) ? LanguageID::ID_BtnCancel
                                                                                   : LanguageID::ID_BtnBack);
    }
}

void AutoviaWizardPresenter::ARDSToggleValueChanged(bool isOn) {
    _isArdsOn = isOn;
    ApplyPatientConditionLogic();
}

// The flag has to be set before the call, because the condition bits are built from all three
// flags.
void AutoviaWizardPresenter::BrainInjuryToggleValueChanged(bool isOn) {
    _isBrainInjuryOn = isOn;
    ApplyPatientConditionLogic();
}

void AutoviaWizardPresenter::CopdToggleValueChanged(bool isOn) {
    _isCopdOn = isOn;
    ApplyPatientConditionLogic();
}

void AutoviaWizardPresenter::AutomaticSBTToggleValueChanged(bool isOn) {
    if (View != nullptr) {
        View->ToggleAutomaticSBT(isOn);
    }
    Update(Type::Automatic_SBT, isOn ? 1.0F : 0.0F);
}

// Takes the flags over from the store, so a condition changed elsewhere also reaches the toggles.
// The flags come first because the shift limit is computed from them.
void AutoviaWizardPresenter::OnPatientConditionChange(const PatientConditions& conditions) {
    _isArdsOn = conditions.Ards;
    _isCopdOn = conditions.ChronicHypercapnia;
    _isBrainInjuryOn = conditions.BrainInjury;
    if (View != nullptr) {
        View->UpdateConditionToggles(_isArdsOn, _isCopdOn, _isBrainInjuryOn);
    }
    const float maxLimit = GetSpO2MaxLimitBasedOnPatientCondition();
    // Lowers a stored shift that the new conditions no longer permit and never raises it: when
    // COPD is cleared, a shift of 5 becomes 4, while a shift of 3 stays 3.
    Update(Type::Target_shift_SpO2, std::min(maxLimit, StoreValue(Type::Target_shift_SpO2)));
    if (View != nullptr) {
        View->UpdateTargetShiftMaxLimit(maxLimit);
    }
}

void AutoviaWizardPresenter::OnLobrelChange(float value) {
    _corvaneLibraryPresenter.SetLobrel(value > 0.0F);
    if (View != nullptr) {
        View->ToggleLobrelTab(value > 0.0F);
    }
}

void AutoviaWizardPresenter::ApplyPatientConditionLogic() {
    // The conditions are packed as a sum: ARDS adds 1, brain injury 2 and COPD 4, so ARDS with
    // COPD is stored as 5.
    const float bits =
        (_isArdsOn ? 1.0F : 0.0F) + (_isBrainInjuryOn ? 2.0F : 0.0F) + (_isCopdOn ? 4.0F : 0.0F);
    // The bits are written before the PEEP question below, since CorvaneLibraryPresenter answers
    // IsAutoPeepEnabled from the conditions in the store.
    Update(Type::Patient_Condition, bits);
    ApplyInitialValuesLogic();
    ToggleButtonGroupStateBasedOnCondition(!_corvaneLibraryPresenter.IsAutoPeepEnabled(), _groups.Peep,
                                           Type::PEEP_Mode);
}

void AutoviaWizardPresenter::ApplyInitialValuesLogic() {
    const bool minVolAuto = StoreValue(Type::PercentMinVol_Mode) > 0.0F;
    const bool peepAuto = StoreValue(Type::PEEP_Mode) > 0.0F;
    const bool oxygenAuto = StoreValue(Type::Oxygen_Mode) > 0.0F;
    // Weaning needs the minute volume left to the controller and is not offered with brain injury.
    ToggleButtonGroupStateBasedOnCondition(!minVolAuto || _isBrainInjuryOn, _groups.Lobrel, Type::Lobrel);
    // Start values belong to the wizard form before ventilation has first started. Afterwards, or
    // in the target form, they would overwrite settings in use. The Lobrel check above applies in
    // both forms.
    if (!IsForWizardProperty || _store.State()->HasVentilationOnceStarted) {
        return;
    }
    const StartValues start = startValuesFor(_isArdsOn, _isBrainInjuryOn, _isCopdOn);
    if (minVolAuto) {
        Update(Type::Percent_MinVol, start.PercentMinVol);
    }
    if (peepAuto && start.Peep) {
        Update(Type::PEEP, *start.Peep);
    }
    if (oxygenAuto) {
        Update(Type::Oxygen, start.Oxygen);
    }
    // The pressure limit has no automatic mode to ask for, so it is written whichever controllers
    // are automatic.
    Update(Type::Pkrllimit, start.Pkrllimit);
}

void AutoviaWizardPresenter::ToggleButtonGroupStateBasedOnCondition(bool shouldDisable,
                                                                    IAutoButtonGroup* group, Type type) {
    // Enabling makes the group available but leaves the stored value alone, so a controller that
    // was set to manual is not turned back to automatic.
    if (!shouldDisable) {
        if (group != nullptr) {
            group->EnableButtonGroup();
        }
        return;
    }
    // A missing group skips the display part, and the value is still set to 0.
    if (group != nullptr) {
        group->DisableButtonGroup();
    }
    // The controller becomes manual.
    Update(type, 0.0F);
}

// Brain injury has the tightest limit and wins over COPD: both together give 2, COPD alone 5, and
// neither of them 4.
float AutoviaWizardPresenter::GetSpO2MaxLimitBasedOnPatientCondition() const {
    if (_isBrainInjuryOn) {
        return 2.0F;
    }
    return _isCopdOn ? 5.0F : 4.0F;
}

bool AutoviaWizardPresenter::IsEditing() const {
    return !IsForWizardProperty ||
           _store.State()->ButtonEventMode != CircleButtonEventMode::VentilatorParameter;
}

float AutoviaWizardPresenter::StoreValue(Type type) const {
    return Selectors::GetParameterValue(*_store.State(), type);
}

// Settings chosen by the panel take this path as ParameterUpdated, whereas values coming from the
// device go out as SetVentilatorParameterValue.
void AutoviaWizardPresenter::Update(Type type, float value) {
    _store.Dispatch(StateActionType::ParameterUpdated,
                    ParameterUpdatedPayload{type, value, CircleButtonEventMode::VentilatorParameter});
}

} // namespace pneumora
