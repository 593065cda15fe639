#pragma once

#include "SafeAreaPanel.h"

#include <QMetaObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class PneumoraButton;
class PneumoraButtonGroup;
class PneumoraMenuButton;

// The simulator's side menu: a column of menu buttons, an optional extension area, the simulation
// controls (stop and pause above, the speeds below) and the alarm-silence button with its countdown. The
// menu opens and closes by the class "menu-closed" on its container, animated while "menu-transition"
// is on. The panel itself lets the pointer through; only its parts take taps.
class SideMenuPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(SideMenuPanelElement)
    Q_PROPERTY(bool closedOnStart MEMBER closedOnStart NOTIFY closedOnStartChanged)
    Q_PROPERTY(bool menuOpen READ IsMenuOpen NOTIFY menuStateChanged)

public:
    enum class MenuState { Open = 0, Close = 1 };

    static inline const QString menuTransitionUssClassName = QStringLiteral("menu-transition");
    static inline const QString menuClosedUssClassName = QStringLiteral("menu-closed");
    static inline const QString iconSilenceUssClassName = QStringLiteral("icon-silence");

    explicit SideMenuPanel(QQuickItem* parent = nullptr);

    bool closedOnStart = true;

    void OpenMenu(bool instantAnimation);
    void CloseMenu(bool instantAnimation);
    void ToggleMenu(bool instantAnimation);
    void ToggleAlarmSilence(bool silence);
    MenuState State() const { return _menuState; }
    bool IsMenuOpen() const { return _menuState == MenuState::Open; }

    // The two containers lay their children out (a column), so they are plain items.
    QQuickItem* extensionContainer();
    QQuickItem* buttonsContainer();
    PneumoraMenuButton* exitAppButton();
    platform::UIElement* controlButtonsContainer();
    PneumoraButtonGroup* topControlButtonsGroup();
    PneumoraButtonGroup* bottomControlButtonsGroup();
    platform::UIElement* alarmCountdownContainer();
    PneumoraButton* buttonAlarmSilence();
    QQuickItem* alarmSilenceLabel();

Q_SIGNALS:
    void closedOnStartChanged();
    void menuStateChanged();

protected:
    QStringList attributeOrder() const override;

private:
    void OnFirstGeometryChange();
    void SetMenuState(bool open, bool instantAnimation);

    QPointer<platform::UIElement> _menuContainer;
    MenuState _menuState = MenuState::Open;
    QMetaObject::Connection m_FirstGeometry;
    QMetaObject::Connection m_TransitionEnd;
    QPointer<QQuickItem> m_ExtensionContainer;
    QPointer<QQuickItem> m_ButtonsContainer;
    QPointer<PneumoraMenuButton> m_ExitAppButton;
    QPointer<platform::UIElement> m_ControlButtonsContainer;
    QPointer<PneumoraButtonGroup> m_TopControlButtonsGroup;
    QPointer<PneumoraButtonGroup> m_BottomControlButtonsGroup;
    QPointer<platform::UIElement> m_AlarmCountdownContainer;
    QPointer<PneumoraButton> m_ButtonAlarmSilence;
    QPointer<QQuickItem> m_AlarmSilenceLabel;
};

} // namespace pneumora
