#pragma once

#include <QString>
#include <functional>

namespace pneumora {

// What the user manager reads and sets on the login panel; the panel's manager implements it and the user
// manager finds it in the loaded scenes. The three callbacks are set by the user manager and may be empty.
class ILoginPanelView {
public:
    virtual ~ILoginPanelView() = default;
    virtual QString GetEmailTextFieldValue() const = 0;
    virtual void SetEmailTextFieldValue(const QString& value) = 0;
    virtual QString GetPasswordTextFieldValue() const = 0;
    virtual void SetPasswordTextFieldValue(const QString& value) = 0;
    virtual bool GetRememberMeValue() const = 0;
    virtual void SetRememberMeValue(bool value) = 0;
    virtual bool GetPrivacyPolicyValue() const = 0;
    virtual void SetPrivacyPolicyValue(bool value) = 0;
    virtual bool GetEulaValue() const = 0;
    virtual void SetEulaValue(bool value) = 0;
    virtual void SetPrivacyPolicyToggleAlertState(bool alert) = 0;
    virtual void SetEulaToggleAlertState(bool alert) = 0;
    virtual void SetLoginButtonState(bool enabled) = 0;
    // Whether a password can be remembered on this machine; the panel says so when it cannot.
    virtual void SetRememberAvailable(bool available) = 0;

    std::function<void(bool)> OnRememberMeValueChanged;
    std::function<void(bool)> OnPrivacyPolicyValueChanged;
    std::function<void(bool)> OnEulaValueChanged;
};

// What the user manager sets on the preferences panel's user-profile tab.
class IPreferencesAccountView {
public:
    virtual ~IPreferencesAccountView() = default;
    virtual void DisableLoginElements() = 0;
    virtual void SetOptOutButtonState(bool optOutEnabled) = 0;
    virtual void SetInstallationIDLabelText(const QString& installationID) = 0;
};

} // namespace pneumora
