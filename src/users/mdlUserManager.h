#pragma once

#include "Component.h"
#include "EventManager.h"
#include "Feature.h"
#include "PopupType.h"
#include "Routine.h"
#include "UIEventType.h"
#include "mdlUserAccessLevel.h"
#include "mdlVentilatorUserRights.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace platform {
class SceneManager;
}

namespace pneumora {

class ILoginPanelView;
class AnalyticsInfo;
class IPreferencesAccountView;
class MainStore;
class PopupRequest;
class RememberedPassword;
class mdlLoginService;
struct WebServicesSettings;

// Owns the login state of the run: logs a user in through the web login service once the licence and the
// privacy policy are agreed on the login panel, remembers the user name and (in the credential store) the
// password when asked to, logs off, and opens the account pages and the account-deletion mail. It also
// answers which modes the simulated ventilator offers, for which patient, and which tools may be used, from
// the scene's rights asset (given by its content address); the simulator facade of a scene forwards the
// screens' questions to the user manager of that scene. Without an asset it answers as a new asset would.
class mdlUserManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(UserManager)
    Q_PROPERTY(QString ventilatorUserRights READ ventilatorUserRightsAddress WRITE
                   setVentilatorUserRightsAddress NOTIFY ventilatorUserRightsChanged)

public:
    // The scene that a login leads to; the showroom holds and uses it.
    enum class mdlLoginTarget { Simulator = 0, Training = 1 };

    explicit mdlUserManager(QObject* parent = nullptr);
    ~mdlUserManager() override;

    // The login state of the run, kept across scene loads and restarts (through the settings).
    static inline bool UserLoggedIn = false;
    static inline mdlUserAccessLevel UserAccessLevel = mdlUserAccessLevel::Basic;

    // Raises OnLoadScene, loadSceneRequested (for binding to controls).
    Q_INVOKABLE void LoadScene();

    // The login panel's and the account tab's handlers (the UI bus reaches them while enabled).
    void OnClickLogin();
    void OnClickLogoff();
    void OnClickOptInOut();
    void OnClickCreateAccount();
    void OnClickViewPrivacyPolicy();
    void OnClickViewEula();
    void OnClickDeleteAccount();
    // Whether a login is under way: clicks on the login button are ignored meanwhile.
    bool IsLoggingIn() const { return m_LoginRunning; }
    // The account-deletion mail link for a user name.
    static QUrl AccountDeletionMail(const QString& mailAddress, const QString& userName);

    QString ventilatorUserRightsAddress() const { return m_RightsAddress; }
    void setVentilatorUserRightsAddress(const QString& address);

    const mdlVentilatorUserRights& VentilatorUserRights() const { return m_Rights; }
    void SetVentilatorUserRights(mdlVentilatorUserRights rights) { m_Rights = std::move(rights); }

    // The first entry of the mode that is enabled decides; false without one.
    bool IsModeEnabled(VentModeID ventModeId) const;
    // The first entry of the mode, enabled or not, answers for the kind of patient; false without one.
    bool IsModeActive(VentModeID ventModeId, bool patientActive) const;
    bool IsFeatureEnabled(mdlFeature feature) const;
    // Every mode is open to every access level.
    bool HasUserAccessToMode(VentModeID) const { return true; }

Q_SIGNALS:
    void ventilatorUserRightsChanged();
    // OnLoadScene: after a successful login; the showroom binds it to the line-up's scene load (QML names
    // a signal in lower case).
    void loadSceneRequested();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void StartUp();
    void OnRememberAvailableChanged();
    void UpdateLoginButtonState();
    void OnRememberMeValueChange(bool value);
    void OnPrivacyAgreementChange(bool value);
    void OnEulaValueChange(bool value);
    void OnLoginSuccess();
    void OnLoginFailed();
    void OpenPopup(PopupType type);
    // The preferences' opt-out switch and installation id, from the analytics record.
    void RefreshOptOutSwitch();
    bool IsOnline() const;
    platform::Routine Login(QString email, QString password);

    platform::SceneManager* m_Scenes = nullptr;
    EventManager<UIEventType>* m_UIEvents = nullptr;
    MainStore* m_Store = nullptr;
    AnalyticsInfo* m_Analytics = nullptr;
    const WebServicesSettings* m_WebSettings = nullptr;
    std::shared_ptr<mdlLoginService> m_LoginService;
    QPointer<RememberedPassword> m_Password;
    ILoginPanelView* m_LoginPanel = nullptr;
    QPointer<QObject> m_LoginPanelObject;
    IPreferencesAccountView* m_PreferencesPanel = nullptr;
    QPointer<QObject> m_PreferencesPanelObject;
    std::unique_ptr<PopupRequest> m_Popup;
    bool m_StartedUp = false;
    bool m_LoginRunning = false;
    QString m_RightsAddress;
    mdlVentilatorUserRights m_Rights;
};

} // namespace pneumora
