/*
 * Joins the preferences panel to its presenter and to the application's UI events. onCreated
 * builds the presenter from the panel's controls, and the later lifecycle steps are passed on to
 * it. Enabling subscribes the events and connects the sliders and the usage-data switch; disabling
 * takes all of that back. Opening, saving and cancelling are reported to the presenter, while
 * slider changes are raised as events of this class. The getters and setters work without a panel
 * or control, and the getters then return an empty string, 0 or -1.
 */
#include "PreferencesPanelManager.h"

#include "DIManager.h"
#include "Injector.h"
#include "PneumoraButton.h"
#include "PneumoraButtonGroup.h"
#include "PneumoraSlider.h"
#include "PneumoraTextField.h"
#include "PreferencesPanelManagerPresenter.h"
#include "ToggleWidget.h"

namespace pneumora {

namespace {

using Display = platform::UIElement::Display;

// Labels and buttons have different types, so the text is set by property name. On an item that
// declares no such property, Qt would only add a dynamic one and nothing would change on screen.
void setText(QQuickItem* item, const QString& text) {
    if (item != nullptr) {
        item->setProperty("text", text);
    }
}

} // namespace

PreferencesPanelManager::PreferencesPanelManager(QObject* parent)
    : SafeAreaPanelManager<PreferencesPanel>(parent) {}

// Defined here, where the presenter's full type is included, which destroying an owning pointer to
// it can require.
PreferencesPanelManager::~PreferencesPanelManager() = default;

void PreferencesPanelManager::inject(platform::Injector& injector) {
    SafeAreaPanelManager<PreferencesPanel>::inject(injector);
    _uiEvents = &injector.get<EventManager<UIEventType>>();
    _root = &injector.get<DIManager>();
}

// Needs the injected root. Without it or without a panel there is no presenter, which is why the
// other methods test _presenter before using it.
void PreferencesPanelManager::onCreated() {
    SafeAreaPanelManager<PreferencesPanel>::onCreated();
    PreferencesPanel* panel = Panel();
    if (panel == nullptr || _root == nullptr) {
        return;
    }
    _presenter = _root->ResolvePreferencesPanelManagerPresenter(
        panel->appLanguageDropdown(), panel->ventilatorLanguageDropdown(), panel->onboardingTipsToggle(),
        panel->showroomTipsToggle(), panel->graphicsQualityButtonGroup(), panel->fullScreenToggle(),
        panel->vSyncToggle(), panel->resolutionDropdown(), panel->displayLabel());
    // The view is set before Awake, so the presenter can already reach it there.
    _presenter->View = this;
    _presenter->Awake();
}

void PreferencesPanelManager::onStarted() {
    if (_presenter) {
        _presenter->Start();
    }
}

void PreferencesPanelManager::onDestroyed() {
    if (_presenter) {
        _presenter->OnDestroy();
        // Its views hold the panel's controls: they go while the controls still exist.
        _presenter.reset();
    }
    SafeAreaPanelManager<PreferencesPanel>::onDestroyed();
}

void PreferencesPanelManager::onEnabled() {
    // The tab buttons get their names before the base wires the button actions by name.
    if (PreferencesPanel* panel = Panel(); panel != nullptr && panel->tabButtonsGroup() != nullptr) {
        const QList<PneumoraButton*> buttons = panel->tabButtonsGroup()->Buttons();
        // Stops at the shorter of the two lists: with five buttons and four names, the fifth
        // button would keep the name it has.
        for (qsizetype i = 0; i < buttons.size() && i < TabButtonNames.size(); ++i) {
            buttons.at(i)->setName(TabButtonNames.at(i));
        }
    }
    SafeAreaPanelManager<PreferencesPanel>::onEnabled();
    subscribe(true);
    if (PreferencesPanel* panel = Panel()) {
        for (int i = 0; i < kSbtSettingCount; ++i) {
            PneumoraSlider* slider = panel->sbtSlider(static_cast<SbtSetting>(i));
            if (slider == nullptr) {
                continue;
            }
            // The index is captured by value, as the lambda outlives the loop. The cast drops a
            // fraction, so 7.9 would be raised as 7.
            _sliderConnections.push_back(
                connect(slider, &platform::SliderWidget::valueNotified, this, [this, i](double value) {
                    OnSbtSliderValueChanging.at(static_cast<std::size_t>(i)).raise(static_cast<int>(value));
                }));
            // The release event carries no value; a listener that needs it can ask GetSbtValue.
            _sliderConnections.push_back(connect(slider, &platform::SliderWidget::released, this, [this, i] {
                OnSbtSliderValueChanged.at(static_cast<std::size_t>(i)).raise();
            }));
        }
        // The usage-data switch asks the user manager, which sets it once the change is done.
        if (platform::ToggleWidget* toggle = panel->optOutButton()) {
            // Stored with the slider connections so that onDisabled cuts it together with them.
            _sliderConnections.push_back(
                connect(toggle, &platform::ToggleWidget::valueNotified, this,
                        [this] { _uiEvents->Publish(UIEventType::CLICK_OPTOUT_BUTTON); }));
        }
    }
    // Comes after the subscriptions, so events caused by the presenter's OnEnable already find
    // their handlers.
    if (_presenter) {
        _presenter->OnEnable();
    }
}

void PreferencesPanelManager::onDisabled() {
    SafeAreaPanelManager<PreferencesPanel>::onDisabled();
    subscribe(false);
    // Without this, every further enable would add another set of connections, and after two
    // enables one slider move would be raised twice.
    for (const auto& connection : _sliderConnections) {
        disconnect(connection);
    }
    _sliderConnections.clear();
    if (_presenter) {
        _presenter->OnDisable();
    }
}

// One table serves both directions, so what is subscribed and what is unsubscribed cannot drift
// apart. A new event needs only a row here.
void PreferencesPanelManager::subscribe(bool on) {
    if (_uiEvents == nullptr) {
        return;
    }
    using Handler = void (PreferencesPanelManager::*)();
    const std::pair<UIEventType, Handler> table[] = {
        {UIEventType::OPEN_PREFERENCES_PANEL, &PreferencesPanelManager::ShowPanel},
        {UIEventType::CLOSE_PREFERENCES_PANEL, &PreferencesPanelManager::OnHidePanel},
        {UIEventType::SHOW_VENTILATOR_PROFILE_TAB, &PreferencesPanelManager::ShowTabVentilatorProfile},
        {UIEventType::SHOW_LOCATION_SETTINGS_TAB, &PreferencesPanelManager::ShowTabLocationSettings},
        {UIEventType::SHOW_REPORT_BUG_TAB, &PreferencesPanelManager::ShowTabReportBug},
        {UIEventType::SHOW_USER_PROFILE_TAB, &PreferencesPanelManager::ShowTabUserProfile},
        {UIEventType::CLICK_PREFERENCES_SAVE_BUTTON, &PreferencesPanelManager::OnClickSave},
        {UIEventType::CLICK_PREFERENCES_SEND_BUTTON, &PreferencesPanelManager::OnClickSend},
        {UIEventType::CLICK_PREFERENCES_CANCEL_BUTTON, &PreferencesPanelManager::OnClickCancel},
    };
    for (const auto& [event, handler] : table) {
        if (on) {
            _uiEvents->Subscribe(event, this, handler);
        } else {
            _uiEvents->Unsubscribe(event, this, handler);
        }
    }
}

// The tab is chosen before the panel is shown, so the panel opens on the ventilator profile
// whichever tab was left open. The presenter is told last, when the panel has been asked to show.
void PreferencesPanelManager::ShowPanel() {
    ShowTabVentilatorProfile();
    PanelManager::ShowPanel(false);
    if (_presenter) {
        _presenter->OnPreferencesOpened();
    }
}

// Sets the button group and the tabs from the same index. With 2, the group gets the value 2, the
// bug report tab is shown and the other three are hidden. An index outside 0 to 3 hides all tabs
// that exist.
void PreferencesPanelManager::ShowTab(int index) {
    PreferencesPanel* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    if (panel->tabButtonsGroup() != nullptr) {
        panel->tabButtonsGroup()->setValue(index);
    }
    // The position in this array is the tab's index, so the order has to agree with the tab
    // buttons and their names.
    const std::array<PanelBase*, 4> tabs = {panel->ventilatorProfileTab(), panel->locationSettingsTab(),
                                            panel->reportBugTab(), panel->userProfileTab()};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs.at(i) == nullptr) {
            continue;
        }
        if (static_cast<int>(i) == index) {
            tabs.at(i)->Show(true);
        } else {
            tabs.at(i)->Hide(true);
        }
    }
}

// The close event is published before the presenter hears of the save, so handlers that run at
// once see the panel closing first.
void PreferencesPanelManager::OnClickSave() {
    _uiEvents->Publish(UIEventType::CLOSE_PREFERENCES_PANEL);
    if (_presenter) {
        _presenter->OnPreferencesSaved();
    }
}

// Unlike OnClickSave, this publishes no close event itself and leaves the reaction to the
// presenter.
void PreferencesPanelManager::OnClickCancel() {
    if (_presenter) {
        _presenter->OnPreferencesCanceled();
    }
}

// A missing group gives -1, because 0 is a real index, such as that of the first tab.
int PreferencesPanelManager::groupValue(PneumoraButtonGroup* group) {
    return group != nullptr ? group->value() : -1;
}

void PreferencesPanelManager::setGroupValue(PneumoraButtonGroup* group, int value) {
    if (group != nullptr) {
        group->setValue(value);
    }
}

// A missing field and an empty one both give an empty string.
QString PreferencesPanelManager::GetEmailTextFieldValue() {
    return Panel() && Panel()->emailTextField() ? Panel()->emailTextField()->value() : QString();
}
void PreferencesPanelManager::SetEmailTextFieldValue(const QString& value) {
    if (Panel() && Panel()->emailTextField()) {
        Panel()->emailTextField()->setValue(value);
    }
}
QString PreferencesPanelManager::GetIssue1TextFieldValue() {
    return Panel() && Panel()->issue1TextField() ? Panel()->issue1TextField()->value() : QString();
}
void PreferencesPanelManager::SetIssue1TextFieldValue(const QString& value) {
    if (Panel() && Panel()->issue1TextField()) {
        Panel()->issue1TextField()->setValue(value);
    }
}
QString PreferencesPanelManager::GetIssue2TextFieldValue() {
    return Panel() && Panel()->issue2TextField() ? Panel()->issue2TextField()->value() : QString();
}
void PreferencesPanelManager::SetIssue2TextFieldValue(const QString& value) {
    if (Panel() && Panel()->issue2TextField()) {
        Panel()->issue2TextField()->setValue(value);
    }
}

// The same text goes to the label and to UpdateLocalizedTextElement. Keep the two steps together,
// as the next two setters do.
void PreferencesPanelManager::SetButtonAttachScreenshotText(const QString& text) {
    QQuickItem* label = Panel() ? Panel()->buttonAttachScreenshotLabel() : nullptr;
    setText(label, text);
    UpdateLocalizedTextElement(label, text);
}

void PreferencesPanelManager::SetLabelAttachedScreenshotText(const QString& text) {
    QQuickItem* label = Panel() ? Panel()->attachedScreenshotLabel() : nullptr;
    setText(label, text);
    UpdateLocalizedTextElement(label, text);
}

void PreferencesPanelManager::SetLabelCredentialText(const QString& text) {
    QQuickItem* label = Panel() ? Panel()->credentialLabel() : nullptr;
    setText(label, text);
    UpdateLocalizedTextElement(label, text);
}

// A UIElement is switched through its display mode, any other item through its visibility. The
// cast also gives null for a null item, so the second branch has to test for it.
void PreferencesPanelManager::setDisplayed(QQuickItem* item, bool displayed) {
    if (auto* element = qobject_cast<platform::UIElement*>(item)) {
        element->setDisplay(displayed ? Display::Flex : Display::None);
    } else if (item != nullptr) {
        item->setVisible(displayed);
    }
}

// In this and the next three methods, enabling means showing: a disabled button disappears and is
// not merely greyed out.
void PreferencesPanelManager::EnableButtonSave(bool enabled) {
    setDisplayed(Panel() ? Panel()->buttonSave() : nullptr, enabled);
}
void PreferencesPanelManager::EnableButtonSend(bool enabled) {
    setDisplayed(Panel() ? Panel()->buttonSend() : nullptr, enabled);
}
void PreferencesPanelManager::EnableButtonAccount(bool enabled) {
    setDisplayed(Panel() ? Panel()->accountButton() : nullptr, enabled);
}
void PreferencesPanelManager::EnableButtonAccountDeletion(bool enabled) {
    setDisplayed(Panel() ? Panel()->accountDeletionButton() : nullptr, enabled);
}

// The log-off button stays in place and only changes its visual state; DisableLoginElements is
// what hides it.
void PreferencesPanelManager::SetLogoffButtonState(bool enabled) {
    if (PneumoraButton* button = Panel() ? Panel()->logoffButton() : nullptr) {
        button->setValue(enabled ? PneumoraButton::VisualState::Enabled
                                 : PneumoraButton::VisualState::Disabled);
    }
}

void PreferencesPanelManager::DisableLoginElements() {
    if (PreferencesPanel* panel = Panel()) {
        // The casts bring all entries to one pointer type, which the braced list needs. A later
        // EnableButtonAccount or EnableButtonAccountDeletion with true shows its button again, so
        // the order of the calls matters.
        for (QQuickItem* item : {panel->loggedAsLabel(), panel->credentialLabel(),
                                 static_cast<QQuickItem*>(panel->logoffButton()),
                                 static_cast<QQuickItem*>(panel->accountButton()),
                                 static_cast<QQuickItem*>(panel->accountDeletionButton())}) {
            setDisplayed(item, false);
        }
    }
}

// The switch stands for sharing usage data, hence the negation: opted out is off. The setter
// without notification matters here, because a notified change publishes CLICK_OPTOUT_BUTTON and
// would ask the user manager for the change once more.
void PreferencesPanelManager::SetOptOutButtonState(bool optOutEnabled) {
    if (platform::ToggleWidget* toggle = Panel() ? Panel()->optOutButton() : nullptr) {
        toggle->setIsOnWithoutNotify(!optOutEnabled);
    }
}

// An id of "ab12" is shown as "(id: ab12)"; an empty id leaves "(id: )".
void PreferencesPanelManager::SetInstallationIDLabelText(const QString& installationID) {
    setText(Panel() ? Panel()->installationIDLabel() : nullptr,
            QStringLiteral("(id: ") + installationID + QLatin1Char(')'));
}

// Returns 0 without a slider, which cannot be told from a slider standing at 0.
int PreferencesPanelManager::GetSbtValue(SbtSetting setting) {
    PneumoraSlider* slider = Panel() ? Panel()->sbtSlider(setting) : nullptr;
    return slider != nullptr ? static_cast<int>(slider->value()) : 0;
}

// With notify the slider reports the change as if it had been moved, which reaches
// OnSbtSliderValueChanging; without it the value is set silently.
void PreferencesPanelManager::SetSbtValue(SbtSetting setting, int value, bool notify) {
    PneumoraSlider* slider = Panel() ? Panel()->sbtSlider(setting) : nullptr;
    if (slider == nullptr) {
        return;
    }
    if (notify) {
        slider->setValue(value);
    } else {
        slider->SetValueWithoutNotify(value);
    }
    // Needed on both paths and after the value is set, so that the label is placed for the new
    // value.
    slider->UpdateLabelPosition();
}

void PreferencesPanelManager::SetSbtText(SbtSetting setting, const QString& text) {
    if (PneumoraSlider* slider = Panel() ? Panel()->sbtSlider(setting) : nullptr) {
        slider->setLabel(text);
    }
}

int PreferencesPanelManager::GetSbtMinValue(SbtSetting setting) {
    PneumoraSlider* slider = Panel() ? Panel()->sbtSlider(setting) : nullptr;
    return slider != nullptr ? static_cast<int>(slider->minimum()) : 0;
}
// Changes only the slider's limit. The label showing the limit is separate, so a caller moving the
// minimum from 0 to 5 also has to call SetSbtMinText.
void PreferencesPanelManager::SetSbtMinValue(SbtSetting setting, int value) {
    if (PneumoraSlider* slider = Panel() ? Panel()->sbtSlider(setting) : nullptr) {
        slider->setMinimum(value);
    }
}
int PreferencesPanelManager::GetSbtMaxValue(SbtSetting setting) {
    PneumoraSlider* slider = Panel() ? Panel()->sbtSlider(setting) : nullptr;
    return slider != nullptr ? static_cast<int>(slider->maximum()) : 0;
}
// As with the minimum, the visible limit is written separately, through SetSbtMaxText.
void PreferencesPanelManager::SetSbtMaxValue(SbtSetting setting, int value) {
    if (PneumoraSlider* slider = Panel() ? Panel()->sbtSlider(setting) : nullptr) {
        slider->setMaximum(value);
    }
}
void PreferencesPanelManager::SetSbtMinText(SbtSetting setting, const QString& text) {
    setText(Panel() ? Panel()->sbtMinLabel(setting) : nullptr, text);
}
void PreferencesPanelManager::SetSbtMaxText(SbtSetting setting, const QString& text) {
    setText(Panel() ? Panel()->sbtMaxLabel(setting) : nullptr, text);
}

} // namespace pneumora
