/*
 * Holds a consent check box that keeps its state in the settings store, a key chord that logs the
 * user off, and a button that attaches a picture to the bug report. The check box writes and
 * redraws its state on each change. The chord is read from the settings at injection and tested on
 * every late update. The picture button opens the report object's file dialog and waits for its
 * attached signal.
 */
#include "ClassicAccountWidgets.h"

#include "BugReportObject.h"
#include "Injector.h"
#include "Input.h"
#include "Scene.h" // SceneManager.h needs Scene complete
#include "SceneManager.h"
#include "SettingsStore.h"
#include "WebLog.h"
#include "mdlSettingsStoreManager.h"
#include "mdlUserManager.h"
#include "mdlUserSettings.h"

#include <QKeySequence>

namespace pneumora {

ConsentCheckBox::ConsentCheckBox(QString keyName, QObject* parent)
    : platform::Component(parent)
    , keyName_(std::move(keyName)) {}

void ConsentCheckBox::onCreated() {
    // Must come before the first Checked call, which may paint the outline red; that red would
    // then be remembered as the original colour.
    if (ref_outline) {
        col_outlineOG = ref_outline->property("color").value<QColor>();
    }
    if (mdlSettingsStoreManager::Store().has(keyName_)) {
        Checked(mdlSettingsStoreManager::Store().getInt(keyName_, 0) == 1);
    } else {
        // This also stores 0, so the key exists from now on and the next creation takes the branch
        // above.
        Checked(false);
        qCInfo(webLog).noquote() << "SET TO false BY DEFAULT";
    }
}

void ConsentCheckBox::Checked(bool toggle) {
    mdlSettingsStoreManager::Store().setInt(keyName_, toggle ? 1 : 0);
    if (btn_checkBox) {
        // The handler holds the opposite of the state just applied: after Checked(true) a click
        // runs Checked(false), which registers the handler for the click after it.
        clicks_.AddActionFor(btn_checkBox, [this, toggle] { Checked(!toggle); });
    }
    if (img_checkBox) {
        img_checkBox->setProperty("color", toggle ? col_selected : QColor(Qt::white));
    }
    if (ref_outline) {
        ref_outline->setProperty("color", toggle ? col_outlineOG : QColor(Qt::red));
    }
    // The store and the colours are written on every call, but the signal is emitted only on a
    // real change.
    if (checked_ != toggle) {
        checked_ = toggle;
        Q_EMIT checkedChanged();
    }
}

// Asks the store rather than checked_, so it also sees a value written elsewhere under the same
// key. An absent key counts as not confirmed.
bool ConsentCheckBox::IsConfirmed() const {
    return mdlSettingsStoreManager::Store().has(keyName_) &&
           mdlSettingsStoreManager::Store().getInt(keyName_, 0) == 1;
}

// The last part is the final key, all earlier ones must be held: "ctrl+alt+x" gives Control and
// Alt held, X final. Held parts need not be modifiers. The outputs are assigned only on success,
// so a chord that cannot be parsed leaves the caller's keys as they were.
bool mdlUserHardLogoff::ParseChord(const QString& text, QList<int>& heldKeys, int& finalKey) {
    static const QHash<QString, int> modifiers = {{QStringLiteral("ctrl"), Qt::Key_Control},
                                                  {QStringLiteral("alt"), Qt::Key_Alt},
                                                  {QStringLiteral("shift"), Qt::Key_Shift},
                                                  {QStringLiteral("meta"), Qt::Key_Meta}};
    QStringList parts = text.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        return false;
    }
    const QKeySequence last = QKeySequence::fromString(parts.takeLast().trimmed());
    if (last.isEmpty()) {
        return false;
    }
    QList<int> held;
    for (const QString& part : parts) {
        const auto modifier = modifiers.constFind(part.trimmed().toLower());
        const int key =
            modifier != modifiers.cend() ? *modifier : QKeySequence::fromString(part.trimmed())[0].key();
        if (key == 0 || key == Qt::Key_unknown) {
            return false;
        }
        held.append(key);
    }
    heldKeys = held;
    finalKey = last[0].key();
    return true;
}

void mdlUserHardLogoff::inject(platform::Injector& injector) {
    input_ = injector.find<platform::Input>();
    const auto* store = injector.find<platform::SettingsStore>();
    const QString chord = store != nullptr ? store->getString(kChordSetting, kDefaultChord) : kDefaultChord;
    if (!ParseChord(chord, list_debugModeKeys, key_finalKey)) {
        qCWarning(webLog).noquote() << "The log-off chord" << chord << "names no key; using" << kDefaultChord;
        ParseChord(kDefaultChord, list_debugModeKeys, key_finalKey);
    }
}

void mdlUserHardLogoff::onLateUpdate(double) {
    if (input_ == nullptr) {
        return;
    }
    for (const int key : std::as_const(list_debugModeKeys)) {
        if (!input_->isKeyHeld(key)) {
            return;
        }
    }
    // The held keys are checked first, so the final key has to be pressed last. A chord of one key
    // has an empty held list and fires on that key alone.
    if (input_->keyWentDown(key_finalKey)) {
        LogOff();
    }
}

// Resets the stored login and the copies in memory together, as clearing one does not change the
// other. The busy message is only display: the log-off does not wait for it.
void mdlUserHardLogoff::LogOff() {
    startRoutine(ShowBusy());
    mdlUserSettings::ClearUserSetting(mdlUserSettingType::UserLoggedIn);
    mdlUserManager::UserLoggedIn = false;
    mdlUserManager::UserAccessLevel = mdlUserAccessLevel::NONE;
}

platform::Routine mdlUserHardLogoff::ShowBusy() {
    if (busyUI) {
        busyUI->setVisible(true);
    }
    co_await platform::waitSeconds(timeBusyMessage);
    if (busyUI) {
        busyUI->setVisible(false);
    }
}

void mdlScreenshotBrowser::inject(platform::Injector& injector) {
    scenes_ = injector.find<platform::SceneManager>();
}

void mdlScreenshotBrowser::onStarted() {
    // A report object assigned beforehand wins; the scenes are searched only without one.
    if (!bugReportObject_ && scenes_ != nullptr) {
        bugReportObject_ = scenes_->find<BugReportObject>();
    }
}

QObject* mdlScreenshotBrowser::bugReport() const {
    return bugReportObject_;
}

void mdlScreenshotBrowser::setBugReport(QObject* report) {
    bugReportObject_ = qobject_cast<BugReportObject*>(report);
}

void mdlScreenshotBrowser::OpenDialog() {
    if (!bugReportObject_) {
        return;
    }
    // Drops the connection left by a dialog that was cancelled. Otherwise each cancel would leave
    // one more, and a single attachment would run OnAttached several times.
    disconnect(waiting_);
    waiting_ = connect(bugReportObject_, &BugReportObject::attached, this, &mdlScreenshotBrowser::OnAttached);
    bugReportObject_->OpenFileDialog();
}

void mdlScreenshotBrowser::OnAttached() {
    disconnect(waiting_);
    if (txtButton) {
        txtButton->setProperty("text", QStringLiteral("Attached Screenshot (1)"));
    }
}

} // namespace pneumora
