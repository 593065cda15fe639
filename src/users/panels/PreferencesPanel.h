/*
 * Gives typed access to the controls of the preferences panel, whose four tabs are separate types.
 * The named accessors go through control, the tab accessors through tab, and both end in find,
 * which searches once and caches the item. An accessor returns null when its control is missing or
 * has another type, so callers check before use.
 */
#pragma once

#include "PneumoraButton.h"
#include "PneumoraButtonGroup.h"
#include "PneumoraDropdownField.h"
#include "PneumoraSlider.h"
#include "PneumoraTextField.h"
#include "SafeAreaPanel.h"
#include "SbtSetting.h"
#include "ToggleWidget.h"

#include <QHash>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The four tabs of the preferences panel: panels with no behaviour of their own.
class VentilatorProfileTab : public SafeAreaPanel {
    Q_OBJECT
    QML_ELEMENT
public:
    using SafeAreaPanel::SafeAreaPanel;
};
// The tabs have equal bodies but must stay distinct types, because tab<T>() finds a tab by its
// type and caches it under its class name.
class LocationSettingsTab : public SafeAreaPanel {
    Q_OBJECT
    QML_ELEMENT
public:
    using SafeAreaPanel::SafeAreaPanel;
};
class ReportBugTab : public SafeAreaPanel {
    Q_OBJECT
    QML_ELEMENT
public:
    using SafeAreaPanel::SafeAreaPanel;
};
class UserProfileTab : public SafeAreaPanel {
    Q_OBJECT
    QML_ELEMENT
public:
    using SafeAreaPanel::SafeAreaPanel;
};

// The preferences panel: ventilator profile, location settings (languages, tips, graphics), bug report
// and user profile. Passive: it holds no preference of its own; its controls are found by name the first
// time they are asked for and kept.
class PreferencesPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(PreferencesPanelElement)

public:
    using SafeAreaPanel::SafeAreaPanel;

    // The order of its buttons has to match the order of the tabs: the manager's ShowTab writes
    // the tab's index, 0 to 3, as the group's value.
    PneumoraButtonGroup* tabButtonsGroup() { return control<PneumoraButtonGroup>("TabButtonsGroup"); }
    VentilatorProfileTab* ventilatorProfileTab() { return tab<VentilatorProfileTab>(); }
    LocationSettingsTab* locationSettingsTab() { return tab<LocationSettingsTab>(); }
    ReportBugTab* reportBugTab() { return tab<ReportBugTab>(); }
    UserProfileTab* userProfileTab() { return tab<UserProfileTab>(); }
    PneumoraButtonGroup* philosophyRadioButtonGroup() {
        return control<PneumoraButtonGroup>("RadioButtonGroupPhilosophy");
    }
    PneumoraButtonGroup* unitsRadioButtonGroup() {
        return control<PneumoraButtonGroup>("RadioButtonGroupUnits");
    }
    PneumoraButtonGroup* pressureRadioButtonGroup() {
        return control<PneumoraButtonGroup>("RadioButtonGroupPressure");
    }
    PneumoraButtonGroup* co2RadioButtonGroup() { return control<PneumoraButtonGroup>("RadioButtonGroupCO2"); }
    PneumoraDropdownField* appLanguageDropdown() {
        return control<PneumoraDropdownField>("PneumoraDropdownFieldAppLanguage");
    }
    PneumoraDropdownField* ventilatorLanguageDropdown() {
        return control<PneumoraDropdownField>("PneumoraDropdownFieldVentilatorLanguage");
    }
    platform::ToggleWidget* onboardingTipsToggle() {
        return control<platform::ToggleWidget>("ToggleOnboardingTips");
    }
    platform::ToggleWidget* showroomTipsToggle() {
        return control<platform::ToggleWidget>("ToggleShowroomTips");
    }
    PneumoraButtonGroup* graphicsQualityButtonGroup() {
        return control<PneumoraButtonGroup>("RadioButtonGroupGraphicsQuality");
    }
    platform::ToggleWidget* fullScreenToggle() { return control<platform::ToggleWidget>("ToggleFullScreen"); }
    platform::ToggleWidget* vSyncToggle() { return control<platform::ToggleWidget>("ToggleVSync"); }
    PneumoraDropdownField* resolutionDropdown() {
        return control<PneumoraDropdownField>("PneumoraDropdownFieldResolution");
    }
    // Returned as a plain item, so a text is written through the property named "text" and not
    // through a typed setter.
    QQuickItem* displayLabel() { return control<QQuickItem>("LabelDisplay"); }
    // The login panel has a field of the same name. The two do not mix, because the search starts
    // at this panel.
    PneumoraTextField* emailTextField() { return control<PneumoraTextField>("TextFieldEmail"); }
    PneumoraTextField* issue1TextField() { return control<PneumoraTextField>("TextFieldIssue1"); }
    PneumoraTextField* issue2TextField() { return control<PneumoraTextField>("TextFieldIssue2"); }
    // The attach button: its text is the label.
    PneumoraButton* buttonAttachScreenshotLabel() {
        return control<PneumoraButton>("ButtonAttachScreenshot");
    }
    QQuickItem* attachedScreenshotLabel() { return control<QQuickItem>("LabelAttachedScreenshot"); }
    PneumoraButton* buttonSave() { return control<PneumoraButton>("ButtonSave"); }
    PneumoraButton* buttonSend() { return control<PneumoraButton>("ButtonSend"); }
    QQuickItem* loggedAsLabel() { return control<QQuickItem>("LabelLoggedAs"); }
    QQuickItem* credentialLabel() { return control<QQuickItem>("LabelCredential"); }
    PneumoraButton* logoffButton() { return control<PneumoraButton>("ButtonLogoff"); }
    // A toggle despite its name, and its state is the reverse of the opt-out: the manager switches
    // it on when the user has not opted out.
    platform::ToggleWidget* optOutButton() { return control<platform::ToggleWidget>("ButtonOptOut"); }
    PneumoraButton* accountButton() { return control<PneumoraButton>("ButtonAccount"); }
    PneumoraButton* accountDeletionButton() { return control<PneumoraButton>("ButtonAccountDeletion"); }
    QQuickItem* installationIDLabel() { return control<QQuickItem>("LabelInstallationID"); }

    // A weaning-trial item's slider (the first whole-number slider inside it) and its limit labels.
    PneumoraSlider* sbtSlider(SbtSetting setting);
    QQuickItem* sbtMinLabel(SbtSetting setting);
    QQuickItem* sbtMaxLabel(SbtSetting setting);

private:
    // The cache holds the untyped item and the cast is made on each call, so asking for a name
    // with the wrong type gives null without spoiling the entry.
    template <typename T> T* control(const char* name) {
        return qobject_cast<T*>(find(QString::fromLatin1(name)));
    }
    template <typename T> T* tab();
    // Without a search function the key is the element name to look for. With one, the key only
    // names the cache entry, so it must differ from the other keys; a shared key would return
    // whichever item was stored first.
    QQuickItem* find(const QString& key, const std::function<QQuickItem*()>& search = {});

    // The panel does not own these items through the cache. A QPointer turns null when its item is
    // destroyed, which makes find search anew.
    QHash<QString, QPointer<QQuickItem>> _controls;
};

} // namespace pneumora
