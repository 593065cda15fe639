/*
 * Shows one Auto/Manual group and passes its button presses to the shared presenter. The setting's
 * name must be in place before inject, which uses it to pick the presenter. While enabled, presses
 * go to the presenter, which answers through the SwitchTo methods, and these all end in Show. The
 * presenter is borrowed and must outlive the view.
 */
#include "SwitchableAutoButtonGroupView.h"

#include "DISimulatorManager.h"
#include "Injector.h"
#include "SceneObject.h"

#include <QDebug>

namespace pneumora {

SwitchableAutoButtonGroupView::~SwitchableAutoButtonGroupView() {
    // Several views can share the presenter, so the pointer is cleared only if it still refers to
    // this one.
    if (_presenter != nullptr && _presenter->View == this) {
        _presenter->View = nullptr;
    }
}

QString SwitchableAutoButtonGroupView::parameter() const {
    return QString::fromLatin1(enumName(_parameter));
}

void SwitchableAutoButtonGroupView::setParameter(const QString& name) {
    if (const auto type = enumFromName<mdlVentilatorParameterType>(name.toStdString())) {
        _parameter = *type;
        Q_EMIT parameterChanged();
    } else {
        // An unknown name is logged and the previous setting stays in force.
        qCritical().noquote() << QStringLiteral("Switch group: '%1' names no setting").arg(name);
    }
}

void SwitchableAutoButtonGroupView::inject(platform::Injector& injector) {
    platform::Component::inject(injector);
    if (injector.canProvide<DISimulatorManager>()) {
        _presenter = injector.get<DISimulatorManager>().ResolveSwitchableAutoButtonGroupPresenter(_parameter);
    }
}

void SwitchableAutoButtonGroupView::onCreated() {
    if (_presenter != nullptr) {
        _presenter->View = this;
    }
}

void SwitchableAutoButtonGroupView::onEnabled() {
    if (_presenter == nullptr) {
        return;
    }
    // The group may have served another view of its setting meanwhile.
    _presenter->View = this;
    // The actions capture the presenter itself, so running one does not go through this view.
    SwitchableAutoButtonGroupPresenter* presenter = _presenter;
    if (_autoButton != nullptr) {
        _buttons.AddActionFor(_autoButton, [presenter] { presenter->AutomaticButtonPressed(); });
    }
    if (_manualButton != nullptr) {
        _buttons.AddActionFor(_manualButton, [presenter] { presenter->ManualButtonPressed(); });
    }
    // Comes after View is set, because Enable draws the current state at once.
    _presenter->Enable();
}

void SwitchableAutoButtonGroupView::onDisabled() {
    for (QObject* button : {_autoButton.data(), _manualButton.data()}) {
        if (button != nullptr) {
            _buttons.RemoveActionFor(button);
        }
    }
    if (_presenter != nullptr) {
        _presenter->Disable();
    }
}

void SwitchableAutoButtonGroupView::SwitchToManualMode() {
    // The flags follow the order of the objects array in Show: here the regular Auto look and the
    // active Manual look are visible.
    Show(ButtonGroupState::Manual, {false, true, false, true, false});
}

void SwitchableAutoButtonGroupView::SwitchToAutoMode() {
    Show(ButtonGroupState::Auto, {true, false, false, false, true});
}

void SwitchableAutoButtonGroupView::SwitchToDisabledMode() {
    // The disabled Auto look is paired with the active Manual look, as a disabled group is under
    // manual control.
    Show(ButtonGroupState::Disabled, {false, false, true, true, false});
}

void SwitchableAutoButtonGroupView::Show(ButtonGroupState state, std::initializer_list<bool> shown) {
    // Each list passed in must hold five flags in exactly this order, since the loop reads one for
    // each entry.
    QObject* const objects[] = {_autoActive, _autoRegular, _autoDisabled, _manualActive, _manualRegular};
    auto flag = shown.begin();
    for (QObject* object : objects) {
        if (object != nullptr) {
            platform::SceneObject::setActive(object, *flag);
        }
        // Advances for a missing object too, otherwise the later objects would get their
        // neighbours' flags.
        ++flag;
    }
    // The signal is raised only on a change; as _shown starts at Manual, a first switch to Manual
    // sets the objects without a signal.
    if (_shown != state) {
        _shown = state;
        Q_EMIT groupStateChanged();
    }
}

} // namespace pneumora
