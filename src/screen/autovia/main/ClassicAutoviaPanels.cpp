/*
 * Drives three panels for the closed-loop mode: the main panel with its pages, target views and
 * start wizard, the patient-condition and automatic-button settings, and the automatic SBT switch.
 * Each one fetches the simulator connector when enabled, subscribes to its events and unsubscribes
 * when disabled. Clicks update a local value, redraw and write to the connector; parameter events
 * bring values back the same way to the screen. The settings panel also shows and hides the button
 * holders found through the main manager.
 */
#include "ClassicAutoviaPanels.h"

#include "SimulatorEvents.h"
#include "mdlSimulatorConnector.h"

#include <algorithm>
#include <array>

namespace pneumora {

using Type = mdlVentilatorParameterType;

namespace {

// Items are wired from outside and may be unset, so a missing one is ignored and the callers need
// no checks.
void show(QQuickItem* item, bool shown) {
    if (item != nullptr) {
        item->setVisible(shown);
    }
}

// Without a connector every setting reads as 0, which the panels show as no condition, manual
// modes and SBT off. The cast drops any fraction.
int settingOf(const mdlSimulatorConnector* connector, Type type) {
    return connector != nullptr ? static_cast<int>(connector->GetVentilatorParameterValue(type)) : 0;
}

// The condition setting's bits.
constexpr int ardsBit = 1;
// Each condition has a bit of its own, so the three can be combined in one number and read back
// separately.
constexpr int brainInjuryBit = 2;
constexpr int hypercapniaBit = 4;

} // namespace

void mdlAutoviaManager::onEnabled() {
    // Fetched anew on each enable and kept, so that onDisabled unsubscribes from the same
    // connector.
    connector_ = mdlSimulatorConnector::Instance();
    if (connector_ != nullptr) {
        connector_->OnVentilatorModeChangeEvent->subscribe(this, &mdlAutoviaManager::OnVentilatorModeChange);
    }
}

void mdlAutoviaManager::onDisabled() {
    if (connector_ != nullptr) {
        connector_->OnVentilatorModeChangeEvent->unsubscribe(this,
                                                             &mdlAutoviaManager::OnVentilatorModeChange);
    }
}

// Any mode other than AKRL hides the main panel and disables the target button. The pages are
// brought up to date only when the panel is shown.
void mdlAutoviaManager::OnVentilatorModeChange(VentModeID mode) {
    const bool closedLoop = mode == VentModeID::AKRL;
    show(MainView, closedLoop);
    if (closedLoop) {
        UpdateViews();
    }
    SetTargetButtonState(closedLoop);
}

// The button's text takes the enabled colour while the button can be used.
void mdlAutoviaManager::SetTargetButtonState(bool value) {
    if (TargetButton != nullptr) {
        TargetButton->setEnabled(value);
    }
    if (TargetButtonText != nullptr) {
        TargetButtonText->setProperty("color", value ? TargetButtonEnabledColor : TargetButtonDisabledColor);
    }
}

// Shows exactly one page of a non-empty list and hides the rest. The clamp picks the nearest
// existing page if the stored index lies outside the list.
void mdlAutoviaManager::UpdateViews() {
    const auto count = static_cast<int>(ViewList.size());
    if (count > 0) {
        const int shownIndex = std::clamp(_viewIndex, 0, count - 1);
        for (int i = 0; i < count; ++i) {
            show(ViewList[i], i == shownIndex);
        }
    }
    if (ViewCountText != nullptr) {
        ViewCountText->setProperty("text", QStringLiteral("%1/%2").arg(_viewIndex + 1).arg(count));
    }
}

void mdlAutoviaManager::OnNextViewButtonClick() {
    // Stops at the last page instead of wrapping: with three pages, index 2 stays 2. The inner max
    // keeps the upper bound at 0 for an empty list, because std::clamp needs an upper bound no
    // lower than the lower one.
    _viewIndex = std::clamp(_viewIndex + 1, 0, std::max(0, static_cast<int>(ViewList.size()) - 1));
    UpdateViews();
}

void mdlAutoviaManager::OnLastViewButtonClick() {
    _viewIndex = std::clamp(_viewIndex - 1, 0, std::max(0, static_cast<int>(ViewList.size()) - 1));
    UpdateViews();
}

void mdlAutoviaManager::OnNextTargetViewButtonClick() {
    // There are just two target views, so the index moves between 0 and 1 and stops at either end.
    _targetViewIndex = std::clamp(_targetViewIndex + 1, 0, 1);
    UpdateTargetViews();
}

void mdlAutoviaManager::OnLastTargetViewButtonClick() {
    _targetViewIndex = std::clamp(_targetViewIndex - 1, 0, 1);
    UpdateTargetViews();
}

// Index 0 shows the CO2 view and 1 the oxygenation view; the text counts from 1, as in "View 2/2".
void mdlAutoviaManager::UpdateTargetViews() {
    show(CO2View, _targetViewIndex == 0);
    show(OxigenationView, _targetViewIndex != 0);
    if (TargetViewCountText != nullptr) {
        TargetViewCountText->setProperty("text", QStringLiteral("View %1/2").arg(_targetViewIndex + 1));
    }
}

void mdlAutoviaManager::ShowWizard() {
    // The tab buttons and the exit button do nothing until this flag is set.
    WizardMode = true;
    show(MainView, true);
    UpdateWizardUI(true);
}

// Switches the controls between wizard and normal use. Starting opens the target and automatic
// containers and locks the close button; ending hides only the target container and leaves the
// open tab as it is.
void mdlAutoviaManager::UpdateWizardUI(bool start) {
    if (start) {
        show(TargetContainerView, true);
        show(AutoContainerView, true);
    }
    if (CloseUIButton != nullptr) {
        CloseUIButton->setEnabled(!start);
    }
    show(StartAutoviaButton, start);
    show(TargetButtonOverlay, !start);
    if (!start) {
        show(TargetContainerView, false);
    }
}

// Tabs react only inside the wizard. The item is compared by pointer with the four containers, so
// one call shows the chosen tab and hides the other three.
void mdlAutoviaManager::ShowTab(QQuickItem* shownTab) {
    if (!WizardMode) {
        return;
    }
    for (QQuickItem* tab : {AutoContainerView.data(), LobrelContainerView.data(),
                            SBTSettingsContainerView.data(), MoreContainerView.data()}) {
        show(tab, tab == shownTab);
    }
}

void mdlAutoviaManager::OnAutoButtonClick() {
    ShowTab(AutoContainerView);
}

void mdlAutoviaManager::OnLobrelButtonClick() {
    ShowTab(LobrelContainerView);
}

void mdlAutoviaManager::OnSBTSettingsButtonClick() {
    ShowTab(SBTSettingsContainerView);
}

void mdlAutoviaManager::OnMoreButtonClick() {
    ShowTab(MoreContainerView);
}

void mdlAutoviaManager::OnExitWizardButtonClick() {
    if (!WizardMode) {
        return;
    }
    // Restores the controls first, then hides the main panel, which ShowWizard had shown
    // regardless of the ventilation mode.
    ExitWizard();
    show(MainView, false);
    WizardMode = false;
}

void mdlAutoviaManager::ExitWizard() {
    UpdateWizardUI(false);
}

void mdlAutoviaManager::OnStartAutoviaButtonClick() {
    StartAutovia();
}

// The mode change that follows shows the main panel.
void mdlAutoviaManager::StartAutovia() {
    UpdateWizardUI(false);
    // Ends the wizard before the mode is changed, so the tab and exit buttons are already inactive
    // when the mode event arrives. Without a connector the wizard still closes, but no mode is
    // requested.
    WizardMode = false;
    if (mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance()) {
        connector->ChangeVentilatorMode(VentModeID::AKRL, VentModeID::VOID);
    }
}

void mdlAutoviaAutomaticAdjustmentManager::onEnabled() {
    connector_ = mdlSimulatorConnector::Instance();
    // Reads the present settings before subscribing, since events report only later changes and
    // the panel would otherwise show old values.
    GetPatientConditionValues();
    UpdateCircleButtonState();
    if (connector_ != nullptr && connector_->OnVentilatorParameterChangeEvent) {
        connector_->OnVentilatorParameterChangeEvent->subscribe(
            this, &mdlAutoviaAutomaticAdjustmentManager::OnVentilatorParameterChange);
    }
}

void mdlAutoviaAutomaticAdjustmentManager::onDisabled() {
    if (connector_ != nullptr && connector_->OnVentilatorParameterChangeEvent) {
        connector_->OnVentilatorParameterChangeEvent->unsubscribe(
            this, &mdlAutoviaAutomaticAdjustmentManager::OnVentilatorParameterChange);
    }
}

// The three mode settings affect only the automatic and manual buttons, and the condition only the
// images, so each event refreshes just its part.
void mdlAutoviaAutomaticAdjustmentManager::OnVentilatorParameterChange(Type type) {
    if (type == Type::PercentMinVol_Mode || type == Type::PEEP_Mode || type == Type::Oxygen_Mode) {
        UpdateCircleButtonState();
    } else if (type == Type::Patient_Condition) {
        GetPatientConditionValues();
    }
}

// Splits the condition number into three flags. A value of 5 has bits 1 and 4 set, so it gives
// ARDS and chronic hypercapnia without brain injury.
void mdlAutoviaAutomaticAdjustmentManager::GetPatientConditionValues() {
    const int condition = settingOf(connector_, Type::Patient_Condition);
    _ardsValue = (condition & ardsBit) != 0 ? 1 : 0;
    _brainInjuryValue = (condition & brainInjuryBit) != 0 ? 1 : 0;
    _chronicHypercapniaValue = (condition & hypercapniaBit) != 0 ? 1 : 0;
    UpdateUI();
}

void mdlAutoviaAutomaticAdjustmentManager::UpdateUI() {
    for (const auto& [image, value] : {std::pair{ARDSImage.data(), _ardsValue},
                                       std::pair{ChronicHypercapniaImage.data(), _chronicHypercapniaValue},
                                       std::pair{BrainInjuryImage.data(), _brainInjuryValue}}) {
        show(image, value == 1);
    }
    // Uses the same test as SetVentilatorParameterValues, so the PEEP cover appears in the cases
    // where PEEP is switched to manual.
    show(DisabledPeep, _ardsValue == 1 || _brainInjuryValue == 1);
}

void mdlAutoviaAutomaticAdjustmentManager::OnARDSButtonClick() {
    // Flips the local flag and redraws before writing, so the image changes even without a
    // connector. The two handlers below work the same way.
    _ardsValue = _ardsValue == 1 ? 0 : 1;
    UpdateUI();
    SetVentilatorParameterValues();
}

void mdlAutoviaAutomaticAdjustmentManager::OnChronicHypercapniaButtonClick() {
    _chronicHypercapniaValue = _chronicHypercapniaValue == 1 ? 0 : 1;
    UpdateUI();
    SetVentilatorParameterValues();
}

void mdlAutoviaAutomaticAdjustmentManager::OnBrainInjuryClick() {
    _brainInjuryValue = _brainInjuryValue == 1 ? 0 : 1;
    UpdateUI();
    SetVentilatorParameterValues();
}

// ARDS and brain injury make the PEEP controller manual; switching them off leaves it so.
void mdlAutoviaAutomaticAdjustmentManager::SetVentilatorParameterValues() {
    if (connector_ == nullptr) {
        return;
    }
    // All three flags go out as one number, so each must be current before this call. ARDS with
    // chronic hypercapnia is sent as 4 + 1 = 5; leaving a flag out would switch that condition
    // off.
    connector_->SetVentilatorParameterValue(Type::Patient_Condition,
                                            static_cast<float>(hypercapniaBit * _chronicHypercapniaValue +
                                                               ardsBit * _ardsValue +
                                                               brainInjuryBit * _brainInjuryValue));
    if (_ardsValue == 1 || _brainInjuryValue == 1) {
        connector_->SetVentilatorParameterValue(Type::PEEP_Mode, 0.0F);
    }
}

// Only the buttons' holders are shown or hidden; a value other than 0 or 1 hides both.
void mdlAutoviaAutomaticAdjustmentManager::UpdateCircleButtonState() {
    if (AutoviaManager == nullptr) {
        return;
    }
    // The button lists may be shorter than the three modes or contain gaps; such places are
    // skipped.
    const auto showHolder = [](const QList<QQuickItem*>& buttons, qsizetype index, bool shown) {
        if (index < buttons.size() && buttons[index] != nullptr) {
            show(buttons[index]->parentItem(), shown);
        }
    };
    // The order here must match the order of both button lists, because one index selects the mode
    // and its two buttons.
    const std::array<Type, 3> modes = {Type::PercentMinVol_Mode, Type::PEEP_Mode, Type::Oxygen_Mode};
    for (qsizetype i = 0; i < static_cast<qsizetype>(modes.size()); ++i) {
        const int value = settingOf(connector_, modes[static_cast<std::size_t>(i)]);
        showHolder(AutoviaManager->AutomaticButtons, i, value == 1);
        showHolder(AutoviaManager->ManualButtons, i, value == 0);
    }
}

void mdlAutoviaLobrelManager::onEnabled() {
    connector_ = mdlSimulatorConnector::Instance();
    // Shows the current setting at once, before the first change event.
    GetAutomaticSBTValue();
    if (connector_ != nullptr && connector_->OnVentilatorParameterChangeEvent) {
        connector_->OnVentilatorParameterChangeEvent->subscribe(
            this, &mdlAutoviaLobrelManager::OnVentilatorParameterChange);
    }
}

void mdlAutoviaLobrelManager::onDisabled() {
    if (connector_ != nullptr && connector_->OnVentilatorParameterChangeEvent) {
        connector_->OnVentilatorParameterChangeEvent->unsubscribe(
            this, &mdlAutoviaLobrelManager::OnVentilatorParameterChange);
    }
}

void mdlAutoviaLobrelManager::OnVentilatorParameterChange(Type type) {
    if (type == Type::Automatic_SBT) {
        GetAutomaticSBTValue();
    }
}

// The connector's value replaces the local one, so a change made elsewhere also reaches the image.
void mdlAutoviaLobrelManager::GetAutomaticSBTValue() {
    _automaticSBTValue = settingOf(connector_, Type::Automatic_SBT);
    UpdateUI();
}

void mdlAutoviaLobrelManager::SetAutomaticSBTValue() {
    if (connector_ != nullptr) {
        connector_->SetVentilatorParameterValue(Type::Automatic_SBT, static_cast<float>(_automaticSBTValue));
    }
}

void mdlAutoviaLobrelManager::UpdateUI() {
    // Only the value 1 shows the image; any other value hides it.
    show(AutomaticSBTImage, _automaticSBTValue == 1);
}

// Takes the new value from the caller and does not toggle, so repeating a click with the same
// value leaves the setting unchanged.
void mdlAutoviaLobrelManager::OnAutomaticSBTButtonClick(int value) {
    _automaticSBTValue = value;
    SetAutomaticSBTValue();
    UpdateUI();
}

} // namespace pneumora
