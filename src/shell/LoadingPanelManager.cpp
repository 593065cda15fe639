/*
 * Drives the loading screen from two event buses: the UI events open and close it, and the loading
 * progress events fill in its title, status, picture and progress. The subscriptions last from
 * onEnabled to onDisabled, and inject must have run before, since it supplies the progress bus.
 * Each content handler asks for the panel anew and drops its message when there is none; nothing
 * is stored here to be applied later.
 */
#include "LoadingPanelManager.h"

#include "Injector.h"
#include "LoadingProgressMessages.h"
#include "PneumoraProgressBar.h"
#include "SceneMessages.h"

namespace pneumora {

void LoadingPanelManager::inject(platform::Injector& injector) {
    SafeAreaPanelManager<LoadingPanel>::inject(injector);
    // Only the address is kept, so the bus must outlive this component's use of it.
    _loadingProgressEventManager = &injector.get<EventManager<LoadingProgressEventType>>();
}

// Each subscription here needs its counterpart in onDisabled with the same event type and method;
// a new one has to be added in both places.
void LoadingPanelManager::onEnabled() {
    SafeAreaPanelManager<LoadingPanel>::onEnabled();
    UIEvents()->Subscribe(UIEventType::OPEN_LOADING_PANEL, this, &LoadingPanelManager::OpenPanel);
    UIEvents()->Subscribe(UIEventType::CLOSE_LOADING_PANEL, this, &LoadingPanelManager::ClosePanel);
    _loadingProgressEventManager->Subscribe(LoadingProgressEventType::UPDATE_TITLE, this,
                                            &LoadingPanelManager::UpdateTitle);
    _loadingProgressEventManager->Subscribe(LoadingProgressEventType::UPDATE_STATUS, this,
                                            &LoadingPanelManager::UpdateStatus);
    _loadingProgressEventManager->Subscribe(LoadingProgressEventType::UPDATE_IMAGE, this,
                                            &LoadingPanelManager::UpdateImage);
    _loadingProgressEventManager->Subscribe(LoadingProgressEventType::UPDATE_PROGRESS, this,
                                            &LoadingPanelManager::UpdateProgress);
}

void LoadingPanelManager::onDisabled() {
    // The base class goes first here as well, so its own part is already disabled while the
    // handlers below are being removed.
    SafeAreaPanelManager<LoadingPanel>::onDisabled();
    UIEvents()->Unsubscribe(UIEventType::OPEN_LOADING_PANEL, this, &LoadingPanelManager::OpenPanel);
    UIEvents()->Unsubscribe(UIEventType::CLOSE_LOADING_PANEL, this, &LoadingPanelManager::ClosePanel);
    _loadingProgressEventManager->Unsubscribe(LoadingProgressEventType::UPDATE_TITLE, this,
                                              &LoadingPanelManager::UpdateTitle);
    _loadingProgressEventManager->Unsubscribe(LoadingProgressEventType::UPDATE_STATUS, this,
                                              &LoadingPanelManager::UpdateStatus);
    _loadingProgressEventManager->Unsubscribe(LoadingProgressEventType::UPDATE_IMAGE, this,
                                              &LoadingPanelManager::UpdateImage);
    _loadingProgressEventManager->Unsubscribe(LoadingProgressEventType::UPDATE_PROGRESS, this,
                                              &LoadingPanelManager::UpdateProgress);
}

void LoadingPanelManager::OpenPanel() {
    ShowPanel();
}

void LoadingPanelManager::ClosePanel() {
    HidePanel();
}

// The text goes through UpdateLocalizedTextElement instead of being set on the element directly;
// UpdateStatus does the same.
void LoadingPanelManager::UpdateTitle(LoadingProgressTitleEventMessage& message) {
    if (LoadingPanel* panel = Panel()) {
        UpdateLocalizedTextElement(panel->Title(), message.Title);
    }
}

void LoadingPanelManager::UpdateStatus(LoadingProgressStatusEventMessage& message) {
    if (LoadingPanel* panel = Panel()) {
        UpdateLocalizedTextElement(panel->Status(), message.Status);
    }
}

void LoadingPanelManager::UpdateImage(LoadingProgressImageEventMessage& message) {
    LoadingPanel* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    // Translates the scene enumeration into the panel's own, whose names differ in places: Trainer
    // becomes Training, which puts the class "training" on the image.
    switch (message.SceneType) {
    case mdlAddressableScene::OnBoarding:
        panel->setLoadingImage(LoadingPanel::LoadingImage::Onboarding);
        break;
    case mdlAddressableScene::Showroom:
        panel->setLoadingImage(LoadingPanel::LoadingImage::Showroom);
        break;
    case mdlAddressableScene::Simulator:
        panel->setLoadingImage(LoadingPanel::LoadingImage::Simulator);
        break;
    case mdlAddressableScene::Trainer:
        panel->setLoadingImage(LoadingPanel::LoadingImage::Training);
        break;
    // None keeps the picture that is already shown. Without a default branch, a value not listed
    // here would do the same.
    case mdlAddressableScene::None:
        break;
    }
}

void LoadingPanelManager::UpdateProgress(LoadingProgressPercentageEventMessage& message) {
    // The bar is looked up in the panel's element tree and may be absent, hence the second test;
    // once found it comes from the panel's cache, so the repeated call does not search again.
    if (LoadingPanel* panel = Panel(); panel != nullptr && panel->ProgressBar() != nullptr) {
        // The value is handed on unscaled, so sender and progress bar must agree on its range.
        panel->ProgressBar()->setValue(message.Progress);
    }
}

} // namespace pneumora
