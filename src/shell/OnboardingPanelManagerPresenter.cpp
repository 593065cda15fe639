/*
 * Turns enabling, disabling and the loaded scene into calls on View, according to a flag fixed at
 * construction. The panel is enabled and disabled in either case; only its events and its showing
 * depend on the flag.
 */
#include "OnboardingPanelManagerPresenter.h"

#include "BehaviouralContext.h"

namespace pneumora {

OnboardingPanelManagerPresenter::OnboardingPanelManagerPresenter(std::shared_ptr<BehaviouralContext> context,
                                                                 bool showOnboardingTips)
    : BehaviouralPresenter(std::move(context))
    , _showOnboardingTips(showOnboardingTips) {}

void OnboardingPanelManagerPresenter::OnEnable() {
    BehaviouralPresenter::OnEnable();
    if (View == nullptr) {
        return;
    }
    // Comes first because it resets the slides, which must be done before the panel is shown.
    View->OnEnablePanel();
    if (_showOnboardingTips) {
        View->SubscribeToPanelEvents();
        View->ShowPanel();
    }
}

void OnboardingPanelManagerPresenter::OnDisable() {
    BehaviouralPresenter::OnDisable();
    if (View == nullptr) {
        return;
    }
    View->OnDisablePanel();
    if (_showOnboardingTips) {
        View->UnSubscribeFromPanelEvents();
    }
}

void OnboardingPanelManagerPresenter::OnSceneLoaded() {
    if (!_showOnboardingTips && View != nullptr) {
        View->LoadHomeScene();
    }
}

} // namespace pneumora
