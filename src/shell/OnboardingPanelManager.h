#pragma once

#include "AddressableLoadingEventType.h"
#include "EventManager.h"
#include "InputEventType.h"
#include "LocalizationUIPresenter.h"
#include "OnboardingPanel.h"
#include "OnboardingPanelManagerPresenter.h"
#include "PanelManagerBase.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

class DIManager;
class LoadAddressableSceneEventMessage;
class LocalizationUIPresenter;
class SwipeEventMessage;

// The onboarding slides: previous, next, the dots, a swipe and skip move between them; skip (and the
// last slide's own button) leads to the showroom. With the onboarding tips off the slides stay hidden
// and the showroom follows as soon as the onboarding scene is in.
class OnboardingPanelManager : public SafeAreaPanelManager<OnboardingPanel>,
                               public IOnboardingPanelManagerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList slideControlButtonNames MEMBER SlideControlButtonNames)
    Q_PROPERTY(QString versionPrefix MEMBER versionPrefix)
    Q_PROPERTY(int slideIndex READ slideIndex NOTIFY slideIndexChanged)

public:
    using SafeAreaPanelManager<OnboardingPanel>::SafeAreaPanelManager;
    ~OnboardingPanelManager() override;

    QStringList SlideControlButtonNames;
    QString versionPrefix;
    int slideIndex() const { return _slidesIndex; }

    void OnEnablePanel() override;
    void OnDisablePanel() override;
    void LoadHomeScene() override;
    void ShowPanel() override;
    void SubscribeToPanelEvents() override;
    void UnSubscribeFromPanelEvents() override;

    void NavigatePrev();
    void NavigateNext();
    void NavigateWelcome() { ChangeSlide(0); }
    void NavigateShowroom() { ChangeSlide(1); }
    void NavigateTraining() { ChangeSlide(2); }
    void NavigateSimulator() { ChangeSlide(3); }
    void ChangeSlide(int target);
    void OnSwipe(SwipeEventMessage& message);

Q_SIGNALS:
    void slideIndexChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    void OnSceneLoaded(LoadAddressableSceneEventMessage& message);
    void UpdateSlideControls();
    int SlideCount();

    int _slidesIndex = 0;
    EventManager<AddressableLoadingEventType>* _addressableLoadingEventManager = nullptr;
    EventManager<InputEventType>* _inputEventManager = nullptr;
    DIManager* _diManager = nullptr;
    std::unique_ptr<LocalizationUIPresenter> _languagePresenter;
    std::unique_ptr<OnboardingPanelManagerPresenter> _presenter;
};

} // namespace pneumora
