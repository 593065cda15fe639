#pragma once

#include "AppSettingsProperty.h"

#include <QPointer>
#include <optional>

namespace platform {
class ToggleWidget;
}

namespace pneumora {

// The onboarding and showroom tips. The showroom's run flag starts from the stored choice and is changed
// for the run only (the showroom help shows at most once per run); a changed choice takes effect on it at
// the next start.
class TipsSettingsModel {
public:
    explicit TipsSettingsModel(std::shared_ptr<IUserSettings> settings);

    AppSettingsPropertyBool ShowOnboardingAppSettingsProperty;
    AppSettingsPropertyBool ShowShowroomAppSettingsProperty;

    void InitializeAndLoadTipsSettings();
    void RevertAndSaveTipsSettings();
    // Throws std::logic_error while unset (it is set at construction).
    bool ShowShowroomSessionOverride() const;
    void SetShowShowroomSessionOverride(bool show) { _showShowroomSessionOverride = show; }

private:
    std::optional<bool> _showShowroomSessionOverride;
};

class ITipsSettingsView {
public:
    virtual ~ITipsSettingsView() = default;
    virtual void InitializeUIElements(bool showOnboardingTips, bool showShowroomTips) = 0;
    virtual void RegisterUIElementsEvents() = 0;
    virtual void UnregisterUIElementsEvents() = 0;
};

class TipsSettingsPresenter {
public:
    explicit TipsSettingsPresenter(TipsSettingsModel& model)
        : _model(model) {}
    std::unique_ptr<ITipsSettingsView> View;

    void OnEnable();
    void OnDisable();
    void OnPreferencesOpened();
    void OnPreferencesCanceled();
    void OnboardingTipsToggleValueChanged(bool newValue);
    void ShowroomTipsToggleValueChanged(bool newValue);

private:
    TipsSettingsModel& _model;
};

class TipsSettingsView final : public ITipsSettingsView {
public:
    TipsSettingsView(TipsSettingsPresenter& presenter, platform::ToggleWidget* onboarding,
                     platform::ToggleWidget* showroom);
    void InitializeUIElements(bool showOnboardingTips, bool showShowroomTips) override;
    void RegisterUIElementsEvents() override;
    void UnregisterUIElementsEvents() override;

private:
    TipsSettingsPresenter& _presenter;
    QPointer<platform::ToggleWidget> _onboarding;
    QPointer<platform::ToggleWidget> _showroom;
    quint64 _onboardingId = 0;
    quint64 _showroomId = 0;
};

} // namespace pneumora
