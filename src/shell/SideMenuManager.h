#pragma once

#include "AddressableLoadingEventType.h"
#include "EventManager.h"
#include "HardwareInputEventType.h"
#include "PanelManagerBase.h"
#include "PneumoraButton.h"
#include "PopupRequest.h"
#include "SideMenuPanel.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace platform {
class NavigationChannel;
class SceneManager;
} // namespace platform

namespace pneumora {

class AlarmSilenceCountdownEventMessage;

// One menu button to create: its element name (which its button action finds), its text (a
// translation key; "\n" breaks the line), its look and whether it is left out on phones and tablets.
class SideMenuButton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MenuButton)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(pneumora::PneumoraButton::VisualState visualState MEMBER visualState)
    Q_PROPERTY(bool hideOnMobile MEMBER hideOnMobile)

public:
    using QObject::QObject;

    QString name;
    QString text;
    PneumoraButton::VisualState visualState = PneumoraButton::VisualState::Enabled;
    bool hideOnMobile = false;
};

// Runs the side menu: creates its buttons, opens and closes it, turns the simulation controls into
// speeds of the time-scale control (pause, 1x, 2x, 4x; a double click on 2x or 4x switches it to 8x or
// 16x and back), asks before leaving the simulator for the showroom, sends standby, and mirrors the
// alarm silence. The time-scale control is any object with SetTimeScale(int) and OnPauseButtonClick();
// without one the controls still change their selection.
class SideMenuManager : public SafeAreaPanelManager<SideMenuPanel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SideMenuManager)
    Q_PROPERTY(bool showMenuOnStart MEMBER ShowMenuOnStart)
    Q_PROPERTY(bool menuClosedOnStart MEMBER MenuClosedOnStart)
    Q_PROPERTY(bool showTimeControlButtons MEMBER ShowTimeControlButtons)
    Q_PROPERTY(bool showExitApp MEMBER ShowExitApp)
    Q_PROPERTY(bool showAlarmSilence MEMBER ShowAlarmSilence)
    Q_PROPERTY(QQmlComponent* menuExtensionTemplate MEMBER MenuExtensionTemplate)
    Q_PROPERTY(QQmlListProperty<pneumora::SideMenuButton> menuButtons READ menuButtonList)
    Q_PROPERTY(QStringList topControlButtonNames MEMBER TopControlButtonNames)
    Q_PROPERTY(QStringList bottomControlButtonNames MEMBER BottomControlButtonNames)
    Q_PROPERTY(QObject* timeScaleManager MEMBER TimeScaleManager)

public:
    using SafeAreaPanelManager<SideMenuPanel>::SafeAreaPanelManager;
    ~SideMenuManager() override;

    bool ShowMenuOnStart = true;
    bool MenuClosedOnStart = true;
    bool ShowTimeControlButtons = false;
    bool ShowExitApp = false;
    bool ShowAlarmSilence = false;
    QPointer<QQmlComponent> MenuExtensionTemplate;
    QList<QPointer<SideMenuButton>> MenuButtons;
    QStringList TopControlButtonNames;
    QStringList BottomControlButtonNames;
    QPointer<QObject> TimeScaleManager;

    bool AlarmIsMute() const { return _alarmIsMute; }

    void OpenMenu();
    void CloseMenu();
    void ToggleMenu();
    void ConfirmQuitSimulation();
    void ExitApp();
    void StopSimulation();
    void PauseSimulation();
    void SetSimulationTimeScale1x();
    void SetSimulationTimeScale2x();
    void SetSimulationTimeScale4x();
    void ToggleAlarmSilence();
    void HardwareToggleAlarmSilence();
    void SetAlarmSilenceCountdownText(AlarmSilenceCountdownEventMessage& message);
    void ResetAlarmSilence();
    void Button2xDoubleClicked();
    void Button4xDoubleClicked();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void ShowAnimated() { PanelManager::ShowPanel(false); }
    void CreateExtension();
    void CreateMenuButtons();
    void NameControlButtons();
    void ShowParts();
    void Subscribe(bool on);
    void ListenToDoubleClicks(bool on);
    void ToggleDebugMultiplier(bool& flag, int buttonIndex, int normalScale, int debugScale);
    void SetTimeScale(int timeScale);
    int TopValue();
    int BottomValue();
    void SetGroups(int top, int bottom);
    QQmlListProperty<SideMenuButton> menuButtonList();

    bool _alarmIsMute = false;
    bool _debugTimeScaleMultiplierFor2xApplied = false;
    bool _debugTimeScaleMultiplierFor4xApplied = false;
    bool m_Created = false;
    EventManager<AddressableLoadingEventType>* _addressableLoadingEventManager = nullptr;
    EventManager<HardwareInputEventType>* _hardwareInputEventManager = nullptr;
    platform::NavigationChannel* m_Navigation = nullptr;
    platform::SceneManager* m_Scenes = nullptr;
    std::unique_ptr<PopupRequest> m_QuitConfirmation;
    QList<QPointer<PneumoraButton>> m_DoubleClickButtons;
};

} // namespace pneumora
