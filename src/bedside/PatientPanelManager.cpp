/*
 * Joins the patient panel to the rest of the program in both directions. While enabled, it turns
 * the panel's controls into its own events, store actions and published UI events, and it answers
 * subscribed UI events by opening, closing or asking for a tooltip. The setters carry values the
 * other way, to named parts of the panel, and skip a part that is absent. A loaded environment
 * opens the panel in its start state, and the first close after that moves the camera and shows
 * the side menu. Disabling undoes what enabling connected, so the two must come in pairs.
 */
#include "PatientPanelManager.h"

#include "Injector.h"
#include "MainStore.h"
#include "PatientConditionChangedPayload.h"
#include "PatientTooltipEventMessage.h"
#include "PneumoraButton.h"
#include "PneumoraButtonGroup.h"
#include "PneumoraDropdownField.h"
#include "PneumoraSlider.h"
#include "PneumoraTextField.h"
#include "RunScenes.h"
#include "SceneManager.h"
#include "UIElement.h"
#include "UIEvent.h"
#include "mdlServiceHelper.h"

namespace pneumora {

namespace {
const QString kRemoteClientButton = QStringLiteral("ButtonRemoteClient");
const QString kCancelButton = QStringLiteral("ButtonCancel");
const QString kStartButton = QStringLiteral("ButtonStart");

QString tooltipName(PatientTooltipType type) {
    // A value without an enumerator has no key, and the name in the log text is then empty.
    return QString::fromLatin1(QMetaEnum::fromType<PatientTooltipType>().valueToKey(static_cast<int>(type)));
}
} // namespace

PatientPanelManager* PatientPanelManager::Find() {
    platform::SceneManager* scenes = RunScenes::Current();
    // Null when no scene manager is current, so callers have to check the result.
    return scenes == nullptr ? nullptr : scenes->find<PatientPanelManager>();
}

void PatientPanelManager::inject(platform::Injector& injector) {
    SafeAreaPanelManager<PatientPanel>::inject(injector);
    _loadingEvents = &injector.get<EventManager<AddressableLoadingEventType>>();
    _cameraEvents = &injector.get<EventManager<CameraEventType>>();
    // Unlike the event managers, which are used unchecked, the store may be absent:
    // OnConditionChosen then raises its event but dispatches nothing.
    _store = injector.find<MainStore>();
}

// The UI events the panel listens to while enabled, one row each: enabling subscribes the rows and
// disabling unsubscribes the same rows, so the two cannot drift apart.
const std::vector<std::pair<UIEventType, void (PatientPanelManager::*)()>>&
PatientPanelManager::UISubscriptions() {
    // Built once and shared by all instances. The rows hold member pointers, so each manager binds
    // them to itself when it subscribes.
    static const std::vector<std::pair<UIEventType, void (PatientPanelManager::*)()>> rows = {
        {UIEventType::OPEN_PATIENT_PANEL, &PatientPanelManager::OnOpenPanel},
        {UIEventType::CLOSE_PATIENT_PANEL, &PatientPanelManager::OnClosePanel},
        {UIEventType::CLICK_PATIENT_TYPE_TOOLTIP_BUTTON, &PatientPanelManager::ShowPatientTypeTooltip},
        {UIEventType::CLICK_PATIENT_GENDER_TOOLTIP_BUTTON, &PatientPanelManager::ShowPatientGenderTooltip},
        {UIEventType::CLICK_PATIENT_HEIGHT_TOOLTIP_BUTTON, &PatientPanelManager::ShowPatientHeightTooltip},
        {UIEventType::CLICK_PATIENT_CONDITION_TOOLTIP_BUTTON,
         &PatientPanelManager::ShowPatientConditionTooltip},
        {UIEventType::CLICK_PATIENT_RESISTANCE_TOOLTIP_BUTTON,
         &PatientPanelManager::ShowPatientResistanceTooltip},
        {UIEventType::CLICK_PATIENT_COMPLIANCE_TOOLTIP_BUTTON,
         &PatientPanelManager::ShowPatientComplianceTooltip},
        {UIEventType::CLICK_PATIENT_METABOLISM_TOOLTIP_BUTTON,
         &PatientPanelManager::ShowPatientMetabolismTooltip},
        {UIEventType::CLICK_PATIENT_ACTIVITY_TOOLTIP_BUTTON,
         &PatientPanelManager::ShowPatientActivityTooltip},
    };
    return rows;
}

void PatientPanelManager::onEnabled() {
    // The buttons are named before the base class is enabled and before a handler is subscribed,
    // so code that runs from there on can already find them by these names.
    NameGroupButtons(PatientPanel::TypeItem, PatientTypeButtonNames);
    NameGroupButtons(PatientPanel::GenderItem, PatientGenderButtonNames);
    NameGroupButtons(PatientPanel::ActivityItem, PatientActivityButtonNames);
    SafeAreaPanelManager<PatientPanel>::onEnabled();

    for (const auto& [event, handler] : UISubscriptions()) {
        UIEvents()->Subscribe(event, this, handler);
    }
    // This one stays outside the table because it belongs to another event manager with its own
    // event type.
    _loadingEvents->Subscribe(AddressableLoadingEventType::ENVIRONMENT_LOADED, this,
                              &PatientPanelManager::OnEnvironmentLoaded);
    ConnectControls();
}

void PatientPanelManager::onDisabled() {
    SafeAreaPanelManager<PatientPanel>::onDisabled();
    for (const auto& [event, handler] : UISubscriptions()) {
        UIEvents()->Unsubscribe(event, this, handler);
    }
    _loadingEvents->Unsubscribe(AddressableLoadingEventType::ENVIRONMENT_LOADED, this,
                                &PatientPanelManager::OnEnvironmentLoaded);
    // The first-close handler is subscribed only between a loaded environment and the close that
    // follows, so the flag tells whether there is anything to remove. Disabling in that span drops
    // the pending step, and the next loaded environment sets it up again.
    if (_firstCloseSubscribed) {
        UIEvents()->Unsubscribe(UIEventType::CLOSE_PATIENT_PANEL, this, &PatientPanelManager::OnFirstClose);
        _firstCloseSubscribed = false;
    }
    DisconnectControls();
}

void PatientPanelManager::NameGroupButtons(const QString& item, const QStringList& names) {
    PatientPanel* panel = Panel();
    PneumoraButtonGroup* group = panel == nullptr ? nullptr : panel->ButtonGroup(item);
    if (group == nullptr) {
        return;
    }
    const QList<PneumoraButton*> buttons = group->Buttons();
    // Names go by position and stop at the shorter list: with three buttons and two names, the
    // third button keeps the name it had.
    for (int index = 0; index < buttons.size() && index < names.size(); ++index) {
        buttons[index]->setObjectName(names[index]);
    }
}

void PatientPanelManager::ConnectControls() {
    PatientPanel* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    if (PneumoraDropdownField* list = panel->ConditionList()) {
        const auto connection =
            connect(list, &PneumoraDropdownField::indexChosen, this, &PatientPanelManager::OnConditionChosen);
        // Each connection leaves its own undo step in the list, so DisconnectControls needs no
        // knowledge of what was found in the panel and wired.
        _disconnects.append([connection] { QObject::disconnect(connection); });
    }
    // A moving slider raises the first event with its value narrowed to float. Its release raises
    // the second without a value, so a listener that needs it reads it through GetSliderValue. The
    // callbacks hold references to both events, which must therefore outlive the subscriptions.
    const auto wireSlider = [&](const QString& item, platform::Event<float>& changing,
                                platform::Event<>& changed) {
        PneumoraSlider* slider = panel->Slider(item);
        if (slider == nullptr) {
            return;
        }
        const auto changingId = slider->onValueChanged.subscribe(
            [&changing](double value) { changing.raise(static_cast<float>(value)); }, this);
        const auto releasedId = slider->onReleased.subscribe([&changed] { changed.raise(); }, this);
        // The slider can be destroyed while its undo step still waits in the list. The weak
        // pointer lets that step skip a slider that is gone.
        QPointer<PneumoraSlider> guarded(slider);
        _disconnects.append([guarded, changingId, releasedId] {
            if (guarded) {
                guarded->onValueChanged.unsubscribe(changingId);
                guarded->onReleased.unsubscribe(releasedId);
            }
        });
    };
    wireSlider(PatientPanel::ResistanceItem, OnResistanceSliderValueChanging, OnResistanceSliderValueChanged);
    wireSlider(PatientPanel::ComplianceItem, OnComplianceSliderValueChanging, OnComplianceSliderValueChanged);
    wireSlider(PatientPanel::MetabolismItem, OnMetabolismSliderValueChanging, OnMetabolismSliderValueChanged);
    const auto clickConnection =
        connect(panel, &platform::UIElement::clicked, this, &PatientPanelManager::OnPanelClicked);
    _disconnects.append([clickConnection] { QObject::disconnect(clickConnection); });
}

void PatientPanelManager::DisconnectControls() {
    while (!_disconnects.isEmpty()) {
        // Steps run newest first, and each leaves the list before it runs. The list ends up empty,
        // so a second call does nothing and enabling again starts afresh.
        _disconnects.takeLast()();
    }
}

void PatientPanelManager::OnConditionChosen(int index) {
    // Listeners of the event come first, then the store. The list's value is read only after they
    // have run, so a listener that alters the list also alters the value in the payload, while the
    // index stays the one chosen.
    OnConditionDropdownValueChanged.raise(index);
    PneumoraDropdownField* list = Panel() == nullptr ? nullptr : Panel()->ConditionList();
    if (_store != nullptr && list != nullptr) {
        _store->Dispatch(StateActionType::PatientConditionChanged,
                         PatientConditionChangedPayload{list->value(), index});
    }
}

void PatientPanelManager::OnPanelClicked() {
    // Published on every click of the panel, whether or not a tooltip is open.
    UIEvents()->Publish(UIEventType::CLOSE_PATIENT_TOOLTIP);
}

void PatientPanelManager::OnEnvironmentLoaded() {
    if (PatientPanel* panel = Panel()) {
        // Start takes the place of Cancel until the first close, the patient parameters are shown
        // instead of the remote area, and the remote button appears only if it was offered through
        // SetRemoteClientButtonVisibility.
        SetElementVisible(panel->Button(kCancelButton), false);
        SetElementVisible(panel->Button(kStartButton), true);
        SetRemoteClientState(false);
        SetElementVisible(panel->Button(kRemoteClientButton), _remoteClientOffered);
    }
    // Another environment can load before the panel has been closed. The flag keeps the handler
    // from being subscribed twice, which would otherwise repeat the camera move.
    if (!_firstCloseSubscribed) {
        UIEvents()->Subscribe(UIEventType::CLOSE_PATIENT_PANEL, this, &PatientPanelManager::OnFirstClose);
        _firstCloseSubscribed = true;
    }
    // Comes last, so that the buttons are set and the first close is awaited before the panel is
    // asked to open.
    UIEvents()->Publish(UIEventType::OPEN_PATIENT_PANEL);
}

void PatientPanelManager::OnFirstClose() {
    // From here on the panel offers Cancel instead of Start, until another environment is loaded.
    if (PatientPanel* panel = Panel()) {
        SetElementVisible(panel->Button(kStartButton), false);
        SetElementVisible(panel->Button(kCancelButton), true);
    }
    // The handler removes itself, so later closes are left to OnClosePanel and no longer move the
    // camera or show the side menu.
    UIEvents()->Unsubscribe(UIEventType::CLOSE_PATIENT_PANEL, this, &PatientPanelManager::OnFirstClose);
    _firstCloseSubscribed = false;
    _cameraEvents->Publish(CameraEventType::ANIMATE_TO_VENTILATOR);
    UIEvents()->Publish(UIEventType::SHOW_SIDE_MENU);
}

// --- condition, gender, height -----------------------------------------------------------------------

void PatientPanelManager::SetConditionDropdownChoices(const QStringList& choices, int selectedIndex) {
    PneumoraDropdownField* list = Panel() == nullptr ? nullptr : Panel()->ConditionList();
    if (list != nullptr) {
        // The choices go in before the index that refers to them. The index takes the silent
        // setter, so that filling the list does not pass for a choice made by the user.
        list->setChoices(choices);
        list->SetIndexWithoutNotify(selectedIndex);
    }
    ShowConditionChoicesInLanguage();
}

void PatientPanelManager::ShowConditionChoicesInLanguage() {
    PneumoraDropdownField* list = Panel() == nullptr ? nullptr : Panel()->ConditionList();
    if (list == nullptr || Context() == nullptr) {
        return;
    }
    // Only the shown texts are translated. They keep the order of the choices, so an index means
    // the same entry in both lists. The translation is fixed at the time of the call, so a change
    // of language needs another one.
    QStringList shown;
    for (const QString& choice : list->choices()) {
        shown.append(Context()->TranslatedText(choice));
    }
    list->setShownChoices(shown);
}

void PatientPanelManager::SetConditionBlockerVisibility(bool visible) {
    SetBlockerVisibility(PatientPanel::ConditionItem, visible);
}

void PatientPanelManager::SetConditionBlockerText(const QString& text) {
    SetBlockerText(PatientPanel::ConditionItem, text);
}

void PatientPanelManager::SetConditionNoticeVisibility(bool visible) {
    SetElementVisible(Panel() == nullptr ? nullptr : Panel()->Part(QStringLiteral("LabelConditionNotice")),
                      visible);
}

void PatientPanelManager::SetGenderValue(int value) {
    PneumoraButtonGroup* group =
        Panel() == nullptr ? nullptr : Panel()->ButtonGroup(PatientPanel::GenderItem);
    if (group != nullptr) {
        group->setValue(value);
    }
}

void PatientPanelManager::SetHeightText(const QString& text) {
    SetLabelText(Panel() == nullptr ? nullptr : Panel()->Part(QStringLiteral("LabelHeightValue")), text);
}

void PatientPanelManager::SetWeightText(const QString& text) {
    SetLabelText(Panel() == nullptr ? nullptr : Panel()->Part(QStringLiteral("LabelIBWValue")), text);
}

void PatientPanelManager::SetHeightUnitCmLabelVisibility(bool visible) {
    // Showing one unit label does not hide the other, so a caller that changes the unit has to
    // switch both.
    SetElementVisible(Panel() == nullptr ? nullptr : Panel()->Part(QStringLiteral("LabelHeightUnitCm")),
                      visible);
}

void PatientPanelManager::SetHeightUnitInchLabelVisibility(bool visible) {
    SetElementVisible(Panel() == nullptr ? nullptr : Panel()->Part(QStringLiteral("LabelHeightUnitInch")),
                      visible);
}

// --- sliders -----------------------------------------------------------------------------------------

float PatientPanelManager::GetSliderValue(const QString& item) {
    PneumoraSlider* slider = Panel() == nullptr ? nullptr : Panel()->Slider(item);
    // A missing slider also reads as 0, which a caller cannot tell from a slider that stands at 0.
    // The two limit getters below behave the same way.
    return slider == nullptr ? 0.0F : static_cast<float>(slider->value());
}

void PatientPanelManager::SetSliderValue(const QString& item, float value, bool notify) {
    PneumoraSlider* slider = Panel() == nullptr ? nullptr : Panel()->Slider(item);
    if (slider == nullptr) {
        return;
    }
    // The caller picks the path. True takes the ordinary setter and then places the label, a step
    // made only here; false takes the silent setter, which suits a value that merely mirrors the
    // patient's state.
    if (notify) {
        slider->setValue(value);
        slider->UpdateLabelPosition();
    } else {
        slider->SetValueWithoutNotify(value);
    }
}

void PatientPanelManager::SetSliderText(const QString& item, const QString& text) {
    if (PneumoraSlider* slider = Panel() == nullptr ? nullptr : Panel()->Slider(item)) {
        slider->setLabel(text);
    }
}

float PatientPanelManager::GetSliderMinValue(const QString& item) {
    PneumoraSlider* slider = Panel() == nullptr ? nullptr : Panel()->Slider(item);
    return slider == nullptr ? 0.0F : static_cast<float>(slider->minimum());
}

void PatientPanelManager::SetSliderMinValue(const QString& item, float value) {
    if (PneumoraSlider* slider = Panel() == nullptr ? nullptr : Panel()->Slider(item)) {
        slider->setMinimum(value);
    }
}

float PatientPanelManager::GetSliderMaxValue(const QString& item) {
    PneumoraSlider* slider = Panel() == nullptr ? nullptr : Panel()->Slider(item);
    return slider == nullptr ? 0.0F : static_cast<float>(slider->maximum());
}

void PatientPanelManager::SetSliderMaxValue(const QString& item, float value) {
    if (PneumoraSlider* slider = Panel() == nullptr ? nullptr : Panel()->Slider(item)) {
        slider->setMaximum(value);
    }
}

void PatientPanelManager::SetSliderMinText(const QString& item, const QString& text) {
    // SetSliderMinValue does not write this label, so a caller that moves a limit also sets its
    // text. The same holds for the maximum.
    SetLabelText(Panel() == nullptr ? nullptr : Panel()->LimitLabel(item, false), text);
}

void PatientPanelManager::SetSliderMaxText(const QString& item, const QString& text) {
    SetLabelText(Panel() == nullptr ? nullptr : Panel()->LimitLabel(item, true), text);
}

void PatientPanelManager::SetBlockerVisibility(const QString& item, bool visible) {
    SetElementVisible(Panel() == nullptr ? nullptr : Panel()->Blocker(item), visible);
}

bool PatientPanelManager::BlockerVisible(const QString& item) {
    // The state is read back from the element and not from a flag, so it also reflects changes
    // made elsewhere. A missing blocker counts as not shown.
    QQuickItem* blocker = Panel() == nullptr ? nullptr : Panel()->Blocker(item);
    return blocker != nullptr && ElementVisible(blocker);
}

void PatientPanelManager::SetBlockerText(const QString& item, const QString& text) {
    SetLabelText(Panel() == nullptr ? nullptr : Panel()->BlockerLabel(item), text);
}

void PatientPanelManager::SetVirtualDraggerVisibility(const QString& item, bool visible) {
    PneumoraSlider* slider = Panel() == nullptr ? nullptr : Panel()->Slider(item);
    // The dragger is reached by property name. An unknown name gives an invalid variant, which
    // converts to a null pointer, so a slider without a dragger is left alone.
    auto* dragger = slider == nullptr ? nullptr : slider->property("virtualDragger").value<QQuickItem*>();
    if (dragger != nullptr) {
        dragger->setVisible(visible);
    }
}

void PatientPanelManager::SetVirtualDraggerValue(const QString& item, float value) {
    if (PneumoraSlider* slider = Panel() == nullptr ? nullptr : Panel()->Slider(item)) {
        // The value is set whether or not the dragger is shown, so it can be placed first and
        // revealed afterwards.
        slider->setVirtualValue(value);
    }
}

// --- activity ----------------------------------------------------------------------------------------

void PatientPanelManager::SetActivityValue(int value) {
    PneumoraButtonGroup* group =
        Panel() == nullptr ? nullptr : Panel()->ButtonGroup(PatientPanel::ActivityItem);
    if (group != nullptr) {
        group->setValue(value);
    }
}

void PatientPanelManager::SetActivityBlockerVisibility(bool visible) {
    SetBlockerVisibility(PatientPanel::ActivityItem, visible);
}

void PatientPanelManager::SetActivityBlockerText(const QString& text) {
    SetBlockerText(PatientPanel::ActivityItem, text);
}

void PatientPanelManager::SetActivityCounterText(const QString& text) {
    // The counter lies inside the activity blocker, so its text can be seen only while that
    // blocker is shown.
    SetLabelText(Panel() == nullptr ? nullptr : Panel()->ActivityCounter(), text);
}

// --- remote session ----------------------------------------------------------------------------------

void PatientPanelManager::SetRemoteClientState(bool enabled) {
    PatientPanel* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    // The two containers get opposite states from one flag, so the parameters and the remote area
    // swap places. The button is merely marked as selected or enabled here; its visibility is set
    // separately.
    SetElementVisible(panel->Part(QStringLiteral("ContainerPatientParameters")), !enabled);
    SetElementVisible(panel->Part(QStringLiteral("ContainerRemoteClient")), enabled);
    if (PneumoraButton* button = panel->Button(kRemoteClientButton)) {
        button->setValue(enabled ? PneumoraButton::VisualState::Selected
                                 : PneumoraButton::VisualState::Enabled);
    }
}

void PatientPanelManager::SetRemoteClientButtonVisibility(bool visible) {
    // The offer is remembered even when there is no panel, because OnEnvironmentLoaded applies it
    // again when it resets the buttons.
    _remoteClientOffered = visible;
    SetElementVisible(Panel() == nullptr ? nullptr : Panel()->Button(kRemoteClientButton), visible);
}

void PatientPanelManager::SetRemoteSessionJoinButtonVisibility(bool visible) {
    SetElementVisible(Panel() == nullptr ? nullptr : Panel()->Button(QStringLiteral("ButtonJoinSession")),
                      visible);
}

void PatientPanelManager::SetRemoteSessionLeaveButtonVisibility(bool visible) {
    SetElementVisible(Panel() == nullptr ? nullptr : Panel()->Button(QStringLiteral("ButtonLeaveSession")),
                      visible);
}

QString PatientPanelManager::GetRemoteSessionNameTextFieldValue() {
    PneumoraTextField* field =
        Panel() == nullptr ? nullptr : Panel()->TextField(QStringLiteral("TextFieldSessionName"));
    // An empty string stands for an empty field and for a missing one alike.
    return field == nullptr ? QString() : field->value();
}

void PatientPanelManager::ClearRemoteSessionLogs() {
    SetLabelText(Panel() == nullptr ? nullptr : Panel()->Part(QStringLiteral("LabelSessionLogs")), QString());
}

void PatientPanelManager::AppendRemoteSessionLogs(const QString& text) {
    QQuickItem* label = Panel() == nullptr ? nullptr : Panel()->Part(QStringLiteral("LabelSessionLogs"));
    // The label's own text is the log, so it is read, extended and written back. From an empty
    // label, "a" and then "b" give two lines, each ended by a line break. The text grows until
    // ClearRemoteSessionLogs empties it.
    if (label != nullptr) {
        SetLabelText(label, label->property("text").toString() + text + QLatin1Char('\n'));
    }
}

// --- tooltips ----------------------------------------------------------------------------------------

void PatientPanelManager::ShowTooltip(PatientTooltipType type) {
    // Two lookups follow, each with its own error in the log: from the type to a target in the
    // list, then from the target's element name to a part of the panel. Null entries are passed
    // over, and the first match wins if a type is mapped twice.
    const auto target = std::find_if(PatientTooltips.cbegin(), PatientTooltips.cend(),
                                     [type](const PatientTooltipTarget* entry) {
                                         return entry != nullptr && entry->PatientTooltip == type;
                                     });
    if (target == PatientTooltips.cend()) {
        mdlServiceHelper::Logger::LogError(
            QStringLiteral("Tooltip target for PatientTooltip %1 is not mapped...").arg(tooltipName(type)));
        return;
    }
    QQuickItem* element = Panel() == nullptr ? nullptr : Panel()->Part((*target)->TargetElementName);
    if (element == nullptr) {
        mdlServiceHelper::Logger::LogError(
            QStringLiteral("Tooltip target element was not found for PatientTooltip %1...")
                .arg(tooltipName(type)));
        return;
    }
    // Reached only with an element in hand. The message carries that element, so a receiver need
    // not search the panel again.
    auto message = PatientTooltipEventMessage::GetPooled(type, element);
    UIEvents()->Publish(UIEventType::OPEN_PATIENT_TOOLTIP, message);
}

} // namespace pneumora
