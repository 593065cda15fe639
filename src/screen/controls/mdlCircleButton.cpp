/*
 * Holds one setting's value and range, runs its edit and computes how the dial is drawn. Values
 * come from the simulator connector or, in Custom mode, from handlers of the default-values
 * request. A click activates the button and hands it to the shared editor, which calls UpdateValue
 * for each change; deactivating applies CurrentValue, while LastValue keeps the starting value for
 * a cancel. Most state changes end in UpdateUI, which rebuilds look_ from the value, range and
 * active flag and needs a connector to do so.
 */
#include "mdlCircleButton.h"

#include "ButtonWidget.h"
#include "EnumNames.h"
#include "Injector.h"
#include "Input.h"
#include "PopupEventMessage.h"
#include "RunScenes.h"
#include "SceneManager.h"
#include "TriView.h"
#include "ValueLabels.h"
#include "mdlButtonManager.h"
#include "mdlSimulatorConnector.h"
#include "mdlVentilatorModeListener.h"

#include <QVariant>
#include <cmath>

namespace pneumora {

namespace {

// The triggers warning shows once per run until the Controls window opens again. The flag is a property
// of the run's scene manager, so a new run starts with it clear and nothing outlives the run.
constexpr const char* triggersWarningShown = "pneumoraTriggersWarningShown";

} // namespace

mdlCircleButton::mdlCircleButton(QObject* parent)
    : platform::Component(parent) {}

mdlCircleButton::~mdlCircleButton() = default;

bool mdlCircleButton::TriggerTypeWarningShown() {
    const platform::SceneManager* scenes = RunScenes::Current();
    // A property that was never set reads as false, so a new scene manager needs no preparation.
    return scenes != nullptr && scenes->property(triggersWarningShown).toBool();
}

void mdlCircleButton::SetTriggerTypeWarningShown(bool shown) {
    if (platform::SceneManager* scenes = RunScenes::Current()) {
        scenes->setProperty(triggersWarningShown, shown);
    }
}

QString mdlCircleButton::parameterName() const {
    return QString::fromLatin1(enumName(VentilatorParameterType));
}

void mdlCircleButton::setParameterName(const QString& name) {
    const auto type = enumFromName<Type>(name.toStdString());
    // An unknown name makes the type Invalid, whereas setEventModeName keeps the old mode when it
    // does not know the name.
    const Type value = type.value_or(Type::Invalid);
    if (value != VentilatorParameterType) {
        VentilatorParameterType = value;
        Q_EMIT definitionChanged();
    }
}

QString mdlCircleButton::eventModeName() const {
    return QString::fromLatin1(enumName(CircleButtonEventMode));
}

void mdlCircleButton::setEventModeName(const QString& name) {
    const auto mode = enumFromName<pneumora::CircleButtonEventMode>(name.toStdString());
    if (mode && *mode != CircleButtonEventMode) {
        CircleButtonEventMode = *mode;
        Q_EMIT definitionChanged();
    }
}

mdlSimulatorConnector* mdlCircleButton::Connector() const {
    return _connector;
}

void mdlCircleButton::inject(platform::Injector& injector) {
    if (injector.canProvide<EventManager<UIEventType>>()) {
        _UIEventManager = &injector.get<EventManager<UIEventType>>();
    }
    if (injector.canProvide<platform::Input>()) {
        _input = &injector.get<platform::Input>();
    }
    _definitionData.Inject(injector);
}

void mdlCircleButton::SetUp() {
    // Enabling can happen many times, but the lookup and the listener subscription below must
    // happen once, or mode changes would be handled repeatedly.
    if (_setUp) {
        return;
    }
    _setUp = true;
    QQuickItem* root = item();
    // An editor assigned beforehand wins over the search.
    if (ButtonManager == nullptr) {
        ButtonManager = mdlButtonManager::Find();
    }
    // The value text shows numbers only.
    if (Value != nullptr) {
        for (auto* label :
             Value->findChildren<mdlTranslatedLabelUpdater*>(QString(), Qt::FindDirectChildrenOnly)) {
            label->setEnabled(false);
        }
    }
    if (root != nullptr) {
        // A listener already sitting directly under the item is reused, and a new one is added
        // only when there is none. Its subscription stays in place when the button is disabled.
        auto* listener = root->findChild<mdlVentilatorModeListener*>(QString(), Qt::FindDirectChildrenOnly);
        platform::SceneManager* scenes = RunScenes::Current();
        if (listener == nullptr && scenes != nullptr) {
            listener = scenes->addComponent<mdlVentilatorModeListener>(root);
        }
        if (listener != nullptr) {
            listener->OnVentilatorModeChangeEvent.subscribe(this, &mdlCircleButton::OnVentilatorModeChange);
        }
    }
}

void mdlCircleButton::onEnabled() {
    SetUp();
    // Fetched before the two calls below: GetInitialValues reads through it outside Custom mode,
    // and UpdateUI does nothing without it.
    _connector = mdlSimulatorConnector::Instance();
    GetInitialValues();
    UpdateUI();
    if (_connector != nullptr) {
        _connector->Init();
        _connector->OnVentilatorParameterChangeEvent->subscribe(
            this, &mdlCircleButton::OnVentilatorParameterChange);
        _subscribed = true;
        // The two flags are separate because a button may follow its parameter without following
        // the mode, and onDisabled must undo exactly what was done here.
        if (ReadOnModeChange) {
            _connector->OnVentilatorModeChangeEvent->subscribe(this,
                                                               &mdlCircleButton::OnVentilatorModeChange);
            _modeSubscribed = true;
        }
    }
    if (ReadOnModeChange) {
        _definitionData.Start();
    }
}

void mdlCircleButton::onDisabled() {
    // The connector or its event may have gone before this button is disabled, so both are tested
    // before use.
    if (_subscribed && _connector != nullptr && _connector->OnVentilatorParameterChangeEvent) {
        _connector->OnVentilatorParameterChangeEvent->unsubscribe(
            this, &mdlCircleButton::OnVentilatorParameterChange);
    }
    if (_modeSubscribed && _connector != nullptr && _connector->OnVentilatorModeChangeEvent) {
        _connector->OnVentilatorModeChangeEvent->unsubscribe(this, &mdlCircleButton::OnVentilatorModeChange);
    }
    _subscribed = false;
    _modeSubscribed = false;
    _definitionData.Stop();
    // Disabling during an edit counts as a cancel. The starting value is put back first, since
    // DeactivateButton applies whatever CurrentValue holds.
    if (IsActive) {
        ApplyValue(LastValue);
        DeactivateButton();
    }
}

// The wheel is read once a frame, after the updates; the editor lets one step through per cooldown,
// so several buttons on screen do not multiply it.
void mdlCircleButton::onLateUpdate(double /*seconds*/) {
    // New definition data is not read in during an edit, where it would replace the range and the
    // value being edited. The mode passed on has no effect, as the handler ignores it.
    if (_definitionData.TakeArrival() && !IsActive) {
        OnVentilatorModeChange(_connector != nullptr ? _connector->ActiveVentMode : VentModeID::VOID);
    }
    if (_input == nullptr || ButtonManager == nullptr) {
        return;
    }
    // The wheel moves the editor's current button, which need not be this one.
    const double wheel = _input->wheel();
    if (wheel > 0.0) {
        ButtonManager->IncreaseValue();
    } else if (wheel < 0.0) {
        ButtonManager->DecreaseValue();
    }
}

void mdlCircleButton::OnMainButtonClick() {
    // The first click opens the edit and the second confirms it.
    if (IsActive) {
        DeactivateButton();
    } else {
        ActivateButton();
    }
}

void mdlCircleButton::ShowTriggersWarning() {
    // Only the two trigger settings have this warning, and they share one flag, so showing it for
    // one silences it for the other.
    if (VentilatorParameterType != Type::Flow_trigger && VentilatorParameterType != Type::P_trigger) {
        return;
    }
    if (TriggerTypeWarningShown()) {
        return;
    }
    if (_UIEventManager != nullptr) {
        auto message = PopupEventMessage::GetPooled(PopupType::INSP_EXP_TRIGGERS_WARNING);
        _UIEventManager->Publish(UIEventType::OPEN_POPUP_PANEL, message);
    }
    SetTriggerTypeWarningShown(true);
}

void mdlCircleButton::ActivateButton() {
    // One edit at a time: while the editor holds a button, a click that would activate another is
    // ignored until the first edit ends.
    if (ButtonManager != nullptr && ButtonManager->CurrentCircleButton != nullptr) {
        return;
    }
    ShowTriggersWarning();
    if (CircleButtonEventMode == pneumora::CircleButtonEventMode::Custom) {
        // Handlers of this request may supply a new range and value, so it is raised before the
        // starting value is recorded.
        RaiseSetDefaultValues();
    } else if (mdlSimulatorConnector* connector = Connector()) {
        // The edit starts from the value in force: a closed-loop controller may have moved it while the
        // button was hidden, and a cancelled edit restores what the edit started from.
        CurrentValue = connector->GetVentilatorParameterValue(VentilatorParameterType);
        if (UseMinLimit) {
            MinLimitValue = connector->GetVentilatorParameterMinLimitValue(VentilatorParameterType);
        }
        if (UseMaxLimit) {
            MaxLimitValue = connector->GetVentilatorParameterMaxLimitValue(VentilatorParameterType);
        }
    }
    IsActive = true;
    // Taken after the refresh above, so a cancel returns to the value in force when the edit
    // opened.
    LastValue = CurrentValue;
    // These decide whether the threshold markers are drawn. They use the same test as the editor's
    // own flags, which do the actual stopping.
    _reconfirmMin = UseMinReconfirmValue && CurrentValue > MinReconfirmValue;
    _reconfirmMax = UseMaxReconfirmValue && CurrentValue < MaxReconfirmValue;
    // The editor reads Resolution and Decimals while opening, so they must be current before
    // ShowHotButtonView.
    ReadResolutionAndDecimals(CurrentValue);
    OnHotButtonViewWillAppear.raise();
    if (ButtonManager != nullptr) {
        ButtonManager->ShowHotButtonView(this);
    }
    Q_EMIT stateChanged();
    UpdateUI();
    RaiseValuesChanged(CurrentValue);
}

void mdlCircleButton::DeactivateButton() {
    IsActive = false;
    // The editor is closed only if it is editing this button; otherwise another button's edit
    // would be ended.
    if (ButtonManager != nullptr && ButtonManager->CurrentCircleButton == this) {
        ButtonManager->HideHotButtonView();
    }
    // This is the step that commits an edit. It also runs after a cancel, when CurrentValue
    // already equals LastValue.
    ApplyValue(CurrentValue);
    Q_EMIT stateChanged();
    UpdateUI();
}

void mdlCircleButton::RestoreValue() {
    // The order matters: deactivating first would apply and send the edited value before the old
    // one came back.
    ApplyValue(LastValue);
    DeactivateButton();
}

void mdlCircleButton::SendValue(float value) {
    // In other modes applying a value only informs the listeners.
    if (CircleButtonEventMode != pneumora::CircleButtonEventMode::VentilatorParameter) {
        return;
    }
    if (mdlSimulatorConnector* connector = Connector()) {
        connector->SetVentilatorParameterValue(VentilatorParameterType, value);
    }
}

void mdlCircleButton::ApplyValue(float value) {
    CurrentValue = value;
    // Sent before the signals, so handlers run after the connector has been given the value.
    SendValue(value);
    Q_EMIT valueApplied(value);
    OnApplyValues.raise(value);
    OnApplyValuesEvent.raise(this, value);
    Q_EMIT stateChanged();
    UpdateUI();
}

// Skips the three apply notifications but still sends the value to the connector in
// VentilatorParameter mode.
void mdlCircleButton::ApplyValueWithoutNotify(float value) {
    CurrentValue = value;
    SendValue(value);
    Q_EMIT stateChanged();
    UpdateUI();
}

void mdlCircleButton::UpdateValue(float value) {
    CurrentValue = value;
    // Both can depend on the value, so they are read again at each change before anything is
    // formatted.
    ReadResolutionAndDecimals(value);
    RaiseValuesChanged(value);
    // Such a button sends each intermediate value while it is edited, whatever its event mode.
    // Others wait until the value is applied.
    if (SendMessageCurrentValue) {
        if (mdlSimulatorConnector* connector = Connector()) {
            connector->SetVentilatorParameterValue(VentilatorParameterType, value);
        }
    }
    Q_EMIT stateChanged();
    UpdateUI();
}

float mdlCircleButton::GetResolution(float value) const {
    mdlSimulatorConnector* connector = Connector();
    if (connector == nullptr) {
        return Resolution;
    }
    // A button tied to a target mode asks for that mode's resolution by its ID; the others use the
    // lookup without a mode. With no connector the last known resolution stays in use.
    if (HasTargetMode) {
        return connector->GetVentilatorParameterResolutionValue(VentilatorParameterType, TargetVentModeID,
                                                                value);
    }
    return connector->GetVentilatorParameterResolutionValue(VentilatorParameterType, value);
}

// Decimals arrive as a number and are rounded half to even to a whole count.
void mdlCircleButton::ReadResolutionAndDecimals(float value) {
    mdlSimulatorConnector* connector = Connector();
    if (connector == nullptr) {
        return;
    }
    Resolution = GetResolution(value);
    const float decimals =
        HasTargetMode
            ? connector->GetVentilatorParameterDecimalValue(VentilatorParameterType, TargetVentModeID, value)
            : connector->GetVentilatorParameterDecimalValue(VentilatorParameterType, value);
    // With the default rounding mode 1.5 becomes 2 and 2.5 becomes 2 as well.
    Decimals = static_cast<int>(std::nearbyint(decimals));
}

void mdlCircleButton::RaiseValuesChanged(float value) {
    Q_EMIT valuesChanged(value);
    OnValuesChanged.raise(value);
}

void mdlCircleButton::RaiseSetDefaultValues() {
    Q_EMIT setDefaultValuesRequested();
    OnSetDefaultValues.raise();
}

void mdlCircleButton::GetInitialValues() {
    // A Custom button takes nothing from the connector here; handlers fill in the fields, for
    // instance through setRange.
    if (CircleButtonEventMode == pneumora::CircleButtonEventMode::Custom) {
        RaiseSetDefaultValues();
        OnSetDefaultValuesParameter.raise(this);
    } else if (mdlSimulatorConnector* connector = Connector()) {
        const Type type = VentilatorParameterType;
        MinValue = connector->GetVentilatorParameterMinValue(type);
        MaxValue = connector->GetVentilatorParameterMaxValue(type);
        CurrentValue = connector->GetVentilatorParameterValue(type);
        Decimals = static_cast<int>(std::nearbyint(connector->GetVentilatorParameterDecimalValue(type)));
        Resolution = connector->GetVentilatorParameterResolutionValue(type);
        MinLimitValue = connector->GetVentilatorParameterMinLimitValue(type);
        MaxLimitValue = connector->GetVentilatorParameterMaxLimitValue(type);
    }
    Q_EMIT stateChanged();
    RaiseValuesChanged(CurrentValue);
}

// Stores the values and reports the state but does not rebuild the look. The methods here that
// raise the default-values request are followed by UpdateUI, which picks the new values up.
void mdlCircleButton::setRange(float minimum, float maximum, float current, int decimals, float resolution) {
    MinValue = minimum;
    MaxValue = maximum;
    CurrentValue = current;
    Decimals = decimals;
    Resolution = resolution;
    Q_EMIT stateChanged();
}

// Leaves the range and the limits as they were; GetInitialValues reads those.
void mdlCircleButton::RefreshValue() {
    if (mdlSimulatorConnector* connector = Connector()) {
        const Type type = VentilatorParameterType;
        CurrentValue = connector->GetVentilatorParameterValue(type);
        Resolution = connector->GetVentilatorParameterResolutionValue(type);
        Decimals = static_cast<int>(std::nearbyint(connector->GetVentilatorParameterDecimalValue(type)));
    }
    Q_EMIT stateChanged();
    UpdateUI();
}

void mdlCircleButton::OnVentilatorParameterChange(Type type) {
    // The event covers all parameters, so changes to other settings are filtered out, and a Custom
    // button ignores it altogether.
    if (CircleButtonEventMode != pneumora::CircleButtonEventMode::Custom && type == VentilatorParameterType) {
        RefreshValue();
    }
}

void mdlCircleButton::OnVentilatorModeChange(VentModeID /*mode*/) {
    // A mode may bring a different range, so everything is read again, not just the value.
    GetInitialValues();
    UpdateUI();
}

// A ghosted button greys its texts, hides its needle and markers and refuses taps.
void mdlCircleButton::EnableButton() {
    _ghosted = false;
    // The cast gives null when the item is not a button widget or is missing; then only the
    // ghosted flag and the signals take effect.
    if (auto* button = qobject_cast<platform::ButtonWidget*>(item())) {
        button->setInteractable(true);
    }
    Q_EMIT stateChanged();
    Q_EMIT lookChanged();
}

void mdlCircleButton::DisableButton() {
    _ghosted = true;
    if (auto* button = qobject_cast<platform::ButtonWidget*>(item())) {
        button->setInteractable(false);
    }
    Q_EMIT stateChanged();
    Q_EMIT lookChanged();
}

float mdlCircleButton::FractionOf(float value) const {
    const float range = MaxValue - MinValue;
    // An empty range has no fraction; such a button is drawn at its start.
    if (range == 0.0F || !std::isfinite(range)) {
        return 0.0F;
    }
    // With a range of 20 to 120, 45 gives 0.25. The result is not clamped, so 145 gives 1.25.
    return (value - MinValue) / range;
}

float mdlCircleButton::fraction() const {
    return FractionOf(CurrentValue);
}

QVariant mdlCircleButton::BackgroundSprite() const {
    if (ButtonManager == nullptr) {
        return {};
    }
    const mdlButtonManager& editor = *ButtonManager;
    // The variants are tested in a fixed order, so if several flags are set, limits wins over tab
    // and tab over standby.
    if (IsLimitsVariant) {
        return IsActive ? editor.CircleButtonLimitsActivated : editor.CircleButtonLimitsNormal;
    }
    if (IsTabVariant) {
        return IsActive ? editor.CircleButtonTabActivated : editor.CircleButtonTabNormal;
    }
    if (IsStandbyVariant) {
        return IsActive ? editor.CircleButtonStandbyActivated : editor.CircleButtonStandbyNormal;
    }
    return IsActive ? editor.CircleButtonActivated : editor.CircleButtonNormal;
}

QVariant mdlCircleButton::pressedSprite() const {
    // An empty variant means no pressed sprite while the button is active.
    return DisablePressedSpriteWhenActive && IsActive ? QVariant() : MainButtonPressedSprite;
}

QVariant mdlCircleButton::selectedSprite() const {
    return MainButtonSelectedSpriteSwap && IsActive ? MainButtonActivatedSprite : MainButtonSelectedSprite;
}

void mdlCircleButton::UpdateUI() {
    mdlSimulatorConnector* connector = Connector();
    // Without a connector numbers cannot be formatted, so the previous look stays and no signal is
    // sent.
    if (connector == nullptr) {
        return;
    }
    const Type type = VentilatorParameterType;
    look_.value = connector->FormatVentilatorParameter(CurrentValue, type, Decimals);
    look_.minimum = connector->FormatVentilatorParameter(MinValue, type, Decimals);
    look_.maximum = connector->FormatVentilatorParameter(MaxValue, type, Decimals);
    look_.faceSprite = BackgroundSprite();
    const float fraction = FractionOf(CurrentValue);
    if (IsActive) {
        ShowActiveLook(fraction);
    } else {
        ShowInactiveLook(fraction);
    }
    Q_EMIT lookChanged();
}

// The needle's and the markers' rotation at a fraction of the range.
float mdlCircleButton::AngleAt(float fraction) const {
    // The dial works in percent, so a fraction of 0.25 is passed as 25.
    return dial_.RotationWithPercent(fraction * 100.0F);
}

void mdlCircleButton::ShowActiveLook(float fraction) {
    look_.ringShown = true;
    // The ring fills from ringStart at the minimum to ringStart plus ringSpan at the maximum.
    look_.fillAmount = fraction * ringSpan + ringStart;
    // Without this option the needle keeps the angle of the last inactive look, while the ring
    // follows the edit.
    if (TriUpdateToCurrent) {
        float needle = fraction;
        if (UseMinLimit) {
            // The needle stops at a limit although the ring does not: at a fraction of 0.1 with
            // the minimum limit at 0.2, the needle stands at 0.2 and the ring is filled for 0.1.
            needle = std::max(needle, FractionOf(MinLimitValue));
        }
        if (UseMaxLimit) {
            needle = std::min(needle, FractionOf(MaxLimitValue));
        }
        look_.needle.angle = AngleAt(needle);
        look_.needleActivated = true;
    }
    if (UseMinReconfirmValue) {
        // Drawn only if the edit started beyond the threshold, which is when the threshold stops
        // the value.
        look_.minReconfirm = MarkerAt(_reconfirmMin, MinReconfirmValue);
    }
    if (UseMaxReconfirmValue) {
        look_.maxReconfirm = MarkerAt(_reconfirmMax, MaxReconfirmValue);
    }
    if (UseMinLimit) {
        // A limit equal to the end of the range, or outside it, restricts nothing and gets no
        // marker.
        look_.minLimit = MarkerAt(MinLimitValue > MinValue, MinLimitValue);
    }
    if (UseMaxLimit) {
        look_.maxLimit = MarkerAt(MaxLimitValue < MaxValue, MaxLimitValue);
    }
    look_.rangeShown = true;
}

mdlCircleButton::Hand mdlCircleButton::MarkerAt(bool shown, float value) const {
    return {.angle = AngleAt(FractionOf(value)), .shown = shown};
}

void mdlCircleButton::ShowInactiveLook(float fraction) {
    look_.ringShown = false;
    look_.fillAmount = 0.0F;
    look_.needle.angle = AngleAt(fraction);
    look_.needleActivated = false;
    // Only visibility is reset; the angles are computed again when an active look shows the
    // markers.
    for (Hand* marker : {&look_.minLimit, &look_.maxLimit, &look_.minReconfirm, &look_.maxReconfirm}) {
        marker->shown = false;
    }
    look_.rangeShown = false;
}

float mdlCircleButton::Scale(float oldMin, float oldMax, float newMin, float newMax, float oldValue) {
    // Maps linearly from the old range to the new one: 15 in 10 to 20 becomes 200 in 100 to 300.
    // Values outside the old range are extrapolated, and the old bounds must differ.
    return (newMax - newMin) * (oldValue - oldMin) / (oldMax - oldMin) + newMin;
}

} // namespace pneumora
