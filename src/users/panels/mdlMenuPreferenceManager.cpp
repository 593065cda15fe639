/*
 * Moves values between the ventilator profile and the controls of the preferences panel, driven by
 * events on the UI bus. Opening the panel copies the profile into the controls and remembers the
 * philosophy and length unit; saving copies the controls back and compares those two with the
 * remembered values to decide what to announce. The selected tab is kept here too, and decides
 * which confirm button is enabled and whether a save may write the profile. Sending a bug report
 * takes two stages: the click sets a flag, and onLateUpdate does the sending after a count of
 * frames.
 */
#include "mdlMenuPreferenceManager.h"

#include "BugReportObject.h"
#include "Injector.h"
#include "NavigationChannel.h"
#include "PopupEventMessage.h"
#include "PreferenceChangeMessages.h"
#include "PreferencesPanelManager.h"
#include "Scene.h" // SceneManager.h needs Scene complete
#include "SceneManager.h"
#include "WebLog.h"
#include "mdlSettingsManager.h"

namespace pneumora {

namespace {

// The profile's ten weaning-trial values, in SbtSetting order.
std::array<int*, kSbtSettingCount> trialValues(mdlSettingsManager& settings) {
    // Pointers into the settings object, so one list serves both filling the sliders and saving
    // them. The position must equal the SbtSetting number: index 4 is StartVt and points to
    // SbtStartVt. They are valid only as long as the settings object lives, so callers use them at
    // once and don't keep them.
    return {&settings.SbtPeep,           &settings.SbtMinVol,        &settings.SbtStartPeep,
            &settings.SbtStartOxygen,    &settings.SbtStartVt,       &settings.SbtStartToleranceTime,
            &settings.SbtStopRateInc,    &settings.SbtStopPetCo2Inc, &settings.SbtStopToleranceTime,
            &settings.SbtStopMaxDuration};
}

// The upper bound is excluded: with count 3, the values 0 to 2 pass while -1 and 3 fail.
bool inRange(int value, int count) {
    return value >= 0 && value < count;
}

} // namespace

QObject* mdlMenuPreferenceManager::preferencesPanelManagerObject() const {
    return _preferencesPanelManager;
}
void mdlMenuPreferenceManager::setPreferencesPanelManager(QObject* manager) {
    _preferencesPanelManager = qobject_cast<PreferencesPanelManager*>(manager);
}
QObject* mdlMenuPreferenceManager::settingsManagerObject() const {
    return _settingsManager;
}
void mdlMenuPreferenceManager::setSettingsManager(QObject* manager) {
    _settingsManager = qobject_cast<mdlSettingsManager*>(manager);
}
QObject* mdlMenuPreferenceManager::bugReportObjectObject() const {
    return _bugReportObject;
}
void mdlMenuPreferenceManager::setBugReportObject(QObject* report) {
    _bugReportObject = qobject_cast<BugReportObject*>(report);
}

void mdlMenuPreferenceManager::inject(platform::Injector& injector) {
    _uiEvents = &injector.get<EventManager<UIEventType>>();
    _ventilatorEvents = &injector.get<EventManager<VentilatorEventType>>();
    // The two services fetched with find are optional here and are checked for null before each
    // use.
    _navigation = injector.find<platform::NavigationChannel>();
    _scenes = injector.find<platform::SceneManager>();
}

void mdlMenuPreferenceManager::onEnabled() {
    // An object assigned through the property wins; the scene is searched only when none is set.
    if (_scenes != nullptr && !_preferencesPanelManager) {
        _preferencesPanelManager = _scenes->find<PreferencesPanelManager>();
    }
    if (_scenes != nullptr && !_bugReportObject) {
        _bugReportObject = _scenes->find<BugReportObject>();
    }
    subscribe(true);
    // Puts the two confirm buttons in line with the current tab before any tab event has arrived.
    if (_preferencesPanelManager) {
        SetConfirmButton(SelectedFeature);
    }
}

void mdlMenuPreferenceManager::onDisabled() {
    subscribe(false);
}

void mdlMenuPreferenceManager::subscribe(bool on) {
    using Handler = void (mdlMenuPreferenceManager::*)();
    // One table drives both directions, so an event added here is subscribed and unsubscribed
    // alike.
    const std::pair<UIEventType, Handler> table[] = {
        {UIEventType::OPEN_PREFERENCES_PANEL, &mdlMenuPreferenceManager::OnOpenPanel},
        {UIEventType::SHOW_VENTILATOR_PROFILE_TAB, &mdlMenuPreferenceManager::OnSwitchVentilatorProfileTab},
        {UIEventType::SHOW_LOCATION_SETTINGS_TAB, &mdlMenuPreferenceManager::OnSwitchLocationSettingsTab},
        {UIEventType::SHOW_REPORT_BUG_TAB, &mdlMenuPreferenceManager::OnSwitchReportBugTab},
        {UIEventType::SHOW_USER_PROFILE_TAB, &mdlMenuPreferenceManager::OnSwitchUserProfileTab},
        {UIEventType::CLICK_PREFERENCES_ATTACH_SCREENSHOT_BUTTON,
         &mdlMenuPreferenceManager::OnOpenAddFileDialog},
        {UIEventType::CLICK_PREFERENCES_SAVE_BUTTON, &mdlMenuPreferenceManager::OnSave},
        {UIEventType::CLICK_PREFERENCES_SEND_BUTTON, &mdlMenuPreferenceManager::OnSend},
        {UIEventType::CLICK_PREFERENCES_CANCEL_BUTTON, &mdlMenuPreferenceManager::OnCancel},
    };
    for (const auto& [event, handler] : table) {
        if (_uiEvents == nullptr) {
            return;
        }
        if (on) {
            _uiEvents->Subscribe(event, this, handler);
        } else {
            _uiEvents->Unsubscribe(event, this, handler);
        }
    }
}

void mdlMenuPreferenceManager::SetConfirmButton(mdlSelectedFeaturesUI feature) {
    if (!_preferencesPanelManager) {
        return;
    }
    // Exactly one of the two buttons is enabled: Send on the bug-report tab, Save on the other
    // three.
    const bool bugReport = feature == mdlSelectedFeaturesUI::ReportBug;
    _preferencesPanelManager->EnableButtonSave(!bugReport);
    _preferencesPanelManager->EnableButtonSend(bugReport);
}

void mdlMenuPreferenceManager::OnOpenPanel() {
    // The store-driven screen goes back to its main screen.
    if (_navigation != nullptr) {
        _navigation->send(QStringLiteral("CloseRealOverlay"));
        _navigation->send(QStringLiteral("CloseVirtualOverlay"));
    }
    UpdateUserProfileUI();
    // The panel opens on the ventilator-profile tab, so a tab left selected from the previous
    // visit must be reset, or the wrong confirm button would be enabled.
    SelectedFeature = mdlSelectedFeaturesUI::VentilatorProfile;
    SetConfirmButton(SelectedFeature);
}

void mdlMenuPreferenceManager::OnSwitchVentilatorProfileTab() {
    SelectedFeature = mdlSelectedFeaturesUI::VentilatorProfile;
    SetConfirmButton(SelectedFeature);
}
void mdlMenuPreferenceManager::OnSwitchLocationSettingsTab() {
    SelectedFeature = mdlSelectedFeaturesUI::LocationSetting;
    SetConfirmButton(SelectedFeature);
}
void mdlMenuPreferenceManager::OnSwitchReportBugTab() {
    SelectedFeature = mdlSelectedFeaturesUI::ReportBug;
    SetConfirmButton(SelectedFeature);
}
void mdlMenuPreferenceManager::OnSwitchUserProfileTab() {
    SelectedFeature = mdlSelectedFeaturesUI::UserProfile;
    SetConfirmButton(SelectedFeature);
}

void mdlMenuPreferenceManager::UpdateUserProfileUI() {
    // The assigned settings manager is preferred, with the shared instance as fallback.
    // SaveUserProfile chooses the same way, so filling and saving work on the same profile.
    mdlSettingsManager* settings =
        _settingsManager ? _settingsManager.data() : mdlSettingsManager::Instance();
    if (settings == nullptr) {
        qCCritical(webLog) << "Missing settings manager in mdlMenuPreferenceManager";
        return;
    }
    PreferencesPanelManager* panel = _preferencesPanelManager;
    if (panel == nullptr) {
        return;
    }
    // A stored number outside the group's choices is not passed on and the control stays as it is.
    // There are two length units, so 0 and 1 pass and 2 is skipped; the other groups have three
    // choices.
    if (inRange(static_cast<int>(settings->Length), 2)) {
        panel->SetUnitsSettingValue(static_cast<int>(settings->Length));
    }
    if (inRange(static_cast<int>(settings->Philosophy), 3)) {
        panel->SetPhilosophySettingValue(static_cast<int>(settings->Philosophy));
    }
    if (inRange(static_cast<int>(settings->Pressure), 3)) {
        panel->SetPressureSettingValue(static_cast<int>(settings->Pressure));
    }
    qCInfo(webLog).noquote() << QStringLiteral("SettingCO2: ") + QString::fromLatin1(enumName(settings->CO2));
    if (inRange(static_cast<int>(settings->CO2), 3)) {
        panel->SetCO2SettingValue(static_cast<int>(settings->CO2));
    }
    const auto values = trialValues(*settings);
    for (int i = 0; i < kSbtSettingCount; ++i) {
        const auto setting = static_cast<SbtSetting>(i);
        const int value = *values.at(static_cast<std::size_t>(i));
        panel->SetSbtValue(setting, value, true);
        // The value shown is the slider's, clamped into its range.
        panel->SetSbtText(setting, QString::number(panel->GetSbtValue(setting)));
    }
    // These are the baselines for SaveUserProfile. They are taken from the profile as it stands
    // when the tab is filled, before the user can change anything.
    _previousTimingPhilosophyValue = settings->Philosophy;
    _previousHeightUnitValue = settings->Length;
}

void mdlMenuPreferenceManager::OnSave() {
    qCInfo(webLog) << "Pressed save button on preferences";
    // The bug-report tab has no profile to save, so a save event arriving there is only logged.
    // DisableUserProfileSave blocks the write on every tab.
    if (SelectedFeature != mdlSelectedFeaturesUI::ReportBug && !DisableUserProfileSave) {
        SaveUserProfile();
    }
}

void mdlMenuPreferenceManager::SaveUserProfile() {
    qCInfo(webLog) << "Save Ventilation Settings";
    mdlSettingsManager* settings =
        _settingsManager ? _settingsManager.data() : mdlSettingsManager::Instance();
    PreferencesPanelManager* panel = _preferencesPanelManager;
    if (settings == nullptr || panel == nullptr) {
        return;
    }
    // A group value outside the valid range leaves the stored field untouched, so a number that
    // matches no enumerator never gets into the profile.
    if (const int value = panel->GetPhilosophySettingValue(); inRange(value, 3)) {
        settings->Philosophy = static_cast<mdlSettingPhilosophy>(value);
    }
    if (const int value = panel->GetUnitsSettingValue(); inRange(value, 2)) {
        settings->Length = static_cast<mdlSettingLength>(value);
    }
    if (const int value = panel->GetPressureSettingValue(); inRange(value, 3)) {
        settings->Pressure = static_cast<mdlSettingPressure>(value);
    }
    if (const int value = panel->GetCO2SettingValue(); inRange(value, 3)) {
        settings->CO2 = static_cast<mdlSettingCO2>(value);
    }
    // The new choices are already in the profile when the messages go out, so a listener that
    // reads the profile sees them. Only a difference from the baseline is announced: opened with
    // cm and saved with inch publishes HEIGHT_UNIT_CHANGED, while saving with cm again publishes
    // nothing. Pressure and CO2 changes are not announced on this bus.
    if (settings->Philosophy != _previousTimingPhilosophyValue && _ventilatorEvents != nullptr) {
        const auto message = TimingPhilosophyChangedEventMessage::GetPooled(settings->Philosophy);
        _ventilatorEvents->Publish(VentilatorEventType::TIMING_PHILOSOPHY_CHANGED, message);
    }
    if (settings->Length != _previousHeightUnitValue && _ventilatorEvents != nullptr) {
        const auto message = HeightUnitChangedEventMessage::GetPooled(settings->Length);
        _ventilatorEvents->Publish(VentilatorEventType::HEIGHT_UNIT_CHANGED, message);
    }
    const auto values = trialValues(*settings);
    for (int i = 0; i < kSbtSettingCount; ++i) {
        *values.at(static_cast<std::size_t>(i)) = panel->GetSbtValue(static_cast<SbtSetting>(i));
    }
    // Comes last, when the radio choices and all ten trial values are in the profile.
    settings->UpdateSettings();
}

// The controls reach the profile only through SaveUserProfile, so there are no profile fields to
// restore here; the next opening refills the tab from the profile.
void mdlMenuPreferenceManager::OnCancel() {
    qCInfo(webLog) << "Pressed cancel button on preferences";
}

void mdlMenuPreferenceManager::OnOpenAddFileDialog() {
    if (_bugReportObject) {
        _bugReportObject->OpenFileDialog();
    }
}

void mdlMenuPreferenceManager::OnSend() {
    qCInfo(webLog) << "Pressed send button on preferences";
    PreferencesPanelManager* panel = _preferencesPanelManager;
    if (panel == nullptr) {
        return;
    }
    // Both issue fields must have text. Otherwise the popup opens and the method returns before
    // the close event, so the panel stays open with what was typed. Only an empty string counts as
    // missing; a single space passes.
    if (panel->GetIssue1TextFieldValue().isEmpty() || panel->GetIssue2TextFieldValue().isEmpty()) {
        const auto message = PopupEventMessage::GetPooled(PopupType::BUG_REPORT_NOT_FILLED);
        _uiEvents->Publish(UIEventType::OPEN_POPUP_PANEL, message);
        return;
    }
    _uiEvents->Publish(UIEventType::CLOSE_PREFERENCES_PANEL);
    qCInfo(webLog) << "Send Report";
    _sendBugReport = true;
    // The counter runs on in every late update, pending or not, so it must restart from zero here.
    // A second click before the report has gone out restarts the wait.
    _sendBugReportFrameCounter = 0;
}

void mdlMenuPreferenceManager::onLateUpdate(double) {
    // The test comes before the increment. With a delay of 2, the late updates after the click see
    // 0, 1 and 2, and the third one sends.
    if (_sendBugReport && _sendBugReportFrameCounter >= BugReportFrameDelay) {
        qCInfo(webLog).noquote()
            << QStringLiteral("Send Report delayed - %1 frames").arg(_sendBugReportFrameCounter);
        if (BugReportObject* report = BugReportObject::trackerInstance()) {
            report->SendForm();
        }
        // Cleared whether or not a tracker instance was found, so one click leads to at most one
        // SendForm call.
        _sendBugReport = false;
    }
    ++_sendBugReportFrameCounter;
}

} // namespace pneumora
