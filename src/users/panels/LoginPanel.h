#pragma once

#include "ILoginPanelView.h"
#include "PanelManagerBase.h"
#include "SafeAreaPanel.h"

#include <QHash>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace platform {
class ToggleWidget;
}

namespace pneumora {

class PneumoraButton;
class PneumoraTextField;

// The login panel: e-mail and password of the portal account, the licence and privacy agreements, remember
// me and the login button. A check box still to tick carries the class "toggle-alert".
class LoginPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(LoginPanelElement)

public:
    static inline const QString toggleAlertUssClassName = QStringLiteral("toggle-alert");

    using SafeAreaPanel::SafeAreaPanel;

    PneumoraTextField* emailTextField();
    PneumoraTextField* passwordTextField();
    platform::ToggleWidget* rememberMeToggle();
    platform::ToggleWidget* privacyToggle();
    platform::ToggleWidget* eulaToggle();
    PneumoraButton* loginButton();
    // The note that a password cannot be remembered on this machine.
    QQuickItem* rememberNote();

private:
    QQuickItem* child(const char* name);
    QHash<QString, QPointer<QQuickItem>> _children;
};

// Shows and hides the login panel (OPEN_LOGIN_PANEL, CLOSE_LOGIN_PANEL), forwards the three check-box
// changes to the user manager and offers its getters and setters; every decision is the user manager's.
class LoginPanelManager : public SafeAreaPanelManager<LoginPanel>, public ILoginPanelView {
    Q_OBJECT
    QML_NAMED_ELEMENT(LoginPanelManager)

public:
    using SafeAreaPanelManager<LoginPanel>::SafeAreaPanelManager;

    QString GetEmailTextFieldValue() const override;
    void SetEmailTextFieldValue(const QString& value) override;
    QString GetPasswordTextFieldValue() const override;
    void SetPasswordTextFieldValue(const QString& value) override;
    bool GetRememberMeValue() const override;
    void SetRememberMeValue(bool value) override;
    bool GetPrivacyPolicyValue() const override;
    void SetPrivacyPolicyValue(bool value) override;
    bool GetEulaValue() const override;
    void SetEulaValue(bool value) override;
    void SetPrivacyPolicyToggleAlertState(bool alert) override;
    void SetEulaToggleAlertState(bool alert) override;
    void SetLoginButtonState(bool enabled) override;
    void SetRememberAvailable(bool available) override;

    Q_INVOKABLE void ShowPanel() override;

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    LoginPanel* panel() const { return const_cast<LoginPanelManager*>(this)->Panel(); }
    void OnHidePanel() { HidePanel(); }
    void OnShowPanel() { ShowPanel(); }

    EventManager<UIEventType>* _uiEvents = nullptr;
    std::vector<std::pair<QPointer<platform::ToggleWidget>, quint64>> _toggleSubscriptions;
};

} // namespace pneumora
