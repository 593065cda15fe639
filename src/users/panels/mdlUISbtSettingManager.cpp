/*
 * Controls one weaning-trial slider, the one chosen by updateSetting, from its first fill to each
 * drag and button press. Slider events from the panel and the minus and plus events from the UI
 * bus all end in the same place: the slider, its text and _currentValue are brought to the same
 * number. Nothing is written to the profile here; the stored value is only read once at start.
 */
#include "mdlUISbtSettingManager.h"

#include "Injector.h"
#include "PreferencesPanelManager.h"
#include "Scene.h" // SceneManager.h needs Scene complete
#include "SceneManager.h"
#include "mdlSettingsManager.h"

#include <algorithm>

namespace pneumora {

namespace {

int storedValue(const mdlSettingsManager& settings, SbtSetting setting) {
    // The order must follow SbtSetting, since its number is the index: StopRateInc is 6 and picks
    // SbtStopRateInc. An index outside 0 to 9 makes at() throw.
    const std::array<int, kSbtSettingCount> values = {
        settings.SbtPeep,           settings.SbtMinVol,        settings.SbtStartPeep,
        settings.SbtStartOxygen,    settings.SbtStartVt,       settings.SbtStartToleranceTime,
        settings.SbtStopRateInc,    settings.SbtStopPetCo2Inc, settings.SbtStopToleranceTime,
        settings.SbtStopMaxDuration};
    return values.at(static_cast<std::size_t>(setting));
}

} // namespace

QObject* mdlUISbtSettingManager::preferencesPanelManagerObject() const {
    return _preferencesPanelManager;
}

void mdlUISbtSettingManager::setPreferencesPanelManager(QObject* manager) {
    _preferencesPanelManager = qobject_cast<PreferencesPanelManager*>(manager);
}

void mdlUISbtSettingManager::inject(platform::Injector& injector) {
    _uiEvents = &injector.get<EventManager<UIEventType>>();
    _scenes = injector.find<platform::SceneManager>();
}

void mdlUISbtSettingManager::onEnabled() {
    if (!_preferencesPanelManager && _scenes != nullptr) {
        _preferencesPanelManager = _scenes->find<PreferencesPanelManager>();
    }
    if (!valid() || !_preferencesPanelManager) {
        return;
    }
    // The setting number picks both the panel's event slot and the button events. StartPeep is 2,
    // so it listens on slot 2 and to events 127 for minus and 128 for plus. updateSetting must not
    // change while subscribed, because onDisabled works out the same slot and events again.
    const auto slot = static_cast<std::size_t>(updateSetting);
    _preferencesPanelManager->OnSbtSliderValueChanging.at(slot).subscribe(
        this, &mdlUISbtSettingManager::OnSliderValueChanging);
    _preferencesPanelManager->OnSbtSliderValueChanged.at(slot).subscribe(
        this, &mdlUISbtSettingManager::OnSliderValueChanged);
    _uiEvents->Subscribe(SbtMinusEvent(updateSetting), this, &mdlUISbtSettingManager::OnClickButtonMinus);
    _uiEvents->Subscribe(SbtPlusEvent(updateSetting), this, &mdlUISbtSettingManager::OnClickButtonPlus);
    _subscribed = true;
}

void mdlUISbtSettingManager::onDisabled() {
    // onEnabled may have returned without subscribing, in which case there is nothing to undo.
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    if (_preferencesPanelManager) {
        const auto slot = static_cast<std::size_t>(updateSetting);
        _preferencesPanelManager->OnSbtSliderValueChanging.at(slot).unsubscribe(
            this, &mdlUISbtSettingManager::OnSliderValueChanging);
        _preferencesPanelManager->OnSbtSliderValueChanged.at(slot).unsubscribe(
            this, &mdlUISbtSettingManager::OnSliderValueChanged);
    }
    _uiEvents->Unsubscribe(SbtMinusEvent(updateSetting), this, &mdlUISbtSettingManager::OnClickButtonMinus);
    _uiEvents->Unsubscribe(SbtPlusEvent(updateSetting), this, &mdlUISbtSettingManager::OnClickButtonPlus);
}

void mdlUISbtSettingManager::onStarted() {
    PreferencesPanelManager* panel = _preferencesPanelManager;
    mdlSettingsManager* settings = mdlSettingsManager::Instance();
    if (!valid() || panel == nullptr || settings == nullptr) {
        return;
    }
    const int min = MinValue();
    const int max = MaxValue();
    _currentValue = storedValue(*settings, updateSetting);
    // The range goes in before the value because the slider clamps to its range; against the
    // previous limits a valid value could be cut.
    panel->SetSbtMinValue(updateSetting, min);
    panel->SetSbtMaxValue(updateSetting, max);
    panel->SetSbtMinText(updateSetting, QString::number(min));
    panel->SetSbtMaxText(updateSetting, QString::number(max));
    panel->SetSbtValue(updateSetting, std::clamp(_currentValue, min, max), true);
    // A stored value outside the range is shown clamped.
    panel->SetSbtText(updateSetting, QString::number(panel->GetSbtValue(updateSetting)));
}

void mdlUISbtSettingManager::OnSliderValueChanging(int value) {
    PreferencesPanelManager* panel = _preferencesPanelManager;
    if (panel == nullptr) {
        return;
    }
    panel->SetSbtValue(updateSetting, value, true);
    panel->SetSbtText(updateSetting, QString::number(value));
    // Kept because the release event carries no value; OnSliderValueChanged settles on this
    // number.
    _currentValue = value;
}

void mdlUISbtSettingManager::OnSliderValueChanged() {
    PreferencesPanelManager* panel = _preferencesPanelManager;
    if (panel == nullptr) {
        return;
    }
    panel->SetSbtValue(updateSetting, _currentValue, true);
    panel->SetSbtText(updateSetting, QString::number(_currentValue));
}

void mdlUISbtSettingManager::step(int delta) {
    PreferencesPanelManager* panel = _preferencesPanelManager;
    if (panel == nullptr) {
        return;
    }
    // The limits are read from the slider itself. At a maximum of 20, a plus step from 20 gives 21
    // and is clamped back to 20.
    _currentValue = std::clamp(_currentValue + delta, panel->GetSbtMinValue(updateSetting),
                               panel->GetSbtMaxValue(updateSetting));
    // Set without notification, so the button press is not reported as a slider move. The closing
    // call then sets the same number again, as a release after a drag would.
    panel->SetSbtValue(updateSetting, _currentValue, false);
    panel->SetSbtText(updateSetting, QString::number(_currentValue));
    OnSliderValueChanged();
}

} // namespace pneumora
