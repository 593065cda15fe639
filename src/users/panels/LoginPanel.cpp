/*
 * Finds the login panel's controls by name and lets the user manager read and set them through
 * ILoginPanelView. LoginPanel looks a control up when it is first asked for and keeps it.
 * LoginPanelManager gets the event manager in inject, which has to run before onEnabled. Enabling
 * subscribes the open and close events and the check boxes, and disabling undoes both. A check-box
 * change runs through the toggle's subscription to the matching callback of the view. Getters and
 * setters accept a missing panel or control.
 */
#include "LoginPanel.h"

#include "ElementQuery.h"
#include "Injector.h"
#include "PneumoraButton.h"
#include "PneumoraTextField.h"
#include "ToggleWidget.h"

namespace pneumora {

// The reference points into the hash, so storing the result fills the cache directly. An entry is
// null when the control was not found or has since been destroyed; in both cases the next call
// searches again.
QQuickItem* LoginPanel::child(const char* name) {
    QPointer<QQuickItem>& cached = _children[QString::fromLatin1(name)];
    if (cached.isNull()) {
        cached = platform::findFirst(this, platform::ElementQuery{QString::fromLatin1(name), {}, {}});
    }
    return cached.data();
}

// The cast gives null for a missing control and also for one of another type, so callers have to
// check the result.
PneumoraTextField* LoginPanel::emailTextField() {
    return qobject_cast<PneumoraTextField*>(child("TextFieldEmail"));
}
PneumoraTextField* LoginPanel::passwordTextField() {
    return qobject_cast<PneumoraTextField*>(child("TextFieldPassword"));
}
platform::ToggleWidget* LoginPanel::rememberMeToggle() {
    return qobject_cast<platform::ToggleWidget*>(child("ToggleRememberMe"));
}
platform::ToggleWidget* LoginPanel::privacyToggle() {
    return qobject_cast<platform::ToggleWidget*>(child("TogglePrivacy"));
}
platform::ToggleWidget* LoginPanel::eulaToggle() {
    return qobject_cast<platform::ToggleWidget*>(child("ToggleEula"));
}
PneumoraButton* LoginPanel::loginButton() {
    return qobject_cast<PneumoraButton*>(child("ButtonLogin"));
}
QQuickItem* LoginPanel::rememberNote() {
    return child("LabelRememberUnavailable");
}

void LoginPanelManager::inject(platform::Injector& injector) {
    SafeAreaPanelManager<LoginPanel>::inject(injector);
    _uiEvents = &injector.get<EventManager<UIEventType>>();
}

void LoginPanelManager::onEnabled() {
    SafeAreaPanelManager<LoginPanel>::onEnabled();
    _uiEvents->Subscribe(UIEventType::OPEN_LOGIN_PANEL, this, &LoginPanelManager::OnShowPanel);
    _uiEvents->Subscribe(UIEventType::CLOSE_LOGIN_PANEL, this, &LoginPanelManager::OnHidePanel);
    LoginPanel* login = panel();
    if (login == nullptr) {
        return;
    }
    // Pairs a toggle with a pointer to the callback member, not with the callback's present value.
    const std::pair<platform::ToggleWidget*, std::function<void(bool)> ILoginPanelView::*> toggles[] = {
        {login->rememberMeToggle(), &ILoginPanelView::OnRememberMeValueChanged},
        {login->privacyToggle(), &ILoginPanelView::OnPrivacyPolicyValueChanged},
        {login->eulaToggle(), &ILoginPanelView::OnEulaValueChanged},
    };
    for (const auto& [toggle, callback] : toggles) {
        if (toggle == nullptr) {
            continue;
        }
        const quint64 id = toggle->onValueChanged.subscribe(
            [this, callback = callback](bool value) {
                // The member is read when the toggle changes, so a listener set after the panel
                // was enabled is still called. An unset one is skipped, because calling an empty
                // std::function throws.
                if (const auto& listener = this->*callback) {
                    listener(value);
                }
            },
            this);
        _toggleSubscriptions.emplace_back(toggle, id);
    }
}

void LoginPanelManager::onDisabled() {
    SafeAreaPanelManager<LoginPanel>::onDisabled();
    _uiEvents->Unsubscribe(UIEventType::OPEN_LOGIN_PANEL, this, &LoginPanelManager::OnShowPanel);
    _uiEvents->Unsubscribe(UIEventType::CLOSE_LOGIN_PANEL, this, &LoginPanelManager::OnHidePanel);
    // A toggle destroyed in the meantime reads as null through its QPointer and is passed over.
    // Clearing the list keeps old ids from being unsubscribed again at the next disable.
    for (auto& [toggle, id] : _toggleSubscriptions) {
        if (toggle) {
            toggle->onValueChanged.unsubscribe(id);
        }
    }
    _toggleSubscriptions.clear();
}

// Alerts left from an earlier attempt are removed whenever the panel is shown. The base call is
// qualified because this override hides the base's overload that takes a bool.
void LoginPanelManager::ShowPanel() {
    PanelManager::ShowPanel(false);
    SetPrivacyPolicyToggleAlertState(false);
    SetEulaToggleAlertState(false);
}

// An empty string can mean an empty field, a missing field or no panel.
QString LoginPanelManager::GetEmailTextFieldValue() const {
    return panel() && panel()->emailTextField() ? panel()->emailTextField()->value() : QString();
}
void LoginPanelManager::SetEmailTextFieldValue(const QString& value) {
    if (panel() && panel()->emailTextField()) {
        panel()->emailTextField()->setValue(value);
    }
}
QString LoginPanelManager::GetPasswordTextFieldValue() const {
    return panel() && panel()->passwordTextField() ? panel()->passwordTextField()->value() : QString();
}
void LoginPanelManager::SetPasswordTextFieldValue(const QString& value) {
    if (panel() && panel()->passwordTextField()) {
        panel()->passwordTextField()->setValue(value);
    }
}
bool LoginPanelManager::GetRememberMeValue() const {
    return panel() && panel()->rememberMeToggle() && panel()->rememberMeToggle()->isOn();
}
// Uses the setter without notification, so a value written from code is not reported back as a
// user's change.
void LoginPanelManager::SetRememberMeValue(bool value) {
    if (panel() && panel()->rememberMeToggle()) {
        panel()->rememberMeToggle()->setIsOnWithoutNotify(value);
    }
}
bool LoginPanelManager::GetPrivacyPolicyValue() const {
    return panel() && panel()->privacyToggle() && panel()->privacyToggle()->isOn();
}
void LoginPanelManager::SetPrivacyPolicyValue(bool value) {
    if (panel() && panel()->privacyToggle()) {
        panel()->privacyToggle()->setIsOnWithoutNotify(value);
    }
}
bool LoginPanelManager::GetEulaValue() const {
    return panel() && panel()->eulaToggle() && panel()->eulaToggle()->isOn();
}
void LoginPanelManager::SetEulaValue(bool value) {
    if (panel() && panel()->eulaToggle()) {
        panel()->eulaToggle()->setIsOnWithoutNotify(value);
    }
}

namespace {

// The check box's own element in the document: the nearest element at or above it, which draws the mark.
void setAlert(QQuickItem* toggle, bool alert) {
    // The walk starts at the toggle itself and stops at the first UIElement, so elements further
    // up keep their classes. With a null toggle the loop does not run.
    for (QQuickItem* item = toggle; item != nullptr; item = item->parentItem()) {
        if (auto* element = qobject_cast<platform::UIElement*>(item)) {
            element->enableClass(LoginPanel::toggleAlertUssClassName, alert);
            return;
        }
    }
}

} // namespace

void LoginPanelManager::SetPrivacyPolicyToggleAlertState(bool alert) {
    setAlert(panel() ? panel()->privacyToggle() : nullptr, alert);
}

void LoginPanelManager::SetEulaToggleAlertState(bool alert) {
    setAlert(panel() ? panel()->eulaToggle() : nullptr, alert);
}

// The active button takes the state Selected, not Enabled as the log-off button of the preferences
// does.
void LoginPanelManager::SetLoginButtonState(bool enabled) {
    if (PneumoraButton* button = panel() ? panel()->loginButton() : nullptr) {
        button->setValue(enabled ? PneumoraButton::VisualState::Selected
                                 : PneumoraButton::VisualState::Disabled);
    }
}

// The note is the reverse of the argument: it shows when remembering is unavailable. The
// remember-me toggle itself is left as it is.
void LoginPanelManager::SetRememberAvailable(bool available) {
    if (QQuickItem* note = panel() ? panel()->rememberNote() : nullptr) {
        note->setVisible(!available);
    }
}

} // namespace pneumora
