/*
 * Drives the closed-loop ventilation panels from connector state and button clicks. The main panel
 * follows the ventilator mode, pages through its views and runs a start wizard. The other two
 * components mirror settings, patient condition and automatic trial, into images and write the
 * user's choices back. The adjustment component also uses the main panel's button pointers to
 * choose between automatic and manual buttons. Each component takes its connector on enabling, and
 * the two setting components read their values at that point and then listen for changes.
 */
#include "ClassicAutoviaPanels.h"

#include "SceneTree.h"
#include "mdlSimulatorConnector.h"

#include <algorithm>
#include <array>

namespace pneumora {

namespace {
using Type = mdlVentilatorParameterType;

// Like the helpers below, this accepts null, so a panel element that is not bound is skipped.
void show(QObject* object, bool shown) {
    if (object != nullptr) {
        platform::SceneTree::setShown(object, shown);
    }
}

void setText(QObject* text, const QString& value) {
    if (text != nullptr) {
        text->setProperty("text", value);
    }
}

void makeInteractable(QObject* object, bool enabled) {
    if (object != nullptr) {
        object->setProperty("enabled", enabled);
    }
}

// Only the object that holds a circle button is shown or hidden.
void showHolder(QObject* circleButton, bool shown) {
    if (circleButton != nullptr) {
        show(platform::SceneTree::parentOf(circleButton), shown);
    }
}

// The cast drops any fraction. Without a connector the result is 0, which callers read as no
// condition set, manual mode and no automatic trial.
int settingOf(const mdlSimulatorConnector* connector, Type type) {
    return connector != nullptr ? static_cast<int>(connector->GetVentilatorParameterValue(type)) : 0;
}

// A connector that was set on the component wins over the shared instance. Init is called at each
// enabling, before the component subscribes.
mdlSimulatorConnector* connectorOr(mdlSimulatorConnector* given) {
    mdlSimulatorConnector* connector = given != nullptr ? given : mdlSimulatorConnector::Instance();
    if (connector != nullptr) {
        connector->Init();
    }
    return connector;
}

void listen(mdlSimulatorConnector* connector, auto* target, auto method) {
    if (connector != nullptr && connector->OnVentilatorParameterChangeEvent) {
        connector->OnVentilatorParameterChangeEvent->subscribe(target, method);
    }
}

void stopListening(mdlSimulatorConnector* connector, auto* target, auto method) {
    if (connector != nullptr && connector->OnVentilatorParameterChangeEvent) {
        connector->OnVentilatorParameterChangeEvent->unsubscribe(target, method);
    }
}
} // namespace

// --- The main panel -----------------------------------------------------------------------------------

void mdlAutoviaManager::onEnabled() {
    connector_ = connectorOr(connector_);
    if (connector_ != nullptr) {
        connector_->OnVentilatorModeChangeEvent->subscribe(this, &mdlAutoviaManager::OnVentilatorModeChange);
    }
}

void mdlAutoviaManager::onDisabled() {
    if (connector_ != nullptr && connector_->OnVentilatorModeChangeEvent) {
        connector_->OnVentilatorModeChangeEvent->unsubscribe(this,
                                                             &mdlAutoviaManager::OnVentilatorModeChange);
    }
}

// The main view and the target button belong to AKRL alone: a change to another mode hides the
// view and disables the button.
void mdlAutoviaManager::OnVentilatorModeChange(VentModeID mode) {
    const bool closedLoop = mode == VentModeID::AKRL;
    show(MainView, closedLoop);
    if (closedLoop) {
        UpdateViews();
    }
    SetTargetButtonState(closedLoop);
}

void mdlAutoviaManager::SetTargetButtonState(bool value) {
    makeInteractable(TargetButton, value);
    if (TargetButtonText != nullptr) {
        // The text reads in the enabled colour while the button can be pressed.
        TargetButtonText->setProperty("color", value ? TargetButtonEnabledColor : TargetButtonDisabledColor);
    }
}

// Exactly one view of the list is shown. The index counts from 0 and the text from 1, so index 0
// of three views reads "1/3".
void mdlAutoviaManager::UpdateViews() {
    const int count = static_cast<int>(ViewList.size());
    if (count > 0) {
        const int shown = std::clamp(_viewIndex, 0, count - 1);
        for (int i = 0; i < count; ++i) {
            show(ViewList[i], i == shown);
        }
    }
    setText(ViewCountText, QStringLiteral("%1/%2").arg(_viewIndex + 1).arg(count));
}

void mdlAutoviaManager::StepView(int step) {
    // Stepping stops at the first and last view instead of wrapping. The inner max keeps the upper
    // bound at 0 for an empty list, since std::clamp needs a lower bound that does not exceed the
    // upper one.
    _viewIndex = std::clamp(_viewIndex + step, 0, std::max(static_cast<int>(ViewList.size()) - 1, 0));
    UpdateViews();
}

void mdlAutoviaManager::OnNextViewButtonClick() {
    StepView(1);
}

void mdlAutoviaManager::OnLastViewButtonClick() {
    StepView(-1);
}

void mdlAutoviaManager::UpdateTargetViews() {
    show(CO2View, _targetViewIndex == 0);
    show(OxigenationView, _targetViewIndex != 0);
    setText(TargetViewCountText, QStringLiteral("View %1/2").arg(_targetViewIndex + 1));
}

void mdlAutoviaManager::OnNextTargetViewButtonClick() {
    // Only indexes 0 and 1 exist, so a further click on the last view changes nothing.
    _targetViewIndex = std::clamp(_targetViewIndex + 1, 0, 1);
    UpdateTargetViews();
}

void mdlAutoviaManager::OnLastTargetViewButtonClick() {
    _targetViewIndex = std::clamp(_targetViewIndex - 1, 0, 1);
    UpdateTargetViews();
}

// Setting WizardMode is what lets ShowTab and the exit button act; outside the wizard both ignore
// clicks.
void mdlAutoviaManager::ShowWizard() {
    WizardMode = true;
    show(MainView, true);
    UpdateWizardUI(true);
}

// While the wizard runs, closing is disabled and the start button takes the place of the overlay
// on the target button. Ending it hides the target container but leaves the automatic container as
// it is.
void mdlAutoviaManager::UpdateWizardUI(bool start) {
    if (start) {
        show(TargetContainerView, true);
        show(AutoContainerView, true);
    } else {
        show(TargetContainerView, false);
    }
    makeInteractable(CloseUIButton, !start);
    show(StartAutoviaButton, start);
    show(TargetButtonOverlay, !start);
}

void mdlAutoviaManager::ShowTab(QObject* tab) {
    if (!WizardMode) {
        return;
    }
    for (QObject* each :
         {AutoContainerView, LobrelContainerView, SBTSettingsContainerView, MoreContainerView}) {
        // Comparing pointers shows the chosen tab and hides the other three. A tab that is not in
        // this list hides all four.
        show(each, each == tab);
    }
}

void mdlAutoviaManager::OnExitWizardButtonClick() {
    if (WizardMode) {
        ExitWizard();
    }
}

// Leaving without starting hides the main view as well, unlike StartAutovia, which leaves it as it
// is.
void mdlAutoviaManager::ExitWizard() {
    UpdateWizardUI(false);
    show(MainView, false);
    WizardMode = false;
}

// The wizard state is ended before the mode is requested, so a mode event raised by that request
// already finds WizardMode false.
void mdlAutoviaManager::StartAutovia() {
    UpdateWizardUI(false);
    WizardMode = false;
    if (connector_ != nullptr) {
        connector_->ChangeVentilatorMode(VentModeID::AKRL, VentModeID::VOID);
    }
}

// --- Patient condition and the controllers' buttons ---------------------------------------------------

void mdlAutoviaAutomaticAdjustmentManager::onEnabled() {
    connector_ = connectorOr(connector_);
    // The current values are read here because the change event only reports later changes.
    GetPatientConditionValues();
    UpdateCircleButtonState();
    listen(connector_.data(), this, &mdlAutoviaAutomaticAdjustmentManager::OnVentilatorParameterChange);
}

void mdlAutoviaAutomaticAdjustmentManager::onDisabled() {
    stopListening(connector_.data(), this,
                  &mdlAutoviaAutomaticAdjustmentManager::OnVentilatorParameterChange);
}

void mdlAutoviaAutomaticAdjustmentManager::OnVentilatorParameterChange(Type type) {
    if (type == Type::PercentMinVol_Mode || type == Type::PEEP_Mode || type == Type::Oxygen_Mode) {
        UpdateCircleButtonState();
    } else if (type == Type::Patient_Condition) {
        GetPatientConditionValues();
    }
}

// The setting packs three flags as bits: 1 for ARDS, 2 for brain injury and 4 for chronic
// hypercapnia. A value of 5 therefore sets ARDS and chronic hypercapnia.
void mdlAutoviaAutomaticAdjustmentManager::GetPatientConditionValues() {
    const int condition = settingOf(connector_, Type::Patient_Condition);
    _ardsValue = (condition & 1) != 0 ? 1 : 0;
    _brainInjuryValue = (condition & 2) != 0 ? 1 : 0;
    _chronicHypercapniaValue = (condition & 4) != 0 ? 1 : 0;
    UpdateUI();
}

void mdlAutoviaAutomaticAdjustmentManager::UpdateUI() {
    show(ARDSImage, _ardsValue == 1);
    show(ChronicHypercapniaImage, _chronicHypercapniaValue == 1);
    show(BrainInjuryImage, _brainInjuryValue == 1);
    show(DisabledPeep, _ardsValue == 1 || _brainInjuryValue == 1);
}

// The flags must stay 0 or 1, since they are multiplied by their bit weights when the setting is
// written.
void mdlAutoviaAutomaticAdjustmentManager::Toggle(int& value) {
    value = value == 1 ? 0 : 1;
    UpdateUI();
    SetVentilatorParameterValues();
}

void mdlAutoviaAutomaticAdjustmentManager::SetVentilatorParameterValues() {
    if (connector_ == nullptr) {
        return;
    }
    // Reverses the decoding in GetPatientConditionValues: hypercapnia and brain injury together
    // give 4 + 2 = 6.
    const int condition = 4 * _chronicHypercapniaValue + 1 * _ardsValue + 2 * _brainInjuryValue;
    connector_->SetVentilatorParameterValue(Type::Patient_Condition, static_cast<float>(condition));
    // ARDS or brain injury forces PEEP to manual, matching the DisabledPeep mark. Clearing both
    // flags later does not switch PEEP back to automatic.
    if (_ardsValue == 1 || _brainInjuryValue == 1) {
        connector_->SetVentilatorParameterValue(Type::PEEP_Mode, 0.0F);
    }
}

// Mode 1 shows the automatic button's holder and mode 0 the manual one; another value hides both.
// Without the main panel there are no buttons to switch.
void mdlAutoviaAutomaticAdjustmentManager::UpdateCircleButtonState() {
    if (AutoviaManager == nullptr) {
        return;
    }
    const mdlAutoviaManager& panel = *AutoviaManager;
    const std::array<std::tuple<Type, QObject*, QObject*>, 3> pairs{{
        {Type::PercentMinVol_Mode, panel.CircleButtonMinVol, panel.ManualCircleButtonMinVol},
        {Type::PEEP_Mode, panel.CircleButtonPeep, panel.ManualCircleButtonPeep},
        {Type::Oxygen_Mode, panel.CircleButtonOxygen, panel.ManualCircleButtonOxygen},
    }};
    for (const auto& [setting, automatic, manual] : pairs) {
        const int mode = settingOf(connector_, setting);
        showHolder(automatic, mode == 1);
        showHolder(manual, mode == 0);
    }
}

// --- The automatic weaning trial ----------------------------------------------------------------------

void mdlAutoviaLobrelManager::onEnabled() {
    connector_ = connectorOr(connector_);
    // The stored setting is shown at once, before the first change event.
    GetAutomaticSBTValue();
    listen(connector_.data(), this, &mdlAutoviaLobrelManager::OnVentilatorParameterChange);
}

void mdlAutoviaLobrelManager::onDisabled() {
    stopListening(connector_.data(), this, &mdlAutoviaLobrelManager::OnVentilatorParameterChange);
}

void mdlAutoviaLobrelManager::OnVentilatorParameterChange(Type type) {
    if (type == Type::Automatic_SBT) {
        GetAutomaticSBTValue();
    }
}

void mdlAutoviaLobrelManager::GetAutomaticSBTValue() {
    _automaticSBTValue = settingOf(connector_, Type::Automatic_SBT);
    UpdateUI();
}

void mdlAutoviaLobrelManager::UpdateUI() {
    show(AutomaticSBTImage, _automaticSBTValue == 1);
}

// The field is set first because SetAutomaticSBTValue sends the field, not the argument. The image
// is updated even without a connector and appears only for the value 1.
void mdlAutoviaLobrelManager::OnAutomaticSBTButtonClick(int value) {
    _automaticSBTValue = value;
    SetAutomaticSBTValue();
    UpdateUI();
}

void mdlAutoviaLobrelManager::SetAutomaticSBTValue() {
    if (connector_ != nullptr) {
        connector_->SetVentilatorParameterValue(Type::Automatic_SBT, static_cast<float>(_automaticSBTValue));
    }
}

} // namespace pneumora
