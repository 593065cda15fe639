/*
 * Shows and hides scene items by ventilator mode: circle buttons, monitoring labels and notes on
 * additional controls. Each of the three components searches a list of entries configured by name,
 * lets the first entry for the mode win, and applies the outcome through show. The button selector
 * and the label manager follow the connector's mode-change event while enabled; the notes are
 * worked out on enabling and whenever SetVisibility is called. A mode without an entry hides the
 * items concerned, except the label manager's fallback objects, which then appear.
 */
#include "ModeVisibility.h"

#include "EnumNames.h"
#include "SceneObject.h"
#include "mdlCircleButton.h"
#include "mdlSimulatorConnector.h"

#include <algorithm>

namespace pneumora {

namespace {

// An unknown name gives an empty optional, which compares unequal to every real value. A misspelt
// entry in the scene therefore matches nothing instead of passing for some default.
template <typename Enum> std::optional<Enum> fromName(const QString& name) {
    return enumFromName<Enum>(name.trimmed().toStdString());
}

bool listsSetting(const QStringList& names, mdlVentilatorParameterType type) {
    for (const QString& name : names) {
        if (fromName<mdlVentilatorParameterType>(name) == type) {
            return true;
        }
    }
    return false;
}

void show(QObject* object, bool shown) {
    if (object != nullptr) {
        platform::SceneObject::setActive(object, shown);
    }
}

} // namespace

// Circle-button mode selector.

void mdlCircleButtonModeSelector::onEnabled() {
    _connector = mdlSimulatorConnector::Instance();
    if (_connector == nullptr) {
        return;
    }
    _connector->Init();
    if (_connector->OnVentilatorModeChangeEvent) {
        _connector->OnVentilatorModeChangeEvent->subscribe(
            this, &mdlCircleButtonModeSelector::OnVentilatorModeChange);
    }
    // Applies the mode already active instead of waiting for the next change event.
    UpdateButtonSelection(_connector->ActiveVentMode);
}

void mdlCircleButtonModeSelector::onDisabled() {
    if (_connector != nullptr && _connector->OnVentilatorModeChangeEvent) {
        _connector->OnVentilatorModeChangeEvent->unsubscribe(
            this, &mdlCircleButtonModeSelector::OnVentilatorModeChange);
    }
}

void mdlCircleButtonModeSelector::OnVentilatorModeChange(VentModeID mode) {
    UpdateButtonSelection(mode);
}

void mdlCircleButtonModeSelector::SetPSync(bool enable) {
    _PSync = enable;
    // Before the first enabling there is no connector, so the flag is only stored and takes effect
    // when onEnabled selects the buttons.
    if (_connector != nullptr) {
        UpdateButtonSelection(_connector->ActiveVentMode);
    }
}

void mdlCircleButtonModeSelector::UpdateButtonSelection(const QString& mode) {
    // An unknown name counts as VOID, which hides the buttons unless the scene has an entry for
    // VOID.
    UpdateButtonSelection(fromName<VentModeID>(mode).value_or(VentModeID::VOID));
}

bool mdlCircleButtonModeSelector::Shows(const mdlModeCircleButtonSelection& entry,
                                        mdlVentilatorParameterType type) const {
    // The parameters list is the outer limit: the PSync lists below can only take settings away
    // from it, never add one.
    if (!listsSetting(entry.parameters, type)) {
        return false;
    }
    if (!entry.UsePSync) {
        return true;
    }
    // Take parameters A, B, C with pSyncOn = A and pSyncOff = B. With PSync on, A shows because
    // the current list has it, B hides because only the other list has it, and C shows because
    // neither does. With PSync off, A and B change places.
    const QStringList& current = _PSync ? entry.pSyncOn : entry.pSyncOff;
    const QStringList& other = _PSync ? entry.pSyncOff : entry.pSyncOn;
    // An empty list for the current state is a case of its own: everything in parameters shows
    // while PSync is on, and nothing while it is off.
    if (current.isEmpty()) {
        return _PSync;
    }
    return listsSetting(current, type) || !listsSetting(other, type);
}

void mdlCircleButtonModeSelector::UpdateButtonSelection(VentModeID mode) {
    const mdlModeCircleButtonSelection* entry = nullptr;
    // The const view keeps the loop from detaching a shared Qt list.
    for (QObject* object : std::as_const(ModeSelectios)) {
        auto* selection = qobject_cast<mdlModeCircleButtonSelection*>(object);
        if (selection != nullptr && fromName<VentModeID>(selection->ventModeName) == mode) {
            entry = selection;
            break;
        }
    }
    for (QObject* object : std::as_const(CircleButtons)) {
        auto* button = qobject_cast<mdlCircleButton*>(object);
        if (button == nullptr) {
            continue;
        }
        // The button's scene object is switched, not just the component. Without an entry for the
        // mode each button is hidden.
        show(button->sceneObject(), entry != nullptr && Shows(*entry, button->VentilatorParameterType));
    }
}

// Monitoring labels.

void mdlModeMonitoringLabelsManager::onStarted() {
    if (mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance()) {
        // Sets the initial picture from the selected mode; onEnabled only subscribes.
        OnVentilatorModeChange(connector->SelectedVentMode);
    }
}

void mdlModeMonitoringLabelsManager::onEnabled() {
    _connector = mdlSimulatorConnector::Instance();
    if (_connector != nullptr) {
        _connector->Init();
        _connector->OnVentilatorModeChangeEvent->subscribe(
            this, &mdlModeMonitoringLabelsManager::OnVentilatorModeChange);
    }
}

void mdlModeMonitoringLabelsManager::onDisabled() {
    if (_connector != nullptr && _connector->OnVentilatorModeChangeEvent) {
        _connector->OnVentilatorModeChangeEvent->unsubscribe(
            this, &mdlModeMonitoringLabelsManager::OnVentilatorModeChange);
    }
}

void mdlModeMonitoringLabelsManager::OnVentilatorModeChange(VentModeID mode) {
    const mdlModeObjects* found = nullptr;
    // Hiding runs over all entries before anything is shown. An object listed under two modes
    // would otherwise be shown by the matching entry and hidden again by a later one.
    for (QObject* object : std::as_const(modeObjectsList)) {
        auto* entry = qobject_cast<mdlModeObjects*>(object);
        if (entry == nullptr) {
            continue;
        }
        for (const QObject* other : std::as_const(entry->objects)) {
            show(const_cast<QObject*>(other), false);
        }
        // Later matches are ignored, but the loop goes on because their objects still have to be
        // hidden.
        if (found == nullptr) {
            for (const QString& name : std::as_const(entry->modes)) {
                if (fromName<VentModeID>(name) == mode) {
                    found = entry;
                    break;
                }
            }
        }
    }
    if (found != nullptr) {
        for (QObject* object : std::as_const(found->objects)) {
            show(object, true);
        }
    }
    // Runs last, so an object that is both in the matching entry and in the fallback list ends up
    // hidden.
    for (QObject* object : std::as_const(fallbackModeObjects)) {
        show(object, found == nullptr);
    }
}

// Additional-controls info.

void mdlAdditionalControlsInfo::onEnabled() {
    if (mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance()) {
        // The mode is read once per enabling. Nothing here subscribes to mode changes, so a later
        // change needs a call to SetVisibility.
        SetVisibility(RealPanel ? connector->ActiveVentMode : connector->SelectedVentMode);
    }
}

void mdlAdditionalControlsInfo::SetVisibility(VentModeID mode) {
    mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
    // Without a connector TIPause is assumed, so visibility can still be worked out.
    const TimingPhilosophy philosophy =
        connector != nullptr ? connector->GetSettings().timingPhilosophy : TimingPhilosophy::TIPause;
    for (QObject* object : std::as_const(ControlInfoList)) {
        auto* info = qobject_cast<mdlControlsInfoItem*>(object);
        if (info == nullptr || info->TargetText == nullptr) {
            continue;
        }
        // The note to switch is the text's grandparent in the QObject tree. If the text sits less
        // deep, note is null and show skips it.
        QObject* parent = info->TargetText->parent();
        QObject* note = parent != nullptr ? parent->parent() : nullptr;
        show(note, ModeHasControl(mode, info->infoType, philosophy));
    }
}

bool mdlAdditionalControlsInfo::ModeHasControl(VentModeID mode, const QString& info,
                                               TimingPhilosophy philosophy) const {
    for (QObject* object : std::as_const(ControlModeList)) {
        auto* entry = qobject_cast<mdlControlsInfoMode*>(object);
        if (entry != nullptr && fromName<VentModeID>(entry->ventModeName) == mode) {
            // The first entry for the mode decides, even when it says no.
            return Supported(*entry, info, philosophy);
        }
    }
    return false;
}

bool mdlAdditionalControlsInfo::Supported(const mdlControlsInfoMode& entry, const QString& info,
                                          TimingPhilosophy philosophy) {
    const QStringList& types = entry.supportedInfoType;
    const QStringList& philosophies = entry.SupportedPhilosofies;
    // Equal lengths mean that each type has its own rule at the same index. With types AF_TI,
    // AF_IE and rules TIPause, IEPause, asking for AF_IE under IEPause finds index 1 and gives
    // true, while AF_TI gives false. Any other length ignores the rules and uses the general case
    // at the end.
    if (types.size() == philosophies.size()) {
        const auto index = types.indexOf(info);
        if (index < 0) {
            return false;
        }
        const QString& rule = philosophies.at(index);
        if (rule == QLatin1String("Both")) {
            return true;
        }
        if (rule == QLatin1String("TIPause")) {
            return philosophy == TimingPhilosophy::TIPause;
        }
        // A rule with any other text supports nothing.
        return rule == QLatin1String("IEPause") && philosophy == TimingPhilosophy::IEPause;
    }
    // With the I:E set, the inspiratory time is the calculated value.
    const bool ieAsTi = philosophy == TimingPhilosophy::IEPause;
    // With AF_IE as the sole type and no rules, IEPause turns it into AF_TI: a query for AF_TI
    // succeeds and one for AF_IE fails. Under TIPause the answers are the other way round.
    return std::any_of(types.begin(), types.end(), [&](const QString& type) {
        const QString effective = ieAsTi && type == QLatin1String("AF_IE") ? QStringLiteral("AF_TI") : type;
        return effective == info;
    });
}

} // namespace pneumora
