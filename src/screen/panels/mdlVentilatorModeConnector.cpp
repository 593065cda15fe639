/*
 * Turns a tap on a mode button into a mode selection or into a popup that says why not. Injection
 * supplies the event bus and the scope that holds the once-only warning. Enabling caches whether
 * the mode is available, and the updates combine that cache with the window's selected mode to set
 * the button's state. A tap asks the simulator connector afresh instead of using the cache.
 */
#include "mdlVentilatorModeConnector.h"

#include "IModesWindow.h"
#include "Injector.h"
#include "PopupEventMessage.h"
#include "PopupType.h"
#include "mdlSimulatorConnector.h"

#include <QQuickItem>

namespace pneumora {

namespace {

// The volume-controlled warning shows once in a run, whichever mode button raises it.
struct VolumeControlledModeWarning {
    bool shown = false;
};

mdlSimulatorConnector* connector() {
    return mdlSimulatorConnector::Instance();
}

} // namespace

QString mdlVentilatorModeConnector::modeName() const {
    return QString::fromLatin1(enumName(Mode));
}

void mdlVentilatorModeConnector::setModeName(const QString& name) {
    // An unknown name becomes VOID instead of being refused.
    const auto mode = enumFromName<VentModeID>(name.toStdString()).value_or(VentModeID::VOID);
    if (mode != Mode) {
        Mode = mode;
        Q_EMIT modeChanged();
    }
}

void mdlVentilatorModeConnector::inject(platform::Injector& injector) {
    platform::Component::inject(injector);
    using Bus = EventManager<UIEventType>;
    _uiEvents = injector.canProvide<Bus>() ? &injector.get<Bus>() : nullptr;
    // Buttons whose injectors have the same parent find the same warning record there, so one
    // button's warning also silences the others.
    _runScope = injector.parent() != nullptr ? injector.parent() : &injector;
}

void mdlVentilatorModeConnector::onEnabled() {
    mdlSimulatorConnector* instance = connector();
    // Read only here, so a change of rights reaches onUpdate at the next enabling. Without a
    // connector the mode counts as enabled.
    isModeEnabled = instance == nullptr || instance->IsModeEnabled(Mode);
}

void mdlVentilatorModeConnector::onUpdate(double) {
    IModesWindow* window = ModesWindow();
    QObject* button = sceneObject();
    if (window == nullptr || button == nullptr || !isModeEnabled) {
        return;
    }
    button->setProperty("interactable", Mode != window->SelectedMode());
}

IModesWindow* mdlVentilatorModeConnector::ModesWindow() const {
    return dynamic_cast<IModesWindow*>(_modeChanger.data());
}

void mdlVentilatorModeConnector::OpenPopup(int popupType) {
    if (_uiEvents == nullptr) {
        return;
    }
    auto message = PopupEventMessage::GetPooled(static_cast<PopupType>(popupType));
    _uiEvents->Publish(UIEventType::OPEN_POPUP_PANEL, message);
}

bool mdlVentilatorModeConnector::TakeVolumeControlledWarning() {
    if (_runScope == nullptr) {
        return false;
    }
    auto* warning = _runScope->find<VolumeControlledModeWarning>();
    if (warning == nullptr) {
        _runScope->addInstance(std::make_shared<VolumeControlledModeWarning>());
        warning = _runScope->find<VolumeControlledModeWarning>();
    }
    // The exchange returns the old flag while setting it: the first call gives true, later ones
    // false.
    return !std::exchange(warning->shown, true);
}

void mdlVentilatorModeConnector::SetVentilatorMode() {
    mdlSimulatorConnector* instance = connector();
    // The order decides which popup appears: a refusal with its own text comes before missing
    // rights, and those before the patient's activity. Each of them ends the tap without a
    // selection.
    if (const QString refusal = instance != nullptr ? instance->ModeRefusal(Mode) : QString();
        !refusal.isEmpty()) {
        if (_uiEvents != nullptr) {
            _uiEvents->Publish(
                UIEventType::OPEN_POPUP_PANEL,
                PopupEventMessage::GetPooled(PopupType::MODE_NOT_AVAILABLE_FOR_CONTENT, refusal));
        }
        return;
    }
    if (instance != nullptr && !instance->IsModeEnabled(Mode)) {
        OpenPopup(static_cast<int>(PopupType::FEATURE_NOT_AVAILABLE));
        return;
    }
    if (instance != nullptr && !instance->IsModeActive(Mode)) {
        OpenPopup(static_cast<int>(Mode == VentModeID::SPONT ? PopupType::MODE_NOT_AVAILABLE_FOR_PASSIVE
                                                             : PopupType::MODE_NOT_AVAILABLE_FOR_ACTIVE));
        return;
    }
    // The warning does not stop the selection. The mode is tested first, so that choosing another
    // mode does not use up the single warning.
    if ((Mode == VentModeID::CMV || Mode == VentModeID::SIMV) && TakeVolumeControlledWarning()) {
        OpenPopup(static_cast<int>(PopupType::VOLUME_CONTROLLED_MODE_WARNING));
    }
    if (IModesWindow* window = ModesWindow()) {
        window->SetSelectedMode(Mode);
    }
}

} // namespace pneumora
