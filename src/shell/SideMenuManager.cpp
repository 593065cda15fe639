/*
 * Turns events from the UI and hardware buses into calls on the side menu panel, the time-scale
 * object and the scene manager. Injection must come first, since enabling subscribes to the buses
 * and disabling cancels the quit question created there. Enabling builds the entries once, then
 * names the controls, shows the configured parts and subscribes; disabling takes the subscriptions
 * back. The selected speed is not stored here but read from the two button groups, which act
 * together as one selection. The alarm state and the two raised-speed flags are the manager's own.
 */
#include "SideMenuManager.h"

#include "AlarmSilenceCountdownEventMessage.h"
#include "DoubleClickable.h"
#include "Injector.h"
#include "NavigationChannel.h"
#include "PneumoraButtonGroup.h"
#include "SceneManager.h"
#include "SceneMessages.h"

#include <QQmlEngine>

namespace pneumora {

namespace {

// The menu's own button look, from the panels' module.
// Bound to its container's width, as the Exit entry beside it is, so that both follow a new window size.
constexpr const char* kMenuButtonDocument =
    "import Pneumora.Framework.Panels\nPneumoraMenuButton { width: parent ? parent.width : 0 }\n";

} // namespace

SideMenuManager::~SideMenuManager() = default;

// Lets QML fill MenuButtons by declaring children. The functions capture nothing and reach the
// manager through list->object, so the property's data pointer stays null. The list holds
// QPointers, so an entry destroyed elsewhere reads as null; CreateMenuButtons skips those.
QQmlListProperty<SideMenuButton> SideMenuManager::menuButtonList() {
    const auto append = [](QQmlListProperty<SideMenuButton>* list, SideMenuButton* button) {
        static_cast<SideMenuManager*>(list->object)->MenuButtons.append(button);
    };
    const auto count = [](QQmlListProperty<SideMenuButton>* list) {
        return static_cast<SideMenuManager*>(list->object)->MenuButtons.size();
    };
    const auto at = [](QQmlListProperty<SideMenuButton>* list, qsizetype index) {
        return static_cast<SideMenuManager*>(list->object)->MenuButtons.at(index).data();
    };
    const auto clear = [](QQmlListProperty<SideMenuButton>* list) {
        static_cast<SideMenuManager*>(list->object)->MenuButtons.clear();
    };
    return {this, nullptr, append, count, at, clear};
}

void SideMenuManager::inject(platform::Injector& injector) {
    SafeAreaPanelManager<SideMenuPanel>::inject(injector);
    _addressableLoadingEventManager = &injector.get<EventManager<AddressableLoadingEventType>>();
    _hardwareInputEventManager = &injector.get<EventManager<HardwareInputEventType>>();
    // The navigation channel is optional: StopSimulation checks it before sending. The event
    // managers and the scene manager are used without such a check.
    m_Navigation = injector.find<platform::NavigationChannel>();
    m_Scenes = &injector.get<platform::SceneManager>();
    m_QuitConfirmation = std::make_unique<PopupRequest>(*UIEvents());
}

void SideMenuManager::onEnabled() {
    // The buttons are made once: enabling the menu again must not add a second set.
    if (!m_Created && Panel() != nullptr) {
        // Set only once a panel exists, so enabling the menu without one leaves the creation to a
        // later enable.
        m_Created = true;
        CreateExtension();
        CreateMenuButtons();
    }
    NameControlButtons();
    ShowParts();
    SafeAreaPanelManager<SideMenuPanel>::onEnabled();
    if (ShowMenuOnStart) {
        PanelManager::ShowPanel(true);
    }
    if (SideMenuPanel* panel = Panel()) {
        // The panel reads this flag once, at its first geometry change; a value that arrives after
        // that no longer closes the menu.
        panel->closedOnStart = MenuClosedOnStart;
    }
    Subscribe(true);
}

void SideMenuManager::onDisabled() {
    SafeAreaPanelManager<SideMenuPanel>::onDisabled();
    Subscribe(false);
    // The answer callbacks use this manager, so a question still open is cancelled when the menu
    // is disabled.
    m_QuitConfirmation->Cancel();
}

// Relies on onEnabled having checked the panel, as CreateMenuButtons does. Without a template or a
// container the menu simply has no extension.
void SideMenuManager::CreateExtension() {
    QQuickItem* container = Panel()->extensionContainer();
    if (MenuExtensionTemplate.isNull() || container == nullptr) {
        return;
    }
    if (auto* extension =
            qobject_cast<platform::UIElement*>(m_Scenes->instantiate(*MenuExtensionTemplate, container))) {
        extension->addClass(QStringLiteral("menu-extension"));
    }
}

void SideMenuManager::CreateMenuButtons() {
    QQuickItem* container = Panel()->buttonsContainer();
    if (container == nullptr) {
        return;
    }
    // The component is compiled from the text above rather than loaded from a file; the URL gives
    // that text a base for relative names and a name in error messages.
    QQmlComponent look(qmlEngine(container));
    look.setData(kMenuButtonDocument, QUrl(QStringLiteral("qrc:/Pneumora/Shell/SideMenuButton.qml")));
    int position = 0;
    for (const QPointer<SideMenuButton>& entry : std::as_const(MenuButtons)) {
        // Phones and tablets never get the flagged entries, and neither does any other platform.
        if (entry.isNull() || entry->hideOnMobile) {
            continue;
        }
        QString text = entry->text;
        // An entry's text may hold a backslash followed by the letter n as two characters; they
        // become one real line break here.
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        auto* button = qobject_cast<PneumoraButton*>(m_Scenes->instantiate(
            look, container,
            {{QStringLiteral("name"), entry->name},
             {QStringLiteral("text"), text},
             {QStringLiteral("visualState"), QVariant::fromValue(entry->visualState)}}));
        if (button == nullptr) {
            continue;
        }
        // Puts the entries before whatever the container already held, in list order. With one
        // existing child X, the first entry A gives X, A and is moved to slot 0: A, X. The second
        // entry B gives A, X, B and is moved to slot 1: A, B, X. Skipped or failed entries don't
        // advance the position, so they leave no gap.
        const QList<QQuickItem*> children = container->childItems();
        if (position < children.size() && children.at(position) != button) {
            button->stackBefore(children.at(position));
        }
        ++position;
    }
}

// Gives the controls the element names configured for this scene, by position. The shorter of the
// two lists decides: with three buttons and two names the third button keeps its name.
void SideMenuManager::NameControlButtons() {
    SideMenuPanel* panel = Panel();
    if (!ShowTimeControlButtons || panel == nullptr) {
        return;
    }
    const auto name = [](PneumoraButtonGroup* group, const QStringList& names) {
        if (group == nullptr) {
            return;
        }
        const QList<PneumoraButton*> buttons = group->Buttons();
        for (int index = 0; index < buttons.size() && index < names.size(); ++index) {
            buttons.at(index)->setName(names.at(index));
        }
    };
    name(panel->topControlButtonsGroup(), TopControlButtonNames);
    name(panel->bottomControlButtonsGroup(), BottomControlButtonNames);
    // Starts with 1x selected: nothing in the top group, the first button in the bottom one.
    SetGroups(-1, 0);
}

void SideMenuManager::ShowParts() {
    SideMenuPanel* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    // The cast gives null for a part the panel doesn't have, so missing parts are passed over.
    const auto display = [](QQuickItem* item, bool shown) {
        if (auto* element = qobject_cast<platform::UIElement*>(item)) {
            element->setDisplay(shown ? platform::UIElement::Display::Flex
                                      : platform::UIElement::Display::None);
        }
    };
    display(panel->controlButtonsContainer(), ShowTimeControlButtons);
    // Full screen is the default, so the menu's exit is the way out where the flag asks for it.
    display(panel->exitAppButton(), ShowExitApp);
    display(panel->buttonAlarmSilence(), ShowAlarmSilence);
    display(panel->alarmCountdownContainer(), ShowAlarmSilence);
    // Must follow the display calls: with ShowAlarmSilence on, the countdown has just been made
    // visible, and this hides it again until the alarm is silenced.
    panel->ToggleAlarmSilence(false);
}

// Subscribes and unsubscribes through the same list, so the two can't drift apart. A new
// parameterless UI event needs only one more line here; handlers that take a message or listen to
// the hardware bus go into both branches below.
void SideMenuManager::Subscribe(bool on) {
    EventManager<UIEventType>& ui = *UIEvents();
    const auto each = [&](UIEventType type, void (SideMenuManager::*method)()) {
        if (on) {
            ui.Subscribe(type, this, method);
        } else {
            ui.Unsubscribe(type, this, method);
        }
    };
    each(UIEventType::TOGGLE_SIDE_MENU, &SideMenuManager::ToggleMenu);
    each(UIEventType::SHOW_SIDE_MENU, &SideMenuManager::ShowAnimated);
    each(UIEventType::OPEN_SIDE_MENU, &SideMenuManager::OpenMenu);
    each(UIEventType::CLOSE_SIDE_MENU, &SideMenuManager::CloseMenu);
    each(UIEventType::CLICK_HOME_BUTTON, &SideMenuManager::ConfirmQuitSimulation);
    each(UIEventType::CLICK_EXIT_APP_BUTTON, &SideMenuManager::ExitApp);
    each(UIEventType::CLICK_STOP_BUTTON, &SideMenuManager::StopSimulation);
    each(UIEventType::CLICK_PAUSE_BUTTON, &SideMenuManager::PauseSimulation);
    each(UIEventType::CLICK_TIMESCALE1X_BUTTON, &SideMenuManager::SetSimulationTimeScale1x);
    each(UIEventType::CLICK_TIMESCALE2X_BUTTON, &SideMenuManager::SetSimulationTimeScale2x);
    each(UIEventType::CLICK_TIMESCALE4X_BUTTON, &SideMenuManager::SetSimulationTimeScale4x);
    each(UIEventType::CLICK_ALARM_SILENCE_BUTTON, &SideMenuManager::ToggleAlarmSilence);
    each(UIEventType::RESET_ALARM_SILENCE, &SideMenuManager::ResetAlarmSilence);
    if (on) {
        ui.Subscribe(UIEventType::UPDATE_ALARM_SILENCE_COUNTDOWN, this,
                     &SideMenuManager::SetAlarmSilenceCountdownText);
        _hardwareInputEventManager->Subscribe(HardwareInputEventType::TOGGLE_ALARM_SILENCE, this,
                                              &SideMenuManager::HardwareToggleAlarmSilence);
    } else {
        ui.Unsubscribe(UIEventType::UPDATE_ALARM_SILENCE_COUNTDOWN, this,
                       &SideMenuManager::SetAlarmSilenceCountdownText);
        _hardwareInputEventManager->Unsubscribe(HardwareInputEventType::TOGGLE_ALARM_SILENCE, this,
                                                &SideMenuManager::HardwareToggleAlarmSilence);
    }
    ListenToDoubleClicks(on);
}

// Drops the handlers from the remembered buttons before adding new ones, so calling it twice with
// true still leaves one handler per button. The buttons are held weakly because the panel's items
// may be gone by then. Both handlers are removed from each button, as the list doesn't record
// which one it had.
void SideMenuManager::ListenToDoubleClicks(bool on) {
    for (const QPointer<PneumoraButton>& button : std::as_const(m_DoubleClickButtons)) {
        if (!button.isNull() && button->clickable() != nullptr) {
            button->clickable()->doubleClicked.unsubscribe(this, &SideMenuManager::Button2xDoubleClicked);
            button->clickable()->doubleClicked.unsubscribe(this, &SideMenuManager::Button4xDoubleClicked);
        }
    }
    m_DoubleClickButtons.clear();
    SideMenuPanel* panel = Panel();
    PneumoraButtonGroup* bottom = panel != nullptr ? panel->bottomControlButtonsGroup() : nullptr;
    // Index 1 is the 2x button and index 2 the 4x button, so a group with fewer than three buttons
    // gets no double clicks.
    if (!on || bottom == nullptr || bottom->Buttons().size() < 3) {
        return;
    }
    const QList<PneumoraButton*> buttons = bottom->Buttons();
    buttons.at(1)->clicked(); // makes sure the button has its click handler
    buttons.at(2)->clicked();
    buttons.at(1)->clickable()->doubleClicked.subscribe(this, &SideMenuManager::Button2xDoubleClicked);
    buttons.at(2)->clickable()->doubleClicked.subscribe(this, &SideMenuManager::Button4xDoubleClicked);
    m_DoubleClickButtons = {buttons.at(1), buttons.at(2)};
}

void SideMenuManager::OpenMenu() {
    if (SideMenuPanel* panel = Panel()) {
        panel->OpenMenu(false);
    }
}

void SideMenuManager::CloseMenu() {
    if (SideMenuPanel* panel = Panel()) {
        panel->CloseMenu(false);
    }
}

void SideMenuManager::ToggleMenu() {
    if (SideMenuPanel* panel = Panel()) {
        panel->ToggleMenu(false);
    }
}

// Returns at once; the scene request is published later, from the callback, and only on Ok. Any
// other answer leaves the simulation as it is. ExitApp uses the same request object.
void SideMenuManager::ConfirmQuitSimulation() {
    m_QuitConfirmation->Open(PopupType::QUIT_SIMULATION_CONFIRM, [this](PopupRequest::Answer answer) {
        if (answer == PopupRequest::Answer::Ok) {
            _addressableLoadingEventManager->Publish(
                AddressableLoadingEventType::LOAD_SCENE,
                LoadAddressableSceneEventMessage::GetPooled(mdlAddressableScene::Showroom));
        }
    });
}

void SideMenuManager::ExitApp() {
    // Leaving ends the session as Home does, so it asks the same question first.
    m_QuitConfirmation->Open(PopupType::QUIT_SIMULATION_CONFIRM, [this](PopupRequest::Answer answer) {
        if (answer == PopupRequest::Answer::Ok) {
            m_Scenes->quit();
        }
    });
}

// Closes the menu through the bus rather than by calling CloseMenu, so other subscribers learn of
// it too; this manager's own subscription does the closing. No question is asked before standby.
void SideMenuManager::StopSimulation() {
    UIEvents()->Publish(UIEventType::CLOSE_SIDE_MENU);
    if (m_Navigation != nullptr) {
        m_Navigation->send(QStringLiteral("EntryStandby"));
    }
}

// Gives -1 when the panel or the group is missing, the same value SetGroups uses for "nothing
// selected". The guards in the speed methods then let the call through, so the time-scale object
// is still told.
int SideMenuManager::TopValue() {
    PneumoraButtonGroup* group = Panel() != nullptr ? Panel()->topControlButtonsGroup() : nullptr;
    return group != nullptr ? group->value() : -1;
}

int SideMenuManager::BottomValue() {
    PneumoraButtonGroup* group = Panel() != nullptr ? Panel()->bottomControlButtonsGroup() : nullptr;
    return group != nullptr ? group->value() : -1;
}

// Keeps the two groups one selection: callers pass -1 for the group that loses it. Pause is (1,
// -1); 1x, 2x and 4x are (-1, 0), (-1, 1) and (-1, 2).
void SideMenuManager::SetGroups(int top, int bottom) {
    if (SideMenuPanel* panel = Panel()) {
        if (PneumoraButtonGroup* group = panel->topControlButtonsGroup()) {
            group->setValue(top);
        }
        if (PneumoraButtonGroup* group = panel->bottomControlButtonsGroup()) {
            group->setValue(bottom);
        }
    }
}

void SideMenuManager::SetTimeScale(int timeScale) {
    if (!TimeScaleManager.isNull()) {
        // Called by name, so the object needs an invokable method with exactly this name and an
        // int parameter; a mismatch shows only as a runtime warning, not at compile time.
        QMetaObject::invokeMethod(TimeScaleManager.data(), "SetTimeScale", Q_ARG(int, timeScale));
    }
}

void SideMenuManager::PauseSimulation() {
    // A second pause changes nothing: a speed button resumes.
    if (TopValue() == 1) {
        return;
    }
    SetGroups(1, -1);
    if (!TimeScaleManager.isNull()) {
        QMetaObject::invokeMethod(TimeScaleManager.data(), "OnPauseButtonClick");
    }
}

// Acts only when the selection changes. Pausing has set the bottom group to -1, so pressing the
// speed that ran before the pause passes this check and resumes it.
void SideMenuManager::SetSimulationTimeScale1x() {
    if (BottomValue() == 0) {
        return;
    }
    SetGroups(-1, 0);
    SetTimeScale(1);
}

void SideMenuManager::SetSimulationTimeScale2x() {
    if (BottomValue() == 1) {
        return;
    }
    SetGroups(-1, 1);
    // Honours the flag set by a double click, so the speed matches the button's label. After a
    // double click on 2x the label reads 8x; going to 1x and back then gives 8, not 2.
    SetTimeScale(_debugTimeScaleMultiplierFor2xApplied ? 8 : 2);
}

void SideMenuManager::SetSimulationTimeScale4x() {
    if (BottomValue() == 2) {
        return;
    }
    SetGroups(-1, 2);
    SetTimeScale(_debugTimeScaleMultiplierFor4xApplied ? 16 : 4);
}

void SideMenuManager::Button2xDoubleClicked() {
    ToggleDebugMultiplier(_debugTimeScaleMultiplierFor2xApplied, 1, 2, 8);
}

void SideMenuManager::Button4xDoubleClicked() {
    ToggleDebugMultiplier(_debugTimeScaleMultiplierFor4xApplied, 2, 4, 16);
}

// Flips the given flag and applies the new speed at once. For the 2x button with the flag off: the
// flag turns on, speed becomes 8, button 1 reads "8x" and the time scale is set to 8. The next
// double click restores 2 and "2x". Flag and speed change even when there is no button to relabel.
void SideMenuManager::ToggleDebugMultiplier(bool& flag, int buttonIndex, int normalScale, int debugScale) {
    const bool old = flag;
    flag = !old;
    const int speed = old ? normalScale : debugScale;
    if (SideMenuPanel* panel = Panel(); panel != nullptr && panel->bottomControlButtonsGroup() != nullptr) {
        const QList<PneumoraButton*> buttons = panel->bottomControlButtonsGroup()->Buttons();
        if (buttonIndex < buttons.size()) {
            buttons.at(buttonIndex)->setText(QStringLiteral("%1x").arg(speed));
        }
    }
    SetTimeScale(speed);
}

// Only publishes; the state flips in HardwareToggleAlarmSilence, which is subscribed to this very
// event. A tap and the hardware key thus share one path, and flipping the flag here as well would
// undo the change.
void SideMenuManager::ToggleAlarmSilence() {
    _hardwareInputEventManager->Publish(HardwareInputEventType::TOGGLE_ALARM_SILENCE);
}

void SideMenuManager::HardwareToggleAlarmSilence() {
    _alarmIsMute = !_alarmIsMute;
    if (SideMenuPanel* panel = Panel()) {
        panel->ToggleAlarmSilence(_alarmIsMute);
    }
}

// The label is known only as a plain item, so its text is set by property name.
void SideMenuManager::SetAlarmSilenceCountdownText(AlarmSilenceCountdownEventMessage& message) {
    if (SideMenuPanel* panel = Panel(); panel != nullptr && panel->alarmSilenceLabel() != nullptr) {
        panel->alarmSilenceLabel()->setProperty("text", message.Countdown);
    }
}

// Sets the state instead of flipping it, so a reset is harmless when the alarm is already audible.
// Nothing is published on the hardware bus.
void SideMenuManager::ResetAlarmSilence() {
    _alarmIsMute = false;
    if (SideMenuPanel* panel = Panel()) {
        panel->ToggleAlarmSilence(false);
    }
}

} // namespace pneumora
