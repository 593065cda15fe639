#pragma once

#include "Event.h"
#include "EventManager.h"
#include "ILoginPanelView.h"
#include "PanelManagerBase.h"
#include "PreferencesPanel.h"
#include "SbtSetting.h"
#include "UIEventType.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <memory>

namespace pneumora {

class DIManager;
class PreferencesPanelManagerPresenter;

// Runs the preferences panel: opens it on the ventilator-profile tab, switches tabs, relays the
// weaning-trial sliders' moving and release to the slider controllers, and offers the get and set
// operations through which the ventilator-profile controller, the bug report and the user manager read
// and write the controls. Save closes the panel and raises saved; cancel raises cancelled (the language,
// graphics and tips presenters revert), and the scene's cancel button also closes it.
class PreferencesPanelManager : public SafeAreaPanelManager<PreferencesPanel>,
                                public IPreferencesAccountView {
    Q_OBJECT
    QML_NAMED_ELEMENT(PreferencesPanelManager)
    Q_PROPERTY(QStringList tabButtonNames MEMBER TabButtonNames)

public:
    explicit PreferencesPanelManager(QObject* parent = nullptr);
    ~PreferencesPanelManager() override;

    QStringList TabButtonNames;
    // Per item, in SbtSetting order: the slider moves (with its new value), the user lets go.
    std::array<platform::Event<int>, kSbtSettingCount> OnSbtSliderValueChanging;
    std::array<platform::Event<>, kSbtSettingCount> OnSbtSliderValueChanged;

    int GetPhilosophySettingValue() {
        return groupValue(Panel() ? Panel()->philosophyRadioButtonGroup() : nullptr);
    }
    void SetPhilosophySettingValue(int value) {
        setGroupValue(Panel() ? Panel()->philosophyRadioButtonGroup() : nullptr, value);
    }
    int GetUnitsSettingValue() { return groupValue(Panel() ? Panel()->unitsRadioButtonGroup() : nullptr); }
    void SetUnitsSettingValue(int value) {
        setGroupValue(Panel() ? Panel()->unitsRadioButtonGroup() : nullptr, value);
    }
    int GetPressureSettingValue() {
        return groupValue(Panel() ? Panel()->pressureRadioButtonGroup() : nullptr);
    }
    void SetPressureSettingValue(int value) {
        setGroupValue(Panel() ? Panel()->pressureRadioButtonGroup() : nullptr, value);
    }
    int GetCO2SettingValue() { return groupValue(Panel() ? Panel()->co2RadioButtonGroup() : nullptr); }
    void SetCO2SettingValue(int value) {
        setGroupValue(Panel() ? Panel()->co2RadioButtonGroup() : nullptr, value);
    }

    QString GetEmailTextFieldValue();
    void SetEmailTextFieldValue(const QString& value);
    QString GetIssue1TextFieldValue();
    void SetIssue1TextFieldValue(const QString& value);
    QString GetIssue2TextFieldValue();
    void SetIssue2TextFieldValue(const QString& value);
    void SetButtonAttachScreenshotText(const QString& text);
    void SetLabelAttachedScreenshotText(const QString& text);
    void EnableButtonSave(bool enabled);
    void EnableButtonSend(bool enabled);
    void SetLabelCredentialText(const QString& text);
    void SetLogoffButtonState(bool enabled);
    void EnableButtonAccount(bool enabled);
    void EnableButtonAccountDeletion(bool enabled);

    void DisableLoginElements() override;
    void SetOptOutButtonState(bool optOutEnabled) override;
    void SetInstallationIDLabelText(const QString& installationID) override;

    int GetSbtValue(SbtSetting setting);
    // With notify false the value is set without a change notification; with true, a different value
    // notifies. Either way the slider re-centres its value label.
    void SetSbtValue(SbtSetting setting, int value, bool notify);
    void SetSbtText(SbtSetting setting, const QString& text);
    int GetSbtMinValue(SbtSetting setting);
    void SetSbtMinValue(SbtSetting setting, int value);
    int GetSbtMaxValue(SbtSetting setting);
    void SetSbtMaxValue(SbtSetting setting, int value);
    void SetSbtMinText(SbtSetting setting, const QString& text);
    void SetSbtMaxText(SbtSetting setting, const QString& text);

    Q_INVOKABLE void ShowPanel() override;
    Q_INVOKABLE void ShowTabVentilatorProfile() { ShowTab(0); }
    Q_INVOKABLE void ShowTabLocationSettings() { ShowTab(1); }
    Q_INVOKABLE void ShowTabReportBug() { ShowTab(2); }
    Q_INVOKABLE void ShowTabUserProfile() { ShowTab(3); }

    PreferencesPanelManagerPresenter* Presenter() const { return _presenter.get(); }

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onStarted() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    static int groupValue(PneumoraButtonGroup* group);
    static void setGroupValue(PneumoraButtonGroup* group, int value);
    void ShowTab(int index);
    void OnClickSave();
    void OnClickCancel();
    void OnHidePanel() { HidePanel(); }
    void OnClickSend() {}
    void setDisplayed(QQuickItem* item, bool displayed);
    void subscribe(bool on);

    DIManager* _root = nullptr;
    EventManager<UIEventType>* _uiEvents = nullptr;
    std::unique_ptr<PreferencesPanelManagerPresenter> _presenter;
    std::vector<QMetaObject::Connection> _sliderConnections;
};

} // namespace pneumora
