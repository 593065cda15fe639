/*
 * Switches the simulated patient between passive and active by playing a list of timed parameter
 * writes. Requests by name are checked against the ventilator mode first; scenario changes and
 * value refreshes go straight to the overload that takes a state. That overload records the new
 * state at once and starts SwitchRoutine, while listeners hear of it from Settle, when the switch
 * ends or is interrupted. One routine runs at a time, and the blocker flag it raises also holds
 * off the activity keys.
 */
#include "PatientActivityManager.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "Input.h"
#include "NumberFormat.h"
#include "ParameterSteps.h"
#include "PatientPanelManager.h"
#include "PatientSettingsControllers.h"
#include "SimulatorManager.h"
#include "VentilatorModel.h"
#include "mdlPneumoraManager.h"

#include <algorithm>

namespace pneumora {

namespace {

// The countdown is refreshed ten times a second of simulated time.
constexpr double kRefreshSeconds = 0.1;

QString parameterText(mdlPatientModelParameter parameter) {
    return QString::fromLatin1(ParameterName(parameter));
}

// An unknown name is logged and becomes the parameter "unknown", so the caller still gets a value
// it can store.
mdlPatientModelParameter parameterFrom(const QString& name) {
    const QByteArray text = name.toLatin1();
    const auto parameter =
        enumFromName<mdlPatientModelParameter>(std::string_view(text.constData(), text.size()));
    if (!parameter) {
        qWarning().noquote() << QStringLiteral("No patient-model parameter named %1").arg(name);
    }
    return parameter.value_or(mdlPatientModelParameter::unknown);
}

QString stateName(mdlPatientActivityState state) {
    return state == mdlPatientActivityState::active ? QStringLiteral("active") : QStringLiteral("passive");
}

} // namespace

QString paramSetting::paramName() const {
    return parameterText(param);
}

void paramSetting::setParamName(const QString& name) {
    param = parameterFrom(name);
    Q_EMIT changed();
}

QString SecondaryParameter::paramName() const {
    return parameterText(param);
}

void SecondaryParameter::setParamName(const QString& name) {
    param = parameterFrom(name);
}

void mdlUIPatientActivyManager::inject(platform::Injector& injector) {
    _uiEvents = &injector.get<EventManager<UIEventType>>();
    _patientEvents = &injector.get<EventManager<PatientEventType>>();
    _scenarioEvents = &injector.get<EventManager<ScenarioEventType>>();
    // The input and the loop may be missing, which is why their uses test for null; the event
    // managers are used without a test.
    _input = injector.find<platform::Input>();
    _loop = injector.find<platform::FrameLoop>();
    _environment.SetLoop(_loop);
}

void mdlUIPatientActivyManager::onEnabled() {
    // A panel manager set beforehand is kept. If none is found either, switching still works, just
    // without a display.
    if (patientPanelManager.isNull()) {
        patientPanelManager = PatientPanelManager::Find();
    }
    // Each subscription here has its counterpart in onDisabled; a new one needs both.
    _uiEvents->Subscribe(UIEventType::CLICK_PATIENT_ACTIVITY_PASSIVE_BUTTON, this,
                         &mdlUIPatientActivyManager::SetPassivePatientActivity);
    _uiEvents->Subscribe(UIEventType::CLICK_PATIENT_ACTIVITY_ACTIVE_BUTTON, this,
                         &mdlUIPatientActivyManager::SetActivePatientActivity);
    _uiEvents->Subscribe(UIEventType::CLICK_PATIENT_ACTIVITY_INTERRUPT_BUTTON, this,
                         &mdlUIPatientActivyManager::InterruptPatientActivityChange);
    _scenarioEvents->Subscribe(ScenarioEventType::SCENARIO_CHANGED, this,
                               &mdlUIPatientActivyManager::OnScenarioChanged);
    if (patientPanelManager != nullptr) {
        // On the panel 0 stands for passive and 1 for active, as in SwitchTo.
        patientPanelManager->SetActivityValue(0);
    }
    SetBlockerVisible(false);
}

void mdlUIPatientActivyManager::onDisabled() {
    _uiEvents->Unsubscribe(UIEventType::CLICK_PATIENT_ACTIVITY_PASSIVE_BUTTON, this,
                           &mdlUIPatientActivyManager::SetPassivePatientActivity);
    _uiEvents->Unsubscribe(UIEventType::CLICK_PATIENT_ACTIVITY_ACTIVE_BUTTON, this,
                           &mdlUIPatientActivyManager::SetActivePatientActivity);
    _uiEvents->Unsubscribe(UIEventType::CLICK_PATIENT_ACTIVITY_INTERRUPT_BUTTON, this,
                           &mdlUIPatientActivyManager::InterruptPatientActivityChange);
    _scenarioEvents->Unsubscribe(ScenarioEventType::SCENARIO_CHANGED, this,
                                 &mdlUIPatientActivyManager::OnScenarioChanged);
}

bool mdlUIPatientActivyManager::ModeAllows(bool active) const {
    // A given rights function decides alone, without asking the simulator or the settings.
    if (_rights) {
        return _rights(active);
    }
    const mdlSimulatorManager* facade = mdlSimulatorManager::Instance();
    const mdlVentilatorModel* settings = mdlVentilatorModel::Instance();
    // Without a simulator or settings model neither state is allowed, and a request ends in the
    // popup.
    return facade != nullptr && settings != nullptr &&
           facade->IsModeActive(settings->GetCurrentVentModeID(), active);
}

void mdlUIPatientActivyManager::SwitchTo(const QString& request) {
    // Exactly "active" means active; any other text is taken as passive.
    const mdlPatientActivityState requested = request == QStringLiteral("active")
                                                  ? mdlPatientActivityState::active
                                                  : mdlPatientActivityState::passive;
    // The state is already the new one while its switch is under way, so asking for it again does
    // not restart the countdown.
    if (requested == _currentActivityState) {
        return;
    }
    const bool active = requested == mdlPatientActivityState::active;
    // Refused before anything has changed, so a running switch goes on untouched.
    if (!ModeAllows(active)) {
        OpenPopup(*_uiEvents, active ? PopupType::ACTIVE_ONLY_AVAILABLE_FOR_MODE
                                     : PopupType::PASSIVE_ONLY_AVAILABLE_FOR_MODE);
        return;
    }
    if (active && patientPanelManager != nullptr && patientPanelManager->IsPanelDisplayed()) {
        mdlPneumoraManager* selection = mdlPneumoraManager::Instance();
        if (selection != nullptr && selection->ShowPatientActiveSwitchDialog) {
            OpenPopup(*_uiEvents, PopupType::SWITCH_PATIENT_ACTIVE_INFO);
            // Clearing the flag keeps the notice from opening at each switch. The switch itself
            // does not wait for the popup to be closed.
            selection->ShowPatientActiveSwitchDialog = false;
        }
    }
    SwitchTo(requested);
}

// Makes no check of mode or current state, so calling it with the present state plays that state's
// list again.
void mdlUIPatientActivyManager::SwitchTo(mdlPatientActivityState state) {
    qInfo().noquote() << QStringLiteral("Patient activity manager - switch to : ") + stateName(state);
    _currentActivityState = state;
    // Stopped before the new routine starts, or two lists would write the same parameters in turn.
    // Actions of the old list that are not yet due are dropped.
    _switch.stop();
    const bool active = state == mdlPatientActivityState::active;
    if (patientPanelManager != nullptr) {
        patientPanelManager->SetActivityValue(active ? 1 : 0);
    }
    _switch = startRoutine(SwitchRoutine(active ? list_passiveToActive : list_activeToPassive));
    Q_EMIT stateChanged();
}

float mdlUIPatientActivyManager::Read(mdlPatientModelParameter parameter) {
    return _environment.Parameters().Read(ParameterName(parameter));
}

void mdlUIPatientActivyManager::Apply(const Actions& action) {
    for (const paramSetting* element : action.Elements) {
        if (element == nullptr) {
            continue;
        }
        // The value written may not be the value kept, so everything below goes by what the write
        // returns.
        const float readBack = _environment.Parameters().Write(ParameterName(element->param), element->value);
        // The time logged is the scheduled one, with the multiplier but without the simulator's
        // time scale.
        qInfo().noquote() << QStringLiteral("Patient activity manager - set parameter at time: %1 %2 %3 %4")
                                 .arg(GeneralNumber(action.ExecutionTime * f_switchSpeedMultiplier),
                                      parameterText(element->param), GeneralNumber(element->value),
                                      GeneralNumber(readBack));
        for (SecondaryParameter* secondary : std::as_const(SecondaryParameters)) {
            // Keeps the key-driven values in step with the switch; otherwise the next key press
            // would start from an outdated value.
            if (secondary != nullptr && secondary->param == element->param) {
                secondary->currentValue = readBack;
            }
        }
    }
}

void mdlUIPatientActivyManager::SetBlockerVisible(bool visible) {
    // Kept even without a panel, because onUpdate reads it to ignore keys during a switch.
    _Is_BlockerVisible = visible;
    if (patientPanelManager != nullptr) {
        patientPanelManager->SetActivityBlockerVisibility(visible);
    }
}

void mdlUIPatientActivyManager::Settle() {
    // Compared with the state last announced, not the one last requested: a switch to active that
    // is interrupted back to passive publishes nothing.
    if (_currentActivityState != _announcedState) {
        _announcedState = _currentActivityState;
        _patientEvents->Publish(PatientEventType::ACTIVITY_SWITCHED);
    }
    Q_EMIT stateChanged();
}

// The list is taken by value, so erasing finished actions leaves the configured list whole for the
// next switch.
platform::Routine mdlUIPatientActivyManager::SwitchRoutine(QList<Actions*> actions) {
    // Null entries go first, since the loops below dereference each action.
    actions.removeAll(nullptr);
    // In standby, or when asked to, the whole list is written at once in list order and the
    // execution times are ignored. Where two actions set one parameter, the later entry stands.
    if (!IsRunning() || b_applySwitchImmediately) {
        for (const Actions* action : std::as_const(actions)) {
            Apply(*action);
        }
        qInfo().noquote() << QStringLiteral("Patient activity manager - mode switched");
        SetBlockerVisible(false);
        Settle();
        co_await platform::nextFrame();
        co_return;
    }
    SetBlockerVisible(true);
    const ISimulator* simulator = _environment.Simulator();
    // At least 1, as it is a divisor below. It is read once, so a change of time scale does not
    // affect a switch already under way.
    const float speed = static_cast<float>(std::max(1, simulator != nullptr ? simulator->GetTimeScale() : 1));
    float maxTime = 0.0F;
    for (const Actions* action : std::as_const(actions)) {
        maxTime = std::max(maxTime, action->ExecutionTime * f_switchSpeedMultiplier);
    }
    const double start = _loop != nullptr ? _loop->time() : 0.0;
    for (;;) {
        // Tested before the actions are handled, so the switch ends one tick after its last
        // action, when the counter has already shown zero.
        if (actions.isEmpty()) {
            qInfo().noquote() << QStringLiteral("Patient activity manager - mode switched");
            SetBlockerVisible(false);
            Settle();
            co_return;
        }
        const double elapsed = (_loop != nullptr ? _loop->time() : 0.0) - start;
        // In list order, so that of two actions due in the same tick the later one has the last word.
        for (auto it = actions.begin(); it != actions.end();) {
            // With a time of 10, a multiplier of 1 and a speed of 2, an action is due once more
            // than 5 seconds have passed; at exactly 5 it waits for the next tick.
            if ((*it)->ExecutionTime * f_switchSpeedMultiplier / speed < elapsed) {
                Apply(**it);
                // Erasing returns the following element, so the iterator is advanced by hand only
                // in the other branch.
                it = actions.erase(it);
            } else {
                ++it;
            }
        }
        // In the same example 3 elapsed seconds leave 2. The last action is applied after its due
        // time, so the difference turns negative and is held at zero.
        const double remaining = std::max(0.0, static_cast<double>(maxTime) / speed - elapsed);
        if (patientPanelManager != nullptr) {
            patientPanelManager->SetActivityCounterText(
                FormatNumber(static_cast<float>(remaining), str_value_format));
        }
        // The wait shrinks with the speed: at 2 it is 0.05 seconds of loop time.
        co_await platform::waitSeconds(kRefreshSeconds / speed);
    }
}

// Stops a switch halfway, with some actions written and others not. The requested state may
// therefore not be the real one, so it is derived from the motivation value the simulator now
// holds.
void mdlUIPatientActivyManager::Interrupt() {
    _switch.stop();
    _currentActivityState = Read(mdlPatientModelParameter::pt_motiv) > f_activePassiveThreshold
                                ? mdlPatientActivityState::active
                                : mdlPatientActivityState::passive;
    if (patientPanelManager != nullptr) {
        patientPanelManager->SetActivityValue(_currentActivityState == mdlPatientActivityState::active ? 1
                                                                                                       : 0);
    }
    SetBlockerVisible(false);
    Settle();
}

void mdlUIPatientActivyManager::OnScenarioChanged() {
    // Just the last action is adapted, so that a switch to active ends on the values the new
    // scenario brings instead of those configured before.
    if (!list_passiveToActive.isEmpty() && list_passiveToActive.last() != nullptr) {
        float motivation = Read(mdlPatientModelParameter::pt_motiv);
        float otis = Read(mdlPatientModelParameter::otis_mod);
        // A value of zero or less gets a default, so a scenario with motivation 0 gives 5 while
        // one with 8 keeps 8.
        motivation = motivation <= 0.0F ? 5.0F : motivation;
        otis = otis <= 0.0F ? 1.0F : otis;
        for (paramSetting* element : std::as_const(list_passiveToActive.last()->Elements)) {
            if (element == nullptr) {
                continue;
            }
            if (element->param == mdlPatientModelParameter::pt_motiv) {
                // This changes the configured element itself, so later switches to active use it
                // too.
                element->value = motivation;
            } else if (element->param == mdlPatientModelParameter::otis_mod) {
                element->value = otis;
            }
        }
    }
    // Replays the list of the present state on the new scenario. The overload taking a name would
    // return at once, because the state is unchanged.
    SwitchTo(_currentActivityState);
}

void mdlUIPatientActivyManager::RefreshValues() {
    // While the ventilator runs, the state is just read back and any switch is broken off; in
    // standby a difference starts a full switch.
    if (IsRunning()) {
        Interrupt();
        return;
    }
    // A value exactly at the threshold counts as passive, here as in Interrupt.
    const bool motivated = Read(mdlPatientModelParameter::pt_motiv) > f_activePassiveThreshold;
    if (motivated && _currentActivityState == mdlPatientActivityState::passive) {
        SwitchTo(mdlPatientActivityState::active);
    } else if (!motivated && _currentActivityState == mdlPatientActivityState::active) {
        SwitchTo(mdlPatientActivityState::passive);
    }
}

void mdlUIPatientActivyManager::onUpdate(double) {
    if (_input == nullptr) {
        return;
    }
    // A base key of 0 means that no shortcut is set. The other key counts on the press, not while
    // held, so one press makes one request.
    if (key_base != 0 && _input->isKeyHeld(key_base)) {
        if (_input->keyWentDown(key_increase) && !_Is_BlockerVisible &&
            _currentActivityState == mdlPatientActivityState::passive) {
            // Comes before the mode check, so the click sounds even when the request ends in a
            // popup.
            PlayClick();
            SwitchTo(QStringLiteral("active"));
        } else if (_input->keyWentDown(key_decrease) && !_Is_BlockerVisible &&
                   _currentActivityState == mdlPatientActivityState::active) {
            PlayClick();
            SwitchTo(QStringLiteral("passive"));
        }
    }
    // Runs whatever the blocker shows, as these parameters have base keys of their own.
    SecondaryKeys();
}

void mdlUIPatientActivyManager::PlayClick() {
    if (PlaySoundOnKeyPressed) {
        ClickPlayer::PlayOn(clickPlayer, sceneObject());
    }
}

void mdlUIPatientActivyManager::SecondaryKeys() {
    for (SecondaryParameter* secondary : std::as_const(SecondaryParameters)) {
        if (secondary == nullptr || secondary->key_base == 0 || !_input->isKeyHeld(secondary->key_base)) {
            continue;
        }
        float increment = 0.0F;
        // If both keys go down in the same frame, the increase wins.
        if (_input->keyWentDown(secondary->key_increase)) {
            increment = secondary->f_increaseIncrement;
        } else if (_input->keyWentDown(secondary->key_decrease)) {
            increment = secondary->f_decreaseIncrement;
        } else {
            continue;
        }
        PlayClick();
        // Starts from the last value read back. The increment carries its own sign, so from 1.0
        // one of -0.1 gives 0.9, and the limits are applied after snapping.
        const float value = parametersteps::Clamp(
            parametersteps::SnapToStep(secondary->currentValue + increment, increment),
            static_cast<float>(secondary->MinMax_Value.x()), static_cast<float>(secondary->MinMax_Value.y()));
        // Storing the returned value makes the next press start from what was really set.
        secondary->currentValue = _environment.Parameters().Write(ParameterName(secondary->param), value);
    }
}

} // namespace pneumora
