#pragma once

#include "ButtonsActionRegister.h"
#include "Component.h"
#include "Routine.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Input;
class SceneManager;
class SettingsStore;
} // namespace platform

namespace pneumora {

class BugReportObject;

// A consent check box of the classic screens, stored under its own key as 1 or 0. A checked box takes
// the selected colour and its authored outline; an unchecked one is white with a red outline.
class ConsentCheckBox : public platform::Component {
    Q_OBJECT
    Q_PROPERTY(QObject* checkBoxButton MEMBER btn_checkBox)
    Q_PROPERTY(QQuickItem* checkBoxImage MEMBER img_checkBox)
    Q_PROPERTY(QColor selectedColor MEMBER col_selected)
    Q_PROPERTY(QQuickItem* outline MEMBER ref_outline)
    Q_PROPERTY(bool checked READ isChecked NOTIFY checkedChanged)

public:
    QPointer<QObject> btn_checkBox;
    QPointer<QQuickItem> img_checkBox;
    QColor col_selected = Qt::white;
    QPointer<QQuickItem> ref_outline;

    void Checked(bool toggle);
    bool isChecked() const { return checked_; }
    // The key exists and holds 1.
    bool IsConfirmed() const;

Q_SIGNALS:
    void checkedChanged();

protected:
    ConsentCheckBox(QString keyName, QObject* parent);
    void onCreated() override;

private:
    const QString keyName_;
    QColor col_outlineOG;
    bool checked_ = false;
    ButtonsActionRegister clicks_;
};

// The licence agreement's box ("EULAAgreement", a key of its own beside the login panel's).
class mdlEulaAgreement : public ConsentCheckBox {
    Q_OBJECT
    QML_NAMED_ELEMENT(EulaAgreement)

public:
    explicit mdlEulaAgreement(QObject* parent = nullptr)
        : ConsentCheckBox(QStringLiteral("EULAAgreement"), parent) {}
    bool IsEULAConfirmed() const { return IsConfirmed(); }
};

// The privacy policy's box ("PolicyAgreement", the key the login panel reads too).
class mdlPolicyAgreement : public ConsentCheckBox {
    Q_OBJECT
    QML_NAMED_ELEMENT(PolicyAgreement)

public:
    explicit mdlPolicyAgreement(QObject* parent = nullptr)
        : ConsentCheckBox(QStringLiteral("PolicyAgreement"), parent) {}
    bool IsPolicyConfirmed() const { return IsConfirmed(); }
};

// The hidden log-off chord: with every key of the chord held, the final key logs the user off and the
// busy object shows for a moment. The chord is the setting "HardLogoffKeyChord" ("Ctrl+Alt+Shift+L"
// when unset); an empty list of held keys would make the final key alone log off.
class mdlUserHardLogoff : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(UserHardLogoff)
    Q_PROPERTY(QQuickItem* busyUI MEMBER busyUI)
    Q_PROPERTY(double timeBusyMessage MEMBER timeBusyMessage)

public:
    using platform::Component::Component;

    static inline const QString kChordSetting = QStringLiteral("HardLogoffKeyChord");
    static inline const QString kDefaultChord = QStringLiteral("Ctrl+Alt+Shift+L");

    QList<int> list_debugModeKeys;
    int key_finalKey = Qt::Key_L;
    QPointer<QQuickItem> busyUI;
    double timeBusyMessage = 2.0;

    // A chord text as held keys and the final key; false when it names no final key.
    static bool ParseChord(const QString& text, QList<int>& heldKeys, int& finalKey);
    void LogOff();

protected:
    void inject(platform::Injector& injector) override;
    void onLateUpdate(double seconds) override;

private:
    platform::Routine ShowBusy();

    platform::Input* input_ = nullptr;
};

// Attaches a picture to the bug report from a classic-screen button: the same file dialog as the
// preferences' attach button, then the button's text counts the attachment.
class mdlScreenshotBrowser : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenshotBrowser)
    Q_PROPERTY(QObject* bugReportObject READ bugReport WRITE setBugReport)
    Q_PROPERTY(QQuickItem* buttonText MEMBER txtButton)

public:
    using platform::Component::Component;

    QPointer<QQuickItem> txtButton;

    Q_INVOKABLE void OpenDialog();

protected:
    void inject(platform::Injector& injector) override;
    void onStarted() override;

private:
    QObject* bugReport() const;
    void setBugReport(QObject* report);

    void OnAttached();

    QPointer<BugReportObject> bugReportObject_;
    platform::SceneManager* scenes_ = nullptr;
    QMetaObject::Connection waiting_;
};

} // namespace pneumora
