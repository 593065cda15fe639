/*
 * Drives the looks and clicks of the panel's buttons, toggles, outlines and icons. Most parts find
 * their button or text in the scene object when none is assigned, then follow one of two paths:
 * they react to connector events subscribed to while enabled, or they compare the present state
 * with the last one applied in each frame and repaint on a difference. The setting button also
 * writes to the connector. Connector subscriptions and event filters made on enabling are taken
 * back on disabling, so repeated enabling does not stack them.
 */
#include "SmallControls.h"

#include "ButtonWidget.h"
#include "EnumNames.h"
#include "ToggleWidget.h"
#include "mdlServiceHelper.h"

#include <QDebug>
#include <QEvent>
#include <cmath>
#include <limits>

namespace pneumora {

namespace {

platform::ButtonWidget* buttonOf(QObject* object) {
    return qobject_cast<platform::ButtonWidget*>(object);
}

void setColor(QObject* item, const QColor& color) {
    if (item != nullptr) {
        item->setProperty("color", color);
    }
}

std::vector<mdlSimulatorEventType> eventsNamed(const QStringList& names) {
    std::vector<mdlSimulatorEventType> events;
    for (const QString& name : names) {
        // A name that matches no event is skipped without a message, so the list read back through
        // namesOf can be shorter than the one set.
        if (const auto event = enumFromName<mdlSimulatorEventType>(name.trimmed().toStdString())) {
            events.push_back(*event);
        }
    }
    return events;
}

QStringList namesOf(const std::vector<mdlSimulatorEventType>& events) {
    QStringList names;
    for (const mdlSimulatorEventType event : events) {
        names.append(QString::fromLatin1(enumName(event)));
    }
    return names;
}

bool listed(const std::vector<mdlSimulatorEventType>& events, mdlSimulatorEventType event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

// Rounds half to even, as the device rounds a flow-pattern value.
float roundedHalfToEven(float value) {
    // nearbyint follows the current floating-point rounding mode, whose default sends ties to the
    // even number: 1.5 and 2.5 both give 2.
    return std::nearbyint(value);
}

float wrapDegrees(float degrees) {
    // fmod keeps the sign of its first argument, so negative angles need a full turn added: 370
    // gives 10, and -30 stays -30 and then becomes 330.
    const float wrapped = std::fmod(degrees, 360.0F);
    return wrapped < 0.0F ? wrapped + 360.0F : wrapped;
}

} // namespace

// Button group.

QObject* mdlButtonGroup::selectedButton() const {
    return SelectedButton.data();
}

std::vector<platform::ButtonWidget*> mdlButtonGroup::ButtonList() const {
    std::vector<platform::ButtonWidget*> buttons;
    for (QObject* object : Buttons) {
        if (auto* button = buttonOf(object)) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

void mdlButtonGroup::onStarted() {
    for (platform::ButtonWidget* button : ButtonList()) {
        QPointer<platform::ButtonWidget> guarded = button;
        // The connections cover the buttons listed at the start; one added to the list later takes
        // part in the interactable state but its click selects nothing.
        connect(button, &platform::ButtonWidget::clicked, this, [this, guarded] { OnButtonClick(guarded); });
    }
}

void mdlButtonGroup::onEnabled() {
    // Clearing both pointers drops the choice from the last time the group was shown. If the first
    // button is then selected, the two differ and the next update applies that selection.
    SelectedButton = nullptr;
    m_SelectedButton = nullptr;
    const std::vector<platform::ButtonWidget*> buttons = ButtonList();
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        if (index == 0 && SelectFirstButtonOnEnable) {
            SelectedButton = buttons[0];
            buttons[0]->setInteractable(false);
        } else {
            buttons[index]->setInteractable(true);
        }
    }
    Q_EMIT selectionChanged();
}

void mdlButtonGroup::OnButtonClick(QObject* button) {
    // A click just records the choice. The buttons' interactable state follows in the next
    // onUpdate, which sees that SelectedButton differs from m_SelectedButton.
    SelectedButton = buttonOf(button);
    Q_EMIT selectionChanged();
}

void mdlButtonGroup::ApplySelection() {
    for (platform::ButtonWidget* button : ButtonList()) {
        // The selected button is the one that cannot be clicked, so a selection ends by choosing
        // another button, not by clicking again.
        button->setInteractable(button != SelectedButton);
    }
    // Remembers what has been applied, so onUpdate leaves the buttons alone until the next change.
    m_SelectedButton = SelectedButton;
}

void mdlButtonGroup::onUpdate(double /*seconds*/) {
    if (SelectedButton != m_SelectedButton) {
        ApplySelection();
    }
}

// Sensor button group.

bool mdlSensorButtonGroup::SensorOn() const {
    auto* toggle = qobject_cast<platform::ToggleWidget*>(SpO2SensorToggle);
    // A missing toggle counts as a sensor that is off.
    return toggle != nullptr && toggle->isOn();
}

void mdlSensorButtonGroup::onEnabled() {
    SelectedButton = nullptr;
    m_SelectedButton = nullptr;
    const std::vector<platform::ButtonWidget*> buttons = ButtonList();
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        if (index == 0 && SelectFirstButtonOnEnable) {
            SelectedButton = buttons[0];
            buttons[0]->setInteractable(false);
        } else if (SensorOn()) {
            buttons[index]->setInteractable(true);
        }
    }
    Q_EMIT selectionChanged();
}

void mdlSensorButtonGroup::onUpdate(double /*seconds*/) {
    const bool on = SensorOn();
    // While the sensor is off a new selection is not applied. m_SelectedButton stays behind, so
    // the difference lasts and is applied in the first frame with the sensor on.
    if (!on) {
        setColor(SpO2ButtonText, AltDisabledTextColor);
    } else if (SelectedButton != m_SelectedButton) {
        ApplySelection();
    }
    if (SpO2Button != nullptr) {
        SpO2Button->setProperty("disabledSprite", on ? DisabledSprite : AltDisabledSprite);
    }
}

// Button status.

QStringList mdlButtonStatus::enableEvents() const {
    return namesOf(EnableEventList);
}

void mdlButtonStatus::setEnableEvents(const QStringList& names) {
    EnableEventList = eventsNamed(names);
}

QStringList mdlButtonStatus::disableEvents() const {
    return namesOf(DisableEventList);
}

void mdlButtonStatus::setDisableEvents(const QStringList& names) {
    DisableEventList = eventsNamed(names);
}

void mdlButtonStatus::onCreated() {
    if (TargetButton == nullptr) {
        TargetButton = buttonOf(sceneObject());
    }
    // Takes the first descendant that has a "text" property. Buttons are passed over, since they
    // can carry such a property without being the label.
    if (TargetText == nullptr && item() != nullptr) {
        for (QQuickItem* child : item()->findChildren<QQuickItem*>()) {
            if (child->metaObject()->indexOfProperty("text") >= 0 && buttonOf(child) == nullptr) {
                TargetText = child;
                break;
            }
        }
    }
}

void mdlButtonStatus::onEnabled() {
    _connector = mdlSimulatorConnector::Instance();
    if (_connector != nullptr) {
        _connector->AddSimulatorEventListener(this, &mdlButtonStatus::OnSimulatorEvent);
    }
}

void mdlButtonStatus::onDisabled() {
    if (_connector != nullptr) {
        _connector->RemoveSimulatorEventListener(this, &mdlButtonStatus::OnSimulatorEvent);
    }
}

void mdlButtonStatus::OnSimulatorEvent(mdlSimulatorEventType event) {
    if (listed(EnableEventList, event)) {
        Apply(true);
    }
    // Tested second and not as an alternative, so an event named in both lists leaves the button
    // disabled.
    if (listed(DisableEventList, event)) {
        Apply(false);
    }
}

void mdlButtonStatus::Apply(bool enabled) {
    if (SetInteraction) {
        if (auto* button = buttonOf(TargetButton)) {
            button->setInteractable(enabled);
        }
    }
    if (SetTextColor) {
        setColor(TargetText, enabled ? EnabledTextColor : DisabledTextColor);
    }
}

// Text colours.

void mdlButtonTextColorChanger::onCreated() {
    if (Button == nullptr) {
        Button = buttonOf(sceneObject());
    }
    // Texts assigned beforehand switch this search off. Otherwise every descendant with a "text"
    // property that is not a button is taken, not just the first.
    if (Texts.isEmpty() && item() != nullptr) {
        for (QQuickItem* child : item()->findChildren<QQuickItem*>()) {
            if (child->metaObject()->indexOfProperty("text") >= 0 && buttonOf(child) == nullptr) {
                Texts.append(child);
            }
        }
    }
}

bool mdlButtonTextColorChanger::Interactable() const {
    auto* button = buttonOf(Button);
    return button != nullptr && button->isInteractable();
}

void mdlButtonTextColorChanger::SetColor(const QColor& color) {
    for (QObject* text : std::as_const(Texts)) {
        setColor(text, color);
    }
    for (QObject* text : std::as_const(RichTexts)) {
        setColor(text, color);
    }
}

void mdlButtonTextColorChanger::onStarted() {
    // Sets the starting point for onUpdate, which recolours only on a change and so does not
    // overwrite the hover colours in each frame.
    m_Interactable = Interactable();
    SetColor(m_Interactable ? InteractableColor : NonInteractableColor);
}

void mdlButtonTextColorChanger::onEnabled() {
    if (auto* button = buttonOf(Button)) {
        // A Qt Quick item gets no hover events unless it accepts them, and the filter below would
        // then never see the pointer enter or leave.
        button->setAcceptHoverEvents(true);
        button->installEventFilter(this);
    }
    // The filter was off while disabled, so a leave event may have been missed. Starting from the
    // plain colour avoids a highlight that stays on.
    OnPointerExit();
}

void mdlButtonTextColorChanger::onDisabled() {
    if (Button != nullptr) {
        Button->removeEventFilter(this);
    }
}

void mdlButtonTextColorChanger::onUpdate(double /*seconds*/) {
    const bool interactable = Interactable();
    if (interactable != m_Interactable) {
        m_Interactable = interactable;
        SetColor(interactable ? InteractableColor : NonInteractableColor);
    }
}

void mdlButtonTextColorChanger::OnPointerEnter() {
    if (UseHighlightState && Interactable()) {
        SetColor(HighlightedColor);
    }
}

void mdlButtonTextColorChanger::OnPointerExit() {
    // A button that cannot be clicked keeps its NonInteractableColor, whatever the pointer does.
    if (UseHighlightState && Interactable()) {
        SetColor(NonHighlightedColor);
    }
}

bool mdlButtonTextColorChanger::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Button) {
        if (event->type() == QEvent::HoverEnter) {
            OnPointerEnter();
        } else if (event->type() == QEvent::HoverLeave || event->type() == QEvent::MouseButtonRelease) {
            // A release also ends the highlight, even with the pointer still over the button; the
            // next enter event brings it back.
            OnPointerExit();
        }
    }
    // The event is only watched. Returning true would keep it from the button, which would then
    // miss its clicks.
    return false;
}

// Outline.

QString mdlCircleButtonOutlineControler::outlineModeName() const {
    return CircleButtonOutlineMode == OutlineMode::Blocked ? QStringLiteral("Blocked")
                                                           : QStringLiteral("Automated");
}

// Any name other than "Blocked" selects Automated. The outlines themselves are switched in
// UpdateCircleButtonMode, which this does not call.
void mdlCircleButtonOutlineControler::setOutlineModeName(const QString& name) {
    CircleButtonOutlineMode =
        name == QLatin1String("Blocked") ? OutlineMode::Blocked : OutlineMode::Automated;
}

QString mdlCircleButtonOutlineControler::rotationModeName() const {
    static const char* names[] = {"None", "FastForward", "SlowForward", "FastBackwards", "SlowBackwards"};
    // The enum's value is the index, so the names must stand in the order of RotationMode's
    // values, and a new mode needs its name here.
    return QString::fromLatin1(names[static_cast<int>(CircleButtonRotationMode)]);
}

void mdlCircleButtonOutlineControler::setRotationModeName(const QString& name) {
    static const std::pair<const char*, RotationMode> modes[] = {
        {"None", RotationMode::None},
        {"FastForward", RotationMode::FastForward},
        {"SlowForward", RotationMode::SlowForward},
        {"FastBackwards", RotationMode::FastBackwards},
        {"SlowBackwards", RotationMode::SlowBackwards}};
    // An unknown name matches no entry and leaves the mode as it was.
    for (const auto& [text, mode] : modes) {
        if (name == QLatin1String(text)) {
            CircleButtonRotationMode = mode;
        }
    }
}

void mdlCircleButtonOutlineControler::onEnabled() {
    UpdateCircleButtonMode();
}

void mdlCircleButtonOutlineControler::UpdateCircleButtonMode() {
    const bool blocked = CircleButtonOutlineMode == OutlineMode::Blocked;
    if (OutlineBlocked != nullptr) {
        OutlineBlocked->setVisible(blocked);
    }
    if (OutlineAutomated != nullptr) {
        OutlineAutomated->setVisible(!blocked);
    }
}

// Forward modes turn the outline over (y 180 degrees), so the same growth of z turns it the other way on
// screen.
QVector3D mdlCircleButtonOutlineControler::NextAngles(const QVector3D& angles, float seconds) const {
    float speed = 0.0F;
    bool forward = false;
    switch (CircleButtonRotationMode) {
    case RotationMode::FastForward:
        speed = FastRotationSpeed;
        forward = true;
        break;
    case RotationMode::SlowForward:
        speed = SlowRotationSpeed;
        forward = true;
        break;
    case RotationMode::FastBackwards:
        speed = FastRotationSpeed;
        break;
    case RotationMode::SlowBackwards:
        speed = SlowRotationSpeed;
        break;
    case RotationMode::None:
        break;
    }
    // The inner wrap brings the start angle into one turn, the outer one does so after the growth:
    // z 350 at speed 100 for 0.2 s reaches 370 and becomes 10. With mode None the speed is 0, so z
    // stands still.
    return {wrapDegrees(angles.x()), forward ? 180.0F : 0.0F,
            wrapDegrees(wrapDegrees(angles.z()) + speed * seconds)};
}

void mdlCircleButtonOutlineControler::onUpdate(double seconds) {
    if (CircleButtonOutlineMode != OutlineMode::Automated || OutlineAutomated == nullptr) {
        return;
    }
    // The angles are kept here because a flat item has one rotation and cannot hold y as well.
    // With z at 10, the item turns to 10 when y is 180 and to -10 when y is 0.
    _angles = NextAngles(_angles, static_cast<float>(seconds));
    // A flat outline seen from the front: turned over, its z turn shows the other way round.
    OutlineAutomated->setRotation(_angles.y() == 180.0F ? _angles.z() : -_angles.z());
}

// Flow-pattern icon.

void mdlFlowPatternIcon::OnValueChanged(float value) {
    const auto index = static_cast<int>(roundedHalfToEven(value));
    // The value must round to 0 to 3 and have a sprite in the list; otherwise the present icon
    // stays.
    if (myImage != nullptr && index >= 0 && index <= 3 && index < mySprites.size()) {
        myImage->setProperty("sprite", mySprites.at(index));
    }
}

// Checkmark toggle.

void mdlToggle::onEnabled() {
    checkmarkSprites.clear();
    if (sceneObject() == nullptr) {
        return;
    }
    // Only a direct child of the toggle counts. Its sprites are put into the map here, so a sprite
    // changed later shows after the next enabling. Without such a child the map stays empty and
    // transitions change nothing.
    if (auto* marks = sceneObject()->findChild<mdlToggleCheckmark*>(QString(), Qt::FindDirectChildrenOnly)) {
        checkmarkSprites = {{SelectionState::Normal, marks->NormalCheckmarkSprite},
                            {SelectionState::Highlighted, marks->HighlightedCheckmarkSprite},
                            {SelectionState::Pressed, marks->PressedCheckmarkSprite},
                            {SelectionState::Selected, marks->SelectedCheckmarkSprite},
                            {SelectionState::Disabled, marks->DisabledCheckmarkSprite}};
    }
    // An empty value differs from each state, so the next update sets the sprite even if the state
    // is the same as before.
    _shown.reset();
}

// The order of the tests is the priority: disabled beats pressed, and pressed beats hovered, as a
// pressed toggle is usually hovered too. Without a toggle the state is Normal.
mdlToggle::SelectionState mdlToggle::CurrentState() const {
    auto* toggle = qobject_cast<platform::ToggleWidget*>(sceneObject());
    if (toggle != nullptr && !toggle->isInteractable()) {
        return SelectionState::Disabled;
    }
    if (toggle != nullptr && toggle->property("pressed").toBool()) {
        return SelectionState::Pressed;
    }
    if (toggle != nullptr && toggle->property("hovered").toBool()) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

// The toggle's state is looked at each frame; a change is its visual transition.
void mdlToggle::onUpdate(double /*seconds*/) {
    const SelectionState state = CurrentState();
    if (_shown != state) {
        _shown = state;
        DoStateTransition(state, false);
    }
}

void mdlToggle::DoStateTransition(SelectionState state, bool /*instant*/) {
    const auto found = checkmarkSprites.find(state);
    // The property test matters because setProperty on an undeclared name would quietly add a
    // dynamic property to the object.
    if (found != checkmarkSprites.end() && targetGraphic != nullptr &&
        targetGraphic->metaObject()->indexOfProperty("sprite") >= 0) {
        targetGraphic->setProperty("sprite", found->second);
    }
}

// Setting button.

QString mdlVentilatorParameterButton::parameterName() const {
    return QString::fromLatin1(enumName(VentilatorParameterType));
}

void mdlVentilatorParameterButton::setParameterName(const QString& name) {
    VentilatorParameterType = enumFromName<mdlVentilatorParameterType>(name.toStdString())
                                  .value_or(mdlVentilatorParameterType::Invalid);
}

void mdlVentilatorParameterButton::onCreated() {
    if (TargetButton == nullptr) {
        TargetButton = buttonOf(sceneObject());
    }
}

void mdlVentilatorParameterButton::onEnabled() {
    _connector = mdlSimulatorConnector::Instance();
    if (_connector != nullptr) {
        _connector->Init();
        _connector->OnVentilatorParameterChangeEvent->subscribe(
            this, &mdlVentilatorParameterButton::OnVentilatorParameterChange);
    }
    if (auto* button = buttonOf(TargetButton)) {
        // The handle is kept so that onDisabled can drop exactly this connection. Otherwise each
        // enabling would add one more and a single click would write the value several times.
        _click = connect(button, &platform::ButtonWidget::clicked, this,
                         &mdlVentilatorParameterButton::OnButtonClick);
    }
    // Catches up with changes of the setting made while the button was disabled.
    SetButtonState();
}

void mdlVentilatorParameterButton::onDisabled() {
    disconnect(_click);
    if (_connector != nullptr && _connector->OnVentilatorParameterChangeEvent) {
        _connector->OnVentilatorParameterChangeEvent->unsubscribe(
            this, &mdlVentilatorParameterButton::OnVentilatorParameterChange);
    }
}

void mdlVentilatorParameterButton::OnVentilatorParameterChange(mdlVentilatorParameterType type) {
    if (type == VentilatorParameterType) {
        SetButtonState();
    }
}

void mdlVentilatorParameterButton::OnButtonClick() {
    // In CustomEventMode a click writes nothing here, though the button's look still follows the
    // setting.
    if (CustomEventMode || _connector == nullptr) {
        return;
    }
    _connector->SetVentilatorParameterValue(VentilatorParameterType, TargetValue);
    SetButtonState();
}

void mdlVentilatorParameterButton::ShowIcon(bool enabledLook) {
    if (IconImage == nullptr) {
        return;
    }
    if (SwapColor) {
        IconImage->setProperty("color", enabledLook ? EnabledColor : DisabledColor);
    } else {
        IconImage->setProperty("sprite", enabledLook ? EnabledSprite : DisabledSprite);
    }
}

void mdlVentilatorParameterButton::SetButtonState() {
    auto* button = buttonOf(TargetButton);
    if (button == nullptr) {
        return;
    }
    // Without this option the value is not looked at: the button stays clickable, the icon keeps
    // its disabled look and the text colour is left alone.
    if (!DisableWhenValueSet) {
        button->setInteractable(true);
        ShowIcon(false);
        return;
    }
    // Without a connector the value counts as 0, so a button with a TargetValue of 0 appears as
    // set.
    const float current =
        _connector != nullptr ? _connector->GetVentilatorParameterValue(VentilatorParameterType) : 0.0F;
    // denorm_min is the smallest positive float, so only a difference of exactly 0 passes: 21
    // against 21 is set, 21 against 21.5 is not.
    const bool set = std::fabs(current - TargetValue) < std::numeric_limits<float>::denorm_min();
    // Clicking and look run opposite ways: at the target value the button is blocked, while icon
    // and text take their enabled look to mark the current choice.
    button->setInteractable(!set);
    ShowIcon(set);
    setColor(ButtonText, set ? EnabledTextColor : DisabledTextColor);
}

// Logging button.

void SimulatorColorButton::onStarted() {
    if (Button == nullptr) {
        Button = buttonOf(sceneObject());
    }
    auto* button = buttonOf(Button);
    // Without a button there is nothing to connect, so the warning names the scene object to help
    // find it in the scene.
    if (button == nullptr) {
        const QString name = sceneObject() != nullptr ? sceneObject()->objectName() : QString();
        mdlServiceHelper::Logger::LogWarning(
            QStringLiteral("Button has not been assigned on SimulatorColorButton: ") + name);
        return;
    }
    connect(button, &platform::ButtonWidget::clicked, this, &SimulatorColorButton::OnButtonClick);
}

void SimulatorColorButton::OnButtonClick() {
    mdlServiceHelper::Logger::Log(QStringLiteral("Clicked button UI"));
}

} // namespace pneumora
