/*
 * onCreated builds the map from panels to scene objects, and ShowPanel and HidePanel look panels
 * up in it, so they find nothing before that. An object with its own NavigationView is shown and
 * hidden through that view, another by its active flag. Button actions are added in onEnabled and
 * taken away in onDisabled, and lead to the presenter. shownPanel reports the presenter's record,
 * not the visibility of the objects.
 */
#include "VentilatorPanelsUIManager.h"

#include "NavigationButton.h"
#include "NavigationView.h"
#include "SceneObject.h"

#include <QDebug>

namespace pneumora {

namespace {

// A view component's scene object.
QObject* objectOf(QObject* view) {
    // The component's parent is the object that gets shown or hidden; a null view gives null,
    // which onCreated skips.
    return view != nullptr ? view->parent() : nullptr;
}

// Matches by type alone, with no name, and only one level down, so a component nested deeper is
// not picked up.
template <typename Child> Child* directChild(QObject* object) {
    return object != nullptr ? object->findChild<Child*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void VentilatorPanelsUIManager::onCreated() {
    // Looked up first, because Presenter->Created() below calls UpdateTargetButton, which uses it.
    _targetNavigationButton = directChild<platform::NavigationButton>(_targetButton);
    // View properties left unset are null here, and their panels stay unregistered.
    const std::pair<OverlayPanel, QObject*> views[] = {
        {OverlayPanel::Alarms, _alarmsView},
        {OverlayPanel::Modes, _modeSelectorView},
        {OverlayPanel::Real, _controlsView},
        {OverlayPanel::Virtual, _modeControlsView},
        {OverlayPanel::AutoviaWizard, _autoviaWizardView},
        {OverlayPanel::AutoviaControls, _autoviaControlsView},
        {OverlayPanel::AutoviaAlarms, _autoviaAlarmsView},
    };
    for (const auto& [panel, view] : views) {
        QObject* object = objectOf(view);
        if (object == nullptr) {
            continue;
        }
        _panels[panel] = object;
        if (auto* animatedView = directChild<platform::NavigationView>(object)) {
            // Keyed by the object rather than the panel, since ShowObject receives only the
            // object.
            _panelAnimatedViews[object] = animatedView;
        }
    }
    // Runs only if the presenter was set beforehand; without one the panels are still registered
    // and hidden.
    if (Presenter) {
        Presenter->Created();
    }
    for (const auto& [panel, view] : views) {
        if (view != nullptr) {
            // A view without a rootObject property yields null here and is left as it is.
            if (auto* root = view->property("rootObject").value<QObject*>()) {
                platform::SceneObject::setActive(root, false);
            }
        }
    }
    // Has to follow the registration loop, as it walks _panels and uses the navigation views found
    // there.
    HideAllPanels();
}

void VentilatorPanelsUIManager::onEnabled() {
    if (Presenter) {
        // The actions hold the presenter weakly, so a registered button does not keep it alive,
        // and a press after its end does nothing.
        const std::weak_ptr<VentilatorPanelsPresenter> presenter = Presenter;
        // Builds a button action from a presenter method, locking the presenter anew at each
        // press.
        const auto press = [presenter](void (VentilatorPanelsPresenter::*method)()) {
            return [presenter, method] {
                if (const auto target = presenter.lock()) {
                    ((*target).*method)();
                }
            };
        };
        // The modes button and the current mode button share one method, so both ask for the mode
        // selector.
        const std::pair<QObject*, void (VentilatorPanelsPresenter::*)()> openers[] = {
            {_modesButton, &VentilatorPanelsPresenter::ModesButtonPressed},
            {_currentModeButton, &VentilatorPanelsPresenter::ModesButtonPressed},
            {_controlsButton, &VentilatorPanelsPresenter::ControlsButtonPressed},
            {_targetButton, &VentilatorPanelsPresenter::TargetButtonPressed},
        };
        for (const auto& [button, method] : openers) {
            if (button != nullptr) {
                _buttonsActionRegister.AddActionFor(button, press(method));
            }
        }
        for (OverlayButton* alarmButton : _alarmButtons) {
            if (alarmButton != nullptr && alarmButton->Button) {
                // The tab is copied now: a button with tabIndex 2 calls AlarmButtonPressed(2), and
                // a later change of tabIndex counts only after the next onEnabled.
                _buttonsActionRegister.AddActionFor(alarmButton->Button,
                                                    [presenter, tab = alarmButton->TabIndex] {
                                                        if (const auto target = presenter.lock()) {
                                                            target->AlarmButtonPressed(tab);
                                                        }
                                                    });
            }
        }
    }
}

// Covers the same buttons as onEnabled, but does not depend on the presenter still being set.
void VentilatorPanelsUIManager::onDisabled() {
    for (QObject* button :
         {_modesButton.data(), _currentModeButton.data(), _controlsButton.data(), _targetButton.data()}) {
        if (button != nullptr) {
            _buttonsActionRegister.RemoveActionFor(button);
        }
    }
    for (OverlayButton* alarmButton : _alarmButtons) {
        if (alarmButton != nullptr && alarmButton->Button) {
            _buttonsActionRegister.RemoveActionFor(alarmButton->Button);
        }
    }
}

// Null has two causes: a panel that was not registered, which is logged, and a registered object
// destroyed since, which its QPointer turns to null without a message. ShowObject accepts both.
QObject* VentilatorPanelsUIManager::PanelObject(OverlayPanel panel) const {
    const auto found = _panels.find(panel);
    if (found == _panels.end()) {
        qCritical().noquote()
            << QStringLiteral("Panel <b>%1</b> not registered.").arg(QString::fromLatin1(enumName(panel)));
        return nullptr;
    }
    return found->second;
}

void VentilatorPanelsUIManager::ShowObject(QObject* panelObject, bool shown) {
    if (panelObject == nullptr) {
        return;
    }
    const auto animated = _panelAnimatedViews.find(panelObject);
    // The second test covers a navigation view destroyed since registration; the object is then
    // switched directly.
    if (animated != _panelAnimatedViews.end() && animated->second) {
        if (shown) {
            animated->second->show(true);
        } else {
            animated->second->hide(true);
        }
    } else {
        platform::SceneObject::setActive(panelObject, shown);
    }
}

void VentilatorPanelsUIManager::ShowPanel(OverlayPanel panel) {
    ShowObject(PanelObject(panel), true);
    // The presenter records the panel before calling this, so a binding that reads shownPanel now
    // gets the new name.
    Q_EMIT shownPanelChanged();
}

void VentilatorPanelsUIManager::HidePanel(OverlayPanel panel) {
    ShowObject(PanelObject(panel), false);
    Q_EMIT shownPanelChanged();
}

// Walks the map itself instead of asking PanelObject, so panels the scene lacks cause no log
// entries.
void VentilatorPanelsUIManager::HideAllPanels() {
    for (const auto& [panel, object] : _panels) {
        ShowObject(object, false);
    }
    Q_EMIT shownPanelChanged();
}

// Switches the button, its navigation component and its separate text together. Each part is
// optional and is skipped when missing.
void VentilatorPanelsUIManager::UpdateTargetButton(bool isVisible) {
    if (_targetButton != nullptr) {
        _targetButton->setProperty("interactable", isVisible);
        platform::SceneObject::setActive(_targetButton, isVisible);
    }
    if (auto* navigation = qobject_cast<platform::NavigationButton*>(_targetNavigationButton)) {
        navigation->setEnabled(isVisible);
    }
    if (_targetButtonText) {
        platform::SceneObject::setActive(_targetButtonText, isVisible);
    }
}

// Empty both without a presenter and when no panel is current.
QString VentilatorPanelsUIManager::shownPanel() const {
    if (!Presenter) {
        return {};
    }
    const auto panel = Presenter->CurrentPanel();
    return panel ? QString::fromLatin1(enumName(*panel)) : QString();
}

} // namespace pneumora
