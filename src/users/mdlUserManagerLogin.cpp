// The login and account side of the user manager: consent, login with the remembered credentials, log-off,
// the account pages and the account-deletion mail.
#include "CredentialStore.h"
#include "ILoginPanelView.h"
#include "Injector.h"
#include "MainStore.h"
#include "PopupEventMessage.h"
#include "PopupRequest.h"
#include "Scene.h" // SceneManager.h needs Scene complete
#include "SceneManager.h"
#include "SystemBrowser.h"
#include "WebLog.h"
#include "WebServicesSettings.h"
#include "mdlLoginService.h"
#include "mdlServiceLocator.h"
#include "mdlSettingsStoreManager.h"
#include "mdlUserManager.h"
#include "mdlUserSettings.h"

#include <QHostAddress>
#include <QNetworkInformation>
#include <QUrlQuery>

namespace pneumora {

namespace {

// Every character that may not stand in a URI is percent-encoded, reserved ones too, so that "&" or "#"
// in a user name cannot add mail fields or cut the body.
QString escapeMailField(const QString& text) {
    // The encoded bytes are plain ASCII, so the Latin-1 conversion loses nothing; "a&b" becomes
    // "a%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

mdlUserManager::mdlUserManager(QObject* parent)
    : platform::Component(parent) {}

// Defined here because the header only declares PopupRequest, and the unique_ptr needs the
// complete type to delete it.
mdlUserManager::~mdlUserManager() = default;

void mdlUserManager::LoadScene() {
    Q_EMIT loadSceneRequested();
}

// Finds the panels and the login service, subscribes the handlers and, the first time only,
// restores the stored state. onDisabled takes the subscriptions and panel callbacks back, so an
// entry added here needs its counterpart there.
void mdlUserManager::onEnabled() {
    // The panels of the loaded scenes, where the scene did not name them.
    if (m_Scenes != nullptr && !m_LoginPanelObject) {
        m_LoginPanel = m_Scenes->find<ILoginPanelView>();
        // The view interface pointer cannot tell when its panel is deleted, so the QObject behind
        // it is tracked in a QPointer. A view that is not a QObject gives null here and is dropped
        // below as if absent.
        m_LoginPanelObject = dynamic_cast<QObject*>(m_LoginPanel);
    }
    if (m_Scenes != nullptr && !m_PreferencesPanelObject) {
        m_PreferencesPanel = m_Scenes->find<IPreferencesAccountView>();
        m_PreferencesPanelObject = dynamic_cast<QObject*>(m_PreferencesPanel);
    }
    // A panel that was deleted while the component was disabled must not be reached through the
    // old raw pointer.
    if (!m_LoginPanelObject) {
        m_LoginPanel = nullptr;
    }
    if (!m_PreferencesPanelObject) {
        m_PreferencesPanel = nullptr;
    }
    // Fetched once; the shared pointer keeps the service through later disabling and enabling.
    if (m_LoginService == nullptr && mdlServiceLocator::Instance() != nullptr) {
        m_LoginService = mdlServiceLocator::Instance()->GetService<mdlLoginService>();
    }
    if (m_LoginService) {
        m_LoginService->OnLoginFailed.subscribe(this, &mdlUserManager::OnLoginFailed);
        m_LoginService->OnLoginSuccess.subscribe(this, &mdlUserManager::OnLoginSuccess);
    }
    if (m_UIEvents != nullptr) {
        m_UIEvents->Subscribe(UIEventType::CLICK_CREATE_ACCOUNT_BUTTON, this,
                              &mdlUserManager::OnClickCreateAccount);
        m_UIEvents->Subscribe(UIEventType::CLICK_DELETE_ACCOUNT_BUTTON, this,
                              &mdlUserManager::OnClickDeleteAccount);
        m_UIEvents->Subscribe(UIEventType::CLICK_PRIVACY_POLICY_BUTTON, this,
                              &mdlUserManager::OnClickViewPrivacyPolicy);
        m_UIEvents->Subscribe(UIEventType::CLICK_EULA_BUTTON, this, &mdlUserManager::OnClickViewEula);
        m_UIEvents->Subscribe(UIEventType::CLICK_LOGIN_BUTTON, this, &mdlUserManager::OnClickLogin);
        m_UIEvents->Subscribe(UIEventType::CLICK_LOGOFF_BUTTON, this, &mdlUserManager::OnClickLogoff);
        m_UIEvents->Subscribe(UIEventType::CLICK_OPTOUT_BUTTON, this, &mdlUserManager::OnClickOptInOut);
    }
    if (m_LoginPanel != nullptr) {
        // The callbacks capture this and are meant for the enabled time only; onDisabled replaces
        // them with empty functions.
        m_LoginPanel->OnRememberMeValueChanged = [this](bool value) { OnRememberMeValueChange(value); };
        m_LoginPanel->OnPrivacyPolicyValueChanged = [this](bool value) { OnPrivacyAgreementChange(value); };
        m_LoginPanel->OnEulaValueChanged = [this](bool value) { OnEulaValueChange(value); };
    }
    // onDisabled leaves this connection in place. Qt::UniqueConnection keeps the next enabling
    // from adding a second one, which would call the slot twice for each change.
    if (m_Password && m_LoginPanel != nullptr) {
        // The credential store answers in its own time; the panel follows.
        connect(m_Password, &RememberedPassword::availableChanged, this,
                &mdlUserManager::OnRememberAvailableChanged, Qt::UniqueConnection);
    }
    // Once per component: a second run would overwrite what the user has typed or ticked with the
    // stored values.
    if (!m_StartedUp) {
        m_StartedUp = true;
        StartUp();
    }
}

void mdlUserManager::onDisabled() {
    if (m_LoginService) {
        m_LoginService->OnLoginFailed.unsubscribe(this, &mdlUserManager::OnLoginFailed);
        m_LoginService->OnLoginSuccess.unsubscribe(this, &mdlUserManager::OnLoginSuccess);
    }
    if (m_UIEvents != nullptr) {
        m_UIEvents->Unsubscribe(UIEventType::CLICK_CREATE_ACCOUNT_BUTTON, this,
                                &mdlUserManager::OnClickCreateAccount);
        m_UIEvents->Unsubscribe(UIEventType::CLICK_DELETE_ACCOUNT_BUTTON, this,
                                &mdlUserManager::OnClickDeleteAccount);
        m_UIEvents->Unsubscribe(UIEventType::CLICK_PRIVACY_POLICY_BUTTON, this,
                                &mdlUserManager::OnClickViewPrivacyPolicy);
        m_UIEvents->Unsubscribe(UIEventType::CLICK_EULA_BUTTON, this, &mdlUserManager::OnClickViewEula);
        m_UIEvents->Unsubscribe(UIEventType::CLICK_LOGIN_BUTTON, this, &mdlUserManager::OnClickLogin);
        m_UIEvents->Unsubscribe(UIEventType::CLICK_LOGOFF_BUTTON, this, &mdlUserManager::OnClickLogoff);
        m_UIEvents->Unsubscribe(UIEventType::CLICK_OPTOUT_BUTTON, this, &mdlUserManager::OnClickOptInOut);
    }
    // The panel may have been deleted since onEnabled, so the QPointer is asked before the raw
    // pointer is used.
    if (m_LoginPanel != nullptr && m_LoginPanelObject) {
        m_LoginPanel->OnRememberMeValueChanged = {};
        m_LoginPanel->OnPrivacyPolicyValueChanged = {};
        m_LoginPanel->OnEulaValueChanged = {};
    }
    // A popup answer that comes after the component went is no longer heard.
    if (m_Popup) {
        m_Popup->Cancel();
    }
}

// Can be called while the component is disabled, since its connection outlasts onDisabled; hence
// the fresh check of panel and credential store on each call.
void mdlUserManager::OnRememberAvailableChanged() {
    if (m_LoginPanel != nullptr && m_LoginPanelObject && m_Password) {
        m_LoginPanel->SetRememberAvailable(m_Password->Available());
    }
}

void mdlUserManager::StartUp() {
    // A missing key leaves the static value alone, so a state set earlier in the run survives the
    // start of another user manager.
    if (mdlSettingsStoreManager::HasKey(mdlUserSettingType::UserLoggedIn)) {
        UserLoggedIn = mdlUserSettings::GetUserSettingInt(mdlUserSettingType::UserLoggedIn, 0) == 1;
    }
    if (mdlSettingsStoreManager::HasKey(mdlUserSettingType::UserAccessLevel)) {
        UserAccessLevel = static_cast<mdlUserAccessLevel>(
            mdlUserSettings::GetUserSettingInt(mdlUserSettingType::UserAccessLevel, 0));
    }
    if (m_LoginPanel != nullptr) {
        // Exactly 1 ticks a toggle, so a setting that was never stored leaves it off, and consent
        // has to be given explicitly.
        m_LoginPanel->SetRememberMeValue(
            mdlUserSettings::GetUserSettingInt(mdlUserSettingType::RememberMe, 0) == 1);
        m_LoginPanel->SetPrivacyPolicyValue(
            mdlUserSettings::GetUserSettingInt(mdlUserSettingType::PolicyAgreement, 0) == 1);
        m_LoginPanel->SetEulaValue(mdlUserSettings::GetUserSettingInt(mdlUserSettingType::EulaAgreement, 0) ==
                                   1);
        // Comes after both consent values are set, because it reads them back from the panel.
        UpdateLoginButtonState();
        if (m_Password) {
            m_LoginPanel->SetRememberAvailable(m_Password->Available());
        }
        // With remember-me off the text fields are left untouched. Without a credential store the
        // name is still filled in, with an empty password.
        if (m_LoginPanel->GetRememberMeValue()) {
            m_LoginPanel->SetEmailTextFieldValue(mdlUserSettings::GetUserName());
            m_LoginPanel->SetPasswordTextFieldValue(m_Password ? m_Password->Value() : QString());
        }
    }
    if (m_PreferencesPanel != nullptr) {
        m_PreferencesPanel->DisableLoginElements();
        RefreshOptOutSwitch();
    }
}

void mdlUserManager::UpdateLoginButtonState() {
    if (m_LoginPanel != nullptr) {
        // Both consents are needed: privacy policy agreed and licence not gives false.
        m_LoginPanel->SetLoginButtonState(m_LoginPanel->GetPrivacyPolicyValue() &&
                                          m_LoginPanel->GetEulaValue());
    }
}

void mdlUserManager::OnRememberMeValueChange(bool value) {
    mdlUserSettings::SetUserSettingInt(value ? 1 : 0, mdlUserSettingType::RememberMe);
}

void mdlUserManager::OnPrivacyAgreementChange(bool value) {
    // Stored at each change, not at login, so the choice is kept even if the user never logs in.
    mdlUserSettings::SetUserSettingInt(value ? 1 : 0, mdlUserSettingType::PolicyAgreement);
    UpdateLoginButtonState();
    // Any change of the toggle ends the alert that OnClickLogin may have raised, also when it is
    // switched off; the next login click raises it again if consent is missing.
    m_LoginPanel->SetPrivacyPolicyToggleAlertState(false);
}

void mdlUserManager::OnEulaValueChange(bool value) {
    mdlUserSettings::SetUserSettingInt(value ? 1 : 0, mdlUserSettingType::EulaAgreement);
    UpdateLoginButtonState();
    m_LoginPanel->SetEulaToggleAlertState(false);
}

bool mdlUserManager::IsOnline() const {
    // A portal on this machine is reachable whatever the network says; unknown reachability counts as online.
    const QUrl portal = m_WebSettings != nullptr ? m_WebSettings->UserInfoUrl() : QUrl();
    if (QHostAddress(portal.host()).isLoopback() || portal.host() == QLatin1String("localhost")) {
        return true;
    }
    // The instance is null until a network backend is loaded. Only a reported Disconnected blocks
    // the login; a merely local network still lets the attempt go ahead.
    const auto* information = QNetworkInformation::instance();
    return information == nullptr ||
           information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

// Checks consent, then the network, and only then touches the credentials, so an attempt stopped
// by an early return leaves the remembered name and password as they were.
void mdlUserManager::OnClickLogin() {
    if (m_LoginPanel == nullptr || m_LoginRunning) {
        return; // one attempt at a time
    }
    // Both consents are read before either is judged, so one click marks both toggles when both
    // are missing.
    const bool privacy = m_LoginPanel->GetPrivacyPolicyValue();
    const bool eula = m_LoginPanel->GetEulaValue();
    if (!privacy) {
        m_LoginPanel->SetPrivacyPolicyToggleAlertState(true);
    }
    if (!eula) {
        m_LoginPanel->SetEulaToggleAlertState(true);
    }
    if (!privacy || !eula) {
        return;
    }
    m_LoginPanel->SetPrivacyPolicyToggleAlertState(false);
    m_LoginPanel->SetEulaToggleAlertState(false);
    if (!IsOnline()) {
        OpenPopup(PopupType::LOGIN_OFFLINE);
        return;
    }
    // Copied before the fields are refilled below from what is remembered. With remember-me off
    // the stored name is emptied first, yet the login must still get what the user typed.
    const QString email = m_LoginPanel->GetEmailTextFieldValue();
    const QString password = m_LoginPanel->GetPasswordTextFieldValue();
    if (m_LoginPanel->GetRememberMeValue()) {
        mdlUserSettings::SetUserSettingString(email, mdlUserSettingType::Username);
        if (m_Password) {
            m_Password->Remember(password);
        }
    } else {
        // Switching remember-me off also removes what an earlier login left behind, instead of
        // merely storing nothing new.
        mdlUserSettings::SetUserSettingString({}, mdlUserSettingType::Username);
        if (m_Password) {
            m_Password->Forget();
        }
    }
    m_LoginPanel->SetEmailTextFieldValue(mdlUserSettings::GetUserName());
    m_LoginPanel->SetPasswordTextFieldValue(m_Password ? m_Password->Value() : QString());
    startRoutine(Login(email, password));
}

// The parameters are taken by value because the coroutine can outlive OnClickLogin; references to
// that method's local strings would dangle after the first suspension.
platform::Routine mdlUserManager::Login(QString email, QString password) {
    // Ends before the running flag is raised, so a missing service does not block later clicks.
    if (!m_LoginService) {
        co_return;
    }
    // Raised before the wait, so that OnClickLogin turns away further clicks while the attempt is
    // suspended.
    m_LoginRunning = true;
    m_LoginService->URLAuth = m_WebSettings != nullptr ? m_WebSettings->UserInfoUrl() : QUrl();
    m_LoginService->Login = email;
    m_LoginService->Password = password;
    // A named routine: awaiting the temporary is left alone.
    platform::Routine attempt = m_LoginService->Authenticate();
    co_await attempt;
    // The service holds the password no longer than the attempt takes, whether it succeeded or
    // not.
    m_LoginService->Password.clear();
    // The success and failure handlers lower the flag as well; this covers an attempt that ends
    // without raising either event.
    m_LoginRunning = false;
}

void mdlUserManager::OnLoginSuccess() {
    m_LoginRunning = false;
    UserLoggedIn = true;
    mdlUserSettings::SetUserSettingInt(1, mdlUserSettingType::UserLoggedIn);
    // The service is present here, since this handler is subscribed to its event alone.
    UserAccessLevel = m_LoginService->UserAccessLevel;
    if (m_PreferencesPanel != nullptr) {
        m_PreferencesPanel->DisableLoginElements();
        RefreshOptOutSwitch();
    }
    // Emitted last: a directly connected slot runs at once and finds the login state already
    // updated and stored.
    Q_EMIT loadSceneRequested();
}

void mdlUserManager::OnLoginFailed() {
    m_LoginRunning = false;
    // A failed attempt drops the remembered name and password even with remember-me on; the toggle
    // itself keeps its value.
    mdlUserSettings::SetUserSettingString({}, mdlUserSettingType::Username);
    if (m_Password) {
        m_Password->Forget();
    }
    if (m_LoginPanel != nullptr) {
        m_LoginPanel->SetEmailTextFieldValue({});
        m_LoginPanel->SetPasswordTextFieldValue({});
    }
    if (m_PreferencesPanel != nullptr) {
        m_PreferencesPanel->DisableLoginElements();
        RefreshOptOutSwitch();
    }
    // Stands for m_Popup too, which is created together with the bus.
    if (m_UIEvents == nullptr) {
        return;
    }
    // One answer: OK or a close confirms; Cancel offers the password-reset page.
    m_Popup->Open(PopupType::LOGIN_FAILED, [this](PopupRequest::Answer answer) {
        if (answer == PopupRequest::Answer::Cancel && m_WebSettings != nullptr) {
            SystemBrowser::Open(m_WebSettings->ResetPasswordUrl);
        }
    });
}

void mdlUserManager::OnClickLogoff() {
    // Without a login there is nothing to undo, so a repeated click changes nothing.
    if (!UserLoggedIn) {
        return;
    }
    // Whether the cleared setting is absent or reads 0, the next start comes up logged off. The
    // remembered name and password are not touched, so the login panel can offer them again.
    mdlUserSettings::ClearUserSetting(mdlUserSettingType::UserLoggedIn);
    UserLoggedIn = false;
    UserAccessLevel = mdlUserAccessLevel::NONE;
    if (m_PreferencesPanel != nullptr) {
        m_PreferencesPanel->DisableLoginElements();
        RefreshOptOutSwitch();
    }
}

void mdlUserManager::OpenPopup(PopupType type) {
    // For popups whose answer is not needed; one with an answer goes through m_Popup, as in
    // OnLoginFailed.
    if (m_UIEvents != nullptr) {
        const auto message = PopupEventMessage::GetPooled(type);
        m_UIEvents->Publish(UIEventType::OPEN_POPUP_PANEL, message);
    }
}

void mdlUserManager::OnClickCreateAccount() {
    if (m_WebSettings != nullptr) {
        SystemBrowser::Open(m_WebSettings->RegisterUserUrl);
    }
}

void mdlUserManager::OnClickViewPrivacyPolicy() {
    if (m_WebSettings == nullptr) {
        return;
    }
    // The state store is told before the browser opens; without a store the page opens all the
    // same.
    if (m_Store != nullptr) {
        m_Store->Dispatch(StateActionType::ExternalWeblinkTriggered,
                          m_WebSettings->PrivacyPolicyUrl.toString());
    }
    SystemBrowser::Open(m_WebSettings->PrivacyPolicyUrl);
}

void mdlUserManager::OnClickViewEula() {
    if (m_WebSettings == nullptr) {
        return;
    }
    if (m_Store != nullptr) {
        m_Store->Dispatch(StateActionType::ExternalWeblinkTriggered, m_WebSettings->EulaUrl.toString());
    }
    SystemBrowser::Open(m_WebSettings->EulaUrl);
}

// Only subject and body are escaped; mailAddress goes in as given and must already be valid in a
// URI.
QUrl mdlUserManager::AccountDeletionMail(const QString& mailAddress, const QString& userName) {
    const QString body =
        QStringLiteral("I am requesting the permanent deletion of my account and all associated "
                       "data from your system.\n\nAccount email: ") +
        userName;
    // The spaces of the subject become %20 and the blank line in the body %0A%0A. StrictMode makes
    // QUrl take the text as built, without the repairs of its tolerant default.
    return QUrl(QStringLiteral("mailto:") + mailAddress + QStringLiteral("?subject=") +
                    escapeMailField(QStringLiteral("Account Deletion Request")) + QStringLiteral("&body=") +
                    escapeMailField(body),
                QUrl::StrictMode);
}

void mdlUserManager::OnClickDeleteAccount() {
    if (!UserLoggedIn) {
        qCCritical(webLog) << "User not logged in.";
        return;
    }
    // Opens a prepared mail and nothing more: the user stays logged in and the stored settings are
    // unchanged.
    if (m_WebSettings != nullptr) {
        SystemBrowser::Open(
            AccountDeletionMail(m_WebSettings->PrivacyMailAddress, mdlUserSettings::GetUserName()));
    }
}

} // namespace pneumora
