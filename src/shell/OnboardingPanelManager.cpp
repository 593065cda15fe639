/*
 * Runs the onboarding slides between the UI, input and scene-loading buses and the panel. Enabling
 * and disabling go to the presenter, which calls back through the view interface to prepare the
 * panel and, with tips on, to connect its events and show it. Buttons and swipes end in
 * ChangeSlide, which moves _slidesIndex; the controls are then derived from that index. The order
 * matters: inject supplies the services, onCreated builds the presenter from them, and onEnabled
 * already relies on it.
 */
#include "OnboardingPanelManager.h"

#include "BehaviouralContext.h"
#include "DIManager.h"
#include "GestureEventMessages.h"
#include "IUserSettings.h"
#include "Injector.h"
#include "LocalizationUIPresenter.h"
#include "LocalizationUIView.h"
#include "PneumoraButton.h"
#include "PneumoraButtonGroup.h"
#include "SceneMessages.h"
#include "SlidingPanel.h"
#include "mdlServiceHelper.h"

#include <cmath>

namespace pneumora {

namespace {

// A control that the panel lacks is passed over, so callers hand in lookup results unchecked.
void setDisplayed(PneumoraButton* button, bool displayed) {
    if (button != nullptr) {
        button->setDisplay(displayed ? platform::UIElement::Display::Flex
                                     : platform::UIElement::Display::None);
    }
}

// The presenter over the onboarding-tips setting, with the language list enabled and disabled with the
// panel only while the slides are shown.
std::unique_ptr<OnboardingPanelManagerPresenter>
ResolveOnboardingPanelManagerPresenter(DIManager& root, LocalizationUIPresenter* languagePresenter) {
    const bool showTips =
        root.UserSettings().GetUserSettingInt(mdlUserSettingType::AppSettingsShowOnboardingTips, 1) != 0;
    auto context = std::make_shared<BehaviouralContext>();
    if (showTips && languagePresenter != nullptr) {
        // The callbacks hold a raw pointer, so the language presenter must live as long as they
        // can be called. The manager declares _languagePresenter before _presenter, so _presenter
        // is destroyed first.
        context->ContextOnEnable.subscribe([languagePresenter] { languagePresenter->OnEnable(); });
        context->ContextOnDisable.subscribe([languagePresenter] { languagePresenter->OnDisable(); });
    }
    return std::make_unique<OnboardingPanelManagerPresenter>(std::move(context), showTips);
}

} // namespace

OnboardingPanelManager::~OnboardingPanelManager() = default;

void OnboardingPanelManager::inject(platform::Injector& injector) {
    SafeAreaPanelManager<OnboardingPanel>::inject(injector);
    _addressableLoadingEventManager = &injector.get<EventManager<AddressableLoadingEventType>>();
    _inputEventManager = &injector.get<EventManager<InputEventType>>();
    _diManager = &injector.get<DIManager>();
}

void OnboardingPanelManager::onCreated() {
    SafeAreaPanelManager<OnboardingPanel>::onCreated();
    PneumoraDropdownField* dropdown = Panel() != nullptr ? Panel()->languageDropdown() : nullptr;
    if (dropdown != nullptr) {
        // Built before _presenter, whose context captures it. Without a panel or a dropdown it
        // stays null and the context gets no language callbacks.
        _languagePresenter =
            _diManager->ResolveLocalizationUIPresenter(dropdown, _diManager->LocalizationAppModel());
    }
    _presenter = ResolveOnboardingPanelManagerPresenter(*_diManager, _languagePresenter.get());
    // Must be set before the first onEnabled: with a null View the presenter stops after its base
    // class's part and the panel is never prepared.
    _presenter->View = this;
}

// The base class's onEnabled is not called here but at the end of OnEnablePanel, which the
// presenter calls; onDisabled reaches its base through OnDisablePanel in the same way.
void OnboardingPanelManager::onEnabled() {
    _presenter->OnEnable();
    _addressableLoadingEventManager->Subscribe(AddressableLoadingEventType::SCENE_LOADED, this,
                                               &OnboardingPanelManager::OnSceneLoaded);
}

void OnboardingPanelManager::onDisabled() {
    _presenter->OnDisable();
    _addressableLoadingEventManager->Unsubscribe(AddressableLoadingEventType::SCENE_LOADED, this,
                                                 &OnboardingPanelManager::OnSceneLoaded);
}

void OnboardingPanelManager::onDestroyed() {
    // _presenter is still null if onCreated never ran.
    if (_presenter != nullptr) {
        _presenter->OnDestroy();
    }
}

// Puts the panel back to its first slide on every enabling, whether tips are on or off.
void OnboardingPanelManager::OnEnablePanel() {
    OnboardingPanel* panel = Panel();
    if (panel != nullptr) {
        if (PneumoraButtonGroup* dots = panel->slideControlButtonsGroup()) {
            QStringList texts;
            for (qsizetype index = 0; index < SlideControlButtonNames.size(); ++index) {
                texts.append(QString());
            }
            // The group gets as many texts as there are configured names, and only then are its
            // buttons read back and named in the same order. The loop stops at the shorter of the
            // two lists.
            dots->setTexts(texts);
            const QList<PneumoraButton*> buttons = dots->Buttons();
            for (qsizetype index = 0; index < buttons.size() && index < SlideControlButtonNames.size();
                 ++index) {
                buttons[index]->setObjectName(SlideControlButtonNames[index]);
            }
        }
        const QList<SlidingPanel*> slides = panel->slidingPanels();
        for (qsizetype index = 0; index < slides.size(); ++index) {
            if (index == 0) {
                slides[index]->Show(true);
            } else {
                // Slides after the first get the Forward type, the same that ChangeSlide gives to
                // slides beyond its target.
                slides[index]->setTransitionType(SlidingPanel::TransitionType::Forward);
                slides[index]->Hide(true);
            }
        }
        _slidesIndex = 0;
        Q_EMIT slideIndexChanged();
        UpdateSlideControls();
        if (QQuickItem* label = panel->buildVersionLabel()) {
            label->setProperty("text", versionPrefix + QLatin1Char(' ') + _diManager->BuildVersionString());
        }
    }
    // The base class is enabled last, when slides, controls and version label are already set.
    SafeAreaPanelManager<OnboardingPanel>::onEnabled();
}

void OnboardingPanelManager::OnDisablePanel() {
    SafeAreaPanelManager<OnboardingPanel>::onDisabled();
}

void OnboardingPanelManager::ShowPanel() {
    PanelManager::ShowPanel(true);
}

// The presenter calls this only with tips on. Each subscription needs its counterpart, with the
// same event and method, in UnSubscribeFromPanelEvents; otherwise it stays on the bus after the
// panel is disabled.
void OnboardingPanelManager::SubscribeToPanelEvents() {
    auto* ui = UIEvents();
    ui->Subscribe(UIEventType::NAVIGATE_ONBOARDING_PREV_SLIDE, this, &OnboardingPanelManager::NavigatePrev);
    ui->Subscribe(UIEventType::NAVIGATE_ONBOARDING_NEXT_SLIDE, this, &OnboardingPanelManager::NavigateNext);
    ui->Subscribe(UIEventType::CLICK_ONBOARDING_WELCOME_BUTTON, this,
                  &OnboardingPanelManager::NavigateWelcome);
    ui->Subscribe(UIEventType::CLICK_ONBOARDING_SHOWROOM_BUTTON, this,
                  &OnboardingPanelManager::NavigateShowroom);
    ui->Subscribe(UIEventType::CLICK_ONBOARDING_TRAINING_BUTTON, this,
                  &OnboardingPanelManager::NavigateTraining);
    ui->Subscribe(UIEventType::CLICK_ONBOARDING_SIMULATOR_BUTTON, this,
                  &OnboardingPanelManager::NavigateSimulator);
    ui->Subscribe(UIEventType::SKIP_ONBOARDING, this, &OnboardingPanelManager::LoadHomeScene);
    _inputEventManager->Subscribe(InputEventType::SWIPE, this, &OnboardingPanelManager::OnSwipe);
}

void OnboardingPanelManager::UnSubscribeFromPanelEvents() {
    auto* ui = UIEvents();
    ui->Unsubscribe(UIEventType::NAVIGATE_ONBOARDING_PREV_SLIDE, this, &OnboardingPanelManager::NavigatePrev);
    ui->Unsubscribe(UIEventType::NAVIGATE_ONBOARDING_NEXT_SLIDE, this, &OnboardingPanelManager::NavigateNext);
    ui->Unsubscribe(UIEventType::CLICK_ONBOARDING_WELCOME_BUTTON, this,
                    &OnboardingPanelManager::NavigateWelcome);
    ui->Unsubscribe(UIEventType::CLICK_ONBOARDING_SHOWROOM_BUTTON, this,
                    &OnboardingPanelManager::NavigateShowroom);
    ui->Unsubscribe(UIEventType::CLICK_ONBOARDING_TRAINING_BUTTON, this,
                    &OnboardingPanelManager::NavigateTraining);
    ui->Unsubscribe(UIEventType::CLICK_ONBOARDING_SIMULATOR_BUTTON, this,
                    &OnboardingPanelManager::NavigateSimulator);
    ui->Unsubscribe(UIEventType::SKIP_ONBOARDING, this, &OnboardingPanelManager::LoadHomeScene);
    _inputEventManager->Unsubscribe(InputEventType::SWIPE, this, &OnboardingPanelManager::OnSwipe);
}

// Counts only slides that still exist, and gives 0 without a panel.
int OnboardingPanelManager::SlideCount() {
    return Panel() != nullptr ? static_cast<int>(Panel()->slidingPanels().size()) : 0;
}

void OnboardingPanelManager::UpdateSlideControls() {
    OnboardingPanel* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    // With four slides, index 0 shows next and skip, indexes 1 and 2 show previous and next, and
    // index 3 shows previous alone. A single slide shows only skip.
    setDisplayed(panel->prevButton(), _slidesIndex > 0);
    setDisplayed(panel->nextButton(), _slidesIndex < SlideCount() - 1);
    if (PneumoraButtonGroup* dots = panel->slideControlButtonsGroup()) {
        dots->setValue(_slidesIndex);
    }
    setDisplayed(panel->skipButton(), _slidesIndex == 0);
}

void OnboardingPanelManager::NavigatePrev() {
    ChangeSlide(_slidesIndex > 0 ? _slidesIndex - 1 : _slidesIndex);
}

void OnboardingPanelManager::NavigateNext() {
    // The index stops at the last slide. Without slides the count is 0, so 0 < -1 fails and
    // ChangeSlide receives 0, which it refuses.
    ChangeSlide(_slidesIndex < SlideCount() - 1 ? _slidesIndex + 1 : _slidesIndex);
}

void OnboardingPanelManager::ChangeSlide(int target) {
    const QList<SlidingPanel*> slides =
        Panel() != nullptr ? Panel()->slidingPanels() : QList<SlidingPanel*>{};
    // The size is signed, so an empty list gives an upper bound of -1 and every target is refused.
    // With three slides, the 3 from NavigateSimulator is refused as well, and the current slide
    // stays.
    if (target < 0 || target > slides.size() - 1) {
        mdlServiceHelper::Logger::LogError(QStringLiteral("Target slide index is invalid"));
        return;
    }
    const int old = _slidesIndex;
    _slidesIndex = target;
    // All slides get their type before any of them is hidden or shown, so both calls find the new
    // one. With target 2 of four slides, slides 0 to 2 become Backward and slide 3 Forward.
    for (qsizetype index = 0; index < slides.size(); ++index) {
        slides[index]->setTransitionType(index <= target ? SlidingPanel::TransitionType::Backward
                                                         : SlidingPanel::TransitionType::Forward);
    }
    slides[old]->Hide(false);
    slides[target]->Show(false);
    Q_EMIT slideIndexChanged();
    // Comes after the change of _slidesIndex, from which the buttons and dots are set.
    UpdateSlideControls();
}

void OnboardingPanelManager::OnSwipe(SwipeEventMessage& message) {
    const QVector2D delta = message.SwipeDelta;
    // A swipe counts only when it is more horizontal than vertical: (-30, 10) goes to the next
    // slide, (30, 10) to the previous one, and (20, 20) is ignored.
    if (std::abs(delta.x()) <= std::abs(delta.y())) {
        return;
    }
    if (delta.x() < 0) {
        NavigateNext();
    } else {
        NavigatePrev();
    }
}

void OnboardingPanelManager::OnSceneLoaded(LoadAddressableSceneEventMessage& message) {
    // Other scenes are ignored. For this one the presenter calls LoadHomeScene if tips are off,
    // and does nothing if they are on.
    if (message.Scene == mdlAddressableScene::OnBoarding) {
        _presenter->OnSceneLoaded();
    }
}

// Reached in two ways: from the skip event while the panel events are subscribed, and from the
// presenter when tips are off.
void OnboardingPanelManager::LoadHomeScene() {
    _addressableLoadingEventManager->Publish(
        AddressableLoadingEventType::LOAD_SCENE,
        LoadAddressableSceneEventMessage::GetPooled(mdlAddressableScene::Showroom));
}

} // namespace pneumora
