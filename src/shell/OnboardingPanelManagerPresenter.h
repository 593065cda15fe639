#pragma once

#include "BehaviouralPresenter.h"

#include <memory>

namespace pneumora {

// What the onboarding presenter asks of its panel manager.
class IOnboardingPanelManagerView {
public:
    virtual ~IOnboardingPanelManagerView() = default;
    virtual void OnEnablePanel() = 0;
    virtual void OnDisablePanel() = 0;
    virtual void LoadHomeScene() = 0;
    virtual void ShowPanel() = 0;
    virtual void SubscribeToPanelEvents() = 0;
    virtual void UnSubscribeFromPanelEvents() = 0;
};

// Decides from the onboarding-tips setting, read once when it is built, whether the slides are shown:
// with tips on the panel shows and takes its events; with tips off it stays hidden and the showroom is
// asked for as soon as the onboarding scene is in.
class OnboardingPanelManagerPresenter : public BehaviouralPresenter {
public:
    OnboardingPanelManagerPresenter(std::shared_ptr<BehaviouralContext> context, bool showOnboardingTips);

    IOnboardingPanelManagerView* View = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded();
    bool ShowOnboardingTips() const { return _showOnboardingTips; }

private:
    const bool _showOnboardingTips;
};

} // namespace pneumora
