/*
 * Finds the menu's parts by name in its item tree and switches them between open and closed,
 * silenced and audible. The first geometry change looks up the menu container and applies
 * closedOnStart; opening and closing have no effect until then. Open, close and toggle all end in
 * SetMenuState, which keeps the style classes, the stored state and the buttons' visibility in
 * step.
 */
#include "SideMenuPanel.h"

#include "ElementQuery.h"
#include "PneumoraButton.h"
#include "PneumoraButtonGroup.h"
#include "UIEvent.h"

namespace pneumora {

namespace {

// Searches once and keeps the result weakly: if the item is destroyed the pointer turns null and
// the next call searches again. A miss isn't remembered, so a part added later is still found. The
// item must match both the name and the type T.
template <typename T> T* cached(QPointer<T>& cache, QQuickItem* root, const char* name) {
    if (cache.isNull()) {
        cache = platform::findFirst<T>(root, QString::fromLatin1(name));
    }
    return cache.data();
}

} // namespace

SideMenuPanel::SideMenuPanel(QQuickItem* parent)
    : SafeAreaPanel(parent) {
    m_FirstGeometry =
        connect(this, &platform::UIElement::geometryChanged, this, [this] { OnFirstGeometryChange(); });
}

QStringList SideMenuPanel::attributeOrder() const {
    return SafeAreaPanel::attributeOrder() + QStringList{QStringLiteral("closed-on-start")};
}

void SideMenuPanel::OnFirstGeometryChange() {
    // Runs once only; later size changes must not close a menu the user has opened.
    disconnect(m_FirstGeometry);
    setPickable(false);
    _menuContainer = platform::findFirst<platform::UIElement>(this, QStringLiteral("MenuContainer"));
    if (closedOnStart) {
        CloseMenu(true);
    }
}

void SideMenuPanel::OpenMenu(bool instantAnimation) {
    SetMenuState(true, instantAnimation);
}

void SideMenuPanel::CloseMenu(bool instantAnimation) {
    SetMenuState(false, instantAnimation);
}

void SideMenuPanel::ToggleMenu(bool instantAnimation) {
    if (_menuState == MenuState::Close) {
        OpenMenu(instantAnimation);
    } else {
        CloseMenu(instantAnimation);
    }
}

void SideMenuPanel::SetMenuState(bool open, bool instantAnimation) {
    if (_menuContainer.isNull()) {
        return;
    }
    // The transition class is settled before the closed class changes below, since it decides
    // whether that change is animated.
    if (instantAnimation) {
        _menuContainer->removeClass(menuTransitionUssClassName);
    } else {
        _menuContainer->addClass(menuTransitionUssClassName);
        // Drops the handler of an animation still running, so quick toggling leaves one handler,
        // not one per toggle.
        disconnect(m_TransitionEnd);
        m_TransitionEnd =
            connect(this, &platform::UIElement::transitionEnded, this, [this](platform::UIEvent*) {
                disconnect(m_TransitionEnd);
                if (!_menuContainer.isNull()) {
                    _menuContainer->removeClass(menuTransitionUssClassName);
                }
            });
    }
    _menuContainer->enableClass(menuClosedUssClassName, !open);
    _menuState = open ? MenuState::Open : MenuState::Close;
    // The buttons disappear as soon as closing starts, not when the animation ends, and hidden
    // items take no taps.
    if (QQuickItem* buttons = buttonsContainer()) {
        buttons->setVisible(open);
    }
    Q_EMIT menuStateChanged();
}

// The countdown is switched first, so it follows the state even when the button or its icon is
// missing.
void SideMenuPanel::ToggleAlarmSilence(bool silence) {
    if (platform::UIElement* countdown = alarmCountdownContainer()) {
        countdown->setDisplay(silence ? Display::Flex : Display::None);
    }
    PneumoraButton* button = buttonAlarmSilence();
    if (button == nullptr) {
        return;
    }
    auto* icon = qobject_cast<platform::UIElement*>(
        platform::findFirst(button, platform::ElementQuery{{}, {}, QStringLiteral("icon")}));
    if (icon != nullptr) {
        icon->enableClass(iconSilenceUssClassName, silence);
    }
}

QQuickItem* SideMenuPanel::extensionContainer() {
    return cached(m_ExtensionContainer, this, "ExtensionContainer");
}
QQuickItem* SideMenuPanel::buttonsContainer() {
    return cached(m_ButtonsContainer, this, "ButtonsContainer");
}
PneumoraMenuButton* SideMenuPanel::exitAppButton() {
    return cached(m_ExitAppButton, this, "ButtonExitApp");
}
platform::UIElement* SideMenuPanel::controlButtonsContainer() {
    return cached(m_ControlButtonsContainer, this, "ControlButtonsContainer");
}
PneumoraButtonGroup* SideMenuPanel::topControlButtonsGroup() {
    return cached(m_TopControlButtonsGroup, this, "TopControlButtonsGroup");
}
PneumoraButtonGroup* SideMenuPanel::bottomControlButtonsGroup() {
    return cached(m_BottomControlButtonsGroup, this, "BottomControlButtonsGroup");
}
platform::UIElement* SideMenuPanel::alarmCountdownContainer() {
    return cached(m_AlarmCountdownContainer, this, "AlarmCountdownContainer");
}
PneumoraButton* SideMenuPanel::buttonAlarmSilence() {
    return cached(m_ButtonAlarmSilence, this, "ButtonAlarmSilence");
}
QQuickItem* SideMenuPanel::alarmSilenceLabel() {
    return cached(m_AlarmSilenceLabel, this, "AlarmSilenceLabel");
}

} // namespace pneumora
