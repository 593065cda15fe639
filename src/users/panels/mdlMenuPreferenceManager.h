#pragma once

#include "Component.h"
#include "EventManager.h"
#include "UIEventType.h"
#include "VentilatorEventType.h"
#include "mdlSettingUnits.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace platform {
class SceneManager;
class NavigationChannel;
} // namespace platform

namespace pneumora {

class BugReportObject;
class PreferencesPanelManager;
class mdlSettingsManager;

// The tab the preferences panel shows.
enum class mdlSelectedFeaturesUI {
    VentilatorProfile = 0,
    LocationSetting = 1,
    ReportBug = 2,
    UserProfile = 3
};

// The ventilator-profile side of the preferences panel: fills the tab from the profile when the panel
// opens, stores it on save (announcing a changed timing philosophy or length unit on the ventilator bus),
// shows save or send by the tab, and starts the bug report's attach and send steps (the send a few frames
// after the click, when the panel is closed).
class mdlMenuPreferenceManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(MenuPreferenceManager)
    Q_PROPERTY(
        QObject* preferencesPanelManager READ preferencesPanelManagerObject WRITE setPreferencesPanelManager)
    Q_PROPERTY(QObject* settingsManager READ settingsManagerObject WRITE setSettingsManager)
    Q_PROPERTY(QObject* bugReportObject READ bugReportObjectObject WRITE setBugReportObject)
    Q_PROPERTY(int bugReportFrameDelay MEMBER BugReportFrameDelay)
    Q_PROPERTY(bool disableUserProfileSave MEMBER DisableUserProfileSave)

public:
    using platform::Component::Component;

    int BugReportFrameDelay = 2;
    bool DisableUserProfileSave = false;
    mdlSelectedFeaturesUI SelectedFeature = mdlSelectedFeaturesUI::VentilatorProfile;

    void SetConfirmButton(mdlSelectedFeaturesUI feature);
    void UpdateUserProfileUI();
    void SaveUserProfile();
    bool SendPending() const { return _sendBugReport; }

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onLateUpdate(double seconds) override;

private:
    QObject* preferencesPanelManagerObject() const;
    void setPreferencesPanelManager(QObject* manager);
    QObject* settingsManagerObject() const;
    void setSettingsManager(QObject* manager);
    QObject* bugReportObjectObject() const;
    void setBugReportObject(QObject* report);

    void OnOpenPanel();
    void OnSwitchVentilatorProfileTab();
    void OnSwitchLocationSettingsTab();
    void OnSwitchReportBugTab();
    void OnSwitchUserProfileTab();
    void OnOpenAddFileDialog();
    void OnSave();
    void OnSend();
    void OnCancel();
    void subscribe(bool on);

    QPointer<PreferencesPanelManager> _preferencesPanelManager;
    QPointer<mdlSettingsManager> _settingsManager;
    QPointer<BugReportObject> _bugReportObject;
    EventManager<UIEventType>* _uiEvents = nullptr;
    EventManager<VentilatorEventType>* _ventilatorEvents = nullptr;
    platform::NavigationChannel* _navigation = nullptr;
    platform::SceneManager* _scenes = nullptr;
    bool _sendBugReport = false;
    int _sendBugReportFrameCounter = 0;
    mdlSettingPhilosophy _previousTimingPhilosophyValue = mdlSettingPhilosophy::TIPause;
    mdlSettingLength _previousHeightUnitValue = mdlSettingLength::cm;
};

} // namespace pneumora
