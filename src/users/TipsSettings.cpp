/*
 * Loads, shows and saves the two tips choices. Opening the preferences reloads the model and fills
 * the view's toggles; each toggle change goes through the presenter straight into the stored
 * property, so cancelling has to revert and save again. The showroom's run flag is kept apart from
 * the stored choice, and the view's subscriptions follow the presenter's enable and disable.
 */
#include "TipsSettings.h"

#include "ToggleWidget.h"

#include <stdexcept>

namespace pneumora {

TipsSettingsModel::TipsSettingsModel(std::shared_ptr<IUserSettings> settings)
    : ShowOnboardingAppSettingsProperty(settings, mdlUserSettingType::AppSettingsShowOnboardingTips)
    , ShowShowroomAppSettingsProperty(settings, mdlUserSettingType::AppSettingsShowShowroomTips) {
    // Loading here gives the run flag its value before anyone can ask for it.
    InitializeAndLoadTipsSettings();
}

void TipsSettingsModel::InitializeAndLoadTipsSettings() {
    ShowOnboardingAppSettingsProperty.LoadAndInitialize();
    ShowShowroomAppSettingsProperty.LoadAndInitialize();
    // This method runs again whenever the preferences open, so only the first load may set the
    // flag. If true was stored at the start and the user then saves false, the flag stays true for
    // this run.
    if (!_showShowroomSessionOverride) {
        _showShowroomSessionOverride = ShowShowroomAppSettingsProperty.Value;
    }
}

void TipsSettingsModel::RevertAndSaveTipsSettings() {
    ShowOnboardingAppSettingsProperty.RevertAndSave();
    ShowShowroomAppSettingsProperty.RevertAndSave();
}

bool TipsSettingsModel::ShowShowroomSessionOverride() const {
    if (!_showShowroomSessionOverride) {
        throw std::logic_error("ShowShowroomSessionOverride has not been initialized yet.");
    }
    return *_showShowroomSessionOverride;
}

void TipsSettingsPresenter::OnEnable() {
    if (View) {
        View->RegisterUIElementsEvents();
    }
}

void TipsSettingsPresenter::OnDisable() {
    if (View) {
        View->UnregisterUIElementsEvents();
    }
}

void TipsSettingsPresenter::OnPreferencesOpened() {
    // Reloaded before the view is filled, so the toggles show the stored values.
    _model.InitializeAndLoadTipsSettings();
    if (View) {
        View->InitializeUIElements(_model.ShowOnboardingAppSettingsProperty.Value,
                                   _model.ShowShowroomAppSettingsProperty.Value);
    }
}

void TipsSettingsPresenter::OnPreferencesCanceled() {
    _model.RevertAndSaveTipsSettings();
}

void TipsSettingsPresenter::OnboardingTipsToggleValueChanged(bool newValue) {
    // Saved at once, without waiting for the dialog to be confirmed; OnPreferencesCanceled undoes
    // it.
    _model.ShowOnboardingAppSettingsProperty.Save(newValue);
}

void TipsSettingsPresenter::ShowroomTipsToggleValueChanged(bool newValue) {
    _model.ShowShowroomAppSettingsProperty.Save(newValue);
}

TipsSettingsView::TipsSettingsView(TipsSettingsPresenter& presenter, platform::ToggleWidget* onboarding,
                                   platform::ToggleWidget* showroom)
    : _presenter(presenter)
    , _onboarding(onboarding)
    , _showroom(showroom) {}

void TipsSettingsView::InitializeUIElements(bool showOnboardingTips, bool showShowroomTips) {
    // Either toggle may be absent or already destroyed, which the QPointer then reports as null;
    // the other one still works.
    if (_onboarding) {
        _onboarding->setIsOn(showOnboardingTips);
    }
    if (_showroom) {
        _showroom->setIsOn(showShowroomTips);
    }
}

void TipsSettingsView::RegisterUIElementsEvents() {
    // Dropping earlier subscriptions first makes a repeated call harmless: otherwise the old ids
    // would be overwritten and one change would be saved twice.
    UnregisterUIElementsEvents();
    TipsSettingsPresenter* presenter = &_presenter;
    if (_onboarding) {
        _onboardingId = _onboarding->onValueChanged.subscribe(
            [presenter](bool on) { presenter->OnboardingTipsToggleValueChanged(on); }, _onboarding);
    }
    if (_showroom) {
        _showroomId = _showroom->onValueChanged.subscribe(
            [presenter](bool on) { presenter->ShowroomTipsToggleValueChanged(on); }, _showroom);
    }
}

void TipsSettingsView::UnregisterUIElementsEvents() {
    if (_onboarding && _onboardingId != 0) {
        _onboarding->onValueChanged.unsubscribe(_onboardingId);
    }
    if (_showroom && _showroomId != 0) {
        _showroom->onValueChanged.unsubscribe(_showroomId);
    }
    // Zero means "not subscribed", so a second call finds nothing to remove. The ids are cleared
    // even when a toggle no longer exists.
    _onboardingId = 0;
    _showroomId = 0;
}

} // namespace pneumora
