/*
 * Carries a bug report from the preferences form to the tracker. Injection finds the services and
 * starts the log capture, creation copies the tracker settings and claims the static instance, and
 * the Configure routine then fetches the token, builds the client and loads the issue types. Only
 * after that does SendForm accept a report; it reads the form and hands the issue to
 * SendIssuePost, which waits for the tracker's answer without blocking. Picked pictures and the
 * automatic screenshot meet in screenshotPaths, which is emptied once a report was sent.
 */
#include "BugReportObject.h"

#include "BugReportLogCapture.h"
#include "CredentialStore.h"
#include "DIManager.h"
#include "DataFolder.h"
#include "Injector.h"
#include "PreferencesPanelManager.h"
#include "Scene.h" // SceneManager.h needs Scene complete
#include "SceneManager.h"
#include "WebLog.h"
#include "WebServices.h"
#include "WebServicesSettings.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QUuid>

namespace pneumora {

namespace {

const QString kSummary = QStringLiteral("[Pneumora App]");
const QString kAttachScreenshot = QStringLiteral("Attach screenshot");
const QString kScreenshotsAttached = QStringLiteral("Screenshot(s) attached...");
const QString kNotSent =
    QStringLiteral("The report was not sent. Your text is kept: please try again later.");

// Takes the first Qt Quick window, since only that type offers grabWindow. With none, the report
// goes out without an automatic screenshot.
QQuickWindow* applicationWindow() {
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
            return quick;
        }
    }
    return nullptr;
}

} // namespace

BugReportObject::BugReportObject(QObject* parent)
    : platform::Component(parent) {}

// Repeats the release in onDestroyed, so the static pointer does not outlive an object deleted
// without that call.
BugReportObject::~BugReportObject() {
    if (s_trackerInstance == this) {
        s_trackerInstance = nullptr;
    }
}

QObject* BugReportObject::preferencesPanelManagerObject() const {
    return _preferencesPanelManager;
}

void BugReportObject::setPreferencesPanelManager(QObject* manager) {
    _preferencesPanelManager = qobject_cast<PreferencesPanelManager*>(manager);
}

void BugReportObject::inject(platform::Injector& injector) {
    _uiEvents = &injector.get<EventManager<UIEventType>>();
    _scenes = injector.find<platform::SceneManager>();
    _webSettings = tryGet<WebServicesSettings>(injector);
    _dataFolder = injector.find<platform::DataFolder>();
    // Read once, here: setting logActive later starts no capture and leaves logFilePath empty.
    // Clearing it later does not stop the capture, but SendIssuePost then passes no log file.
    if (logActive) {
        auto* root = tryGet<DIManager>(injector);
        const QString version = root != nullptr ? root->BuildVersionString() : QString();
        _logCapture = std::make_unique<BugReportLogCapture>(
            _dataFolder != nullptr ? _dataFolder->path() : QDir::tempPath(),
            QStringLiteral("Version ") + version, debugLog, includeWarnings);
        logFilePath = _logCapture->FilePath();
    }
}

// Without settings this returns before claiming the static instance, so SendForm on this object
// ends in ReportNotSent. The first object to claim the slot holds it until it is destroyed; a
// second one may become ready, but its SendForm refuses while the first exists.
void BugReportObject::onCreated() {
    if (_webSettings == nullptr) {
        qCWarning(webLog) << "The bug report's configuration is missing";
        return;
    }
    if (!_preferencesPanelManager && _scenes != nullptr) {
        _preferencesPanelManager = _scenes->find<PreferencesPanelManager>();
    }
    issueType = _webSettings->issueType;
    trackerBaseRestURL = _webSettings->trackerBaseRestURL;
    trackerUser = _webSettings->trackerUser;
    trackerProjectKey = _webSettings->trackerProjectKey;
    defaultPriorityID = _webSettings->defaultPriorityID;
    if (s_trackerInstance == nullptr) {
        s_trackerInstance = this;
    }
}

void BugReportObject::onDestroyed() {
    _logCapture.reset();
    if (s_trackerInstance == this) {
        s_trackerInstance = nullptr;
    }
}

void BugReportObject::onStarted() {
    startRoutine(Configure());
}

// Started once, from onStarted. Every early exit leaves _trackerClient null, so Ready stays false
// and a later SendForm tells the user that nothing was sent.
platform::Routine BugReportObject::Configure() {
    if (_webSettings == nullptr) {
        co_await platform::nextFrame();
        ResetAttachments();
        co_return;
    }
    // The token: the credential store's, else the environment's for this run.
    // The answer may come after this component went: it is taken only while the component exists.
    _tokenPending = true;
    QPointer<BugReportObject> self(this);
    KeychainCredentialStore().Read(kTrackerTokenCredential, [self](std::optional<QString> secret, bool) {
        if (self) {
            self->_trackerToken = secret.value_or(QString());
            self->_tokenPending = false;
        }
    });
    // Waits on the flag, not on the token: a missing secret and an unanswered read both leave the
    // token empty, and only the first may fall through to the environment.
    co_await platform::waitUntil([this] { return !_tokenPending; });
    if (_trackerToken.isEmpty()) {
        _trackerToken = qEnvironmentVariable(kTrackerTokenEnvironment);
    }
    // Checked in this order up to the first empty one, so the log names one missing value at a
    // time. The pointers let the loop read the members without copying the token.
    const std::pair<const char*, const QString*> required[] = {
        {"trackerUser", &trackerUser},
        {"trackerToken", &_trackerToken},
        {"trackerBaseRestURL", &trackerBaseRestURL},
        {"trackerProjectKey", &trackerProjectKey},
    };
    for (const auto& [name, value] : required) {
        if (value->isEmpty()) {
            qCInfo(webLog).noquote() << "The bug report cannot be sent:" << name << "is not set";
            ResetAttachments();
            co_return;
        }
    }
    // Removes a single slash: "base/rest/" becomes "base/rest", while a doubled one would keep its
    // first.
    if (trackerBaseRestURL.endsWith(QLatin1Char('/'))) {
        trackerBaseRestURL.chop(1);
    }
    _trackerClient = std::make_unique<TrackerClient>(
        TrackerSettings{trackerBaseRestURL, trackerUser, _trackerToken, trackerProjectKey});
    bool downloaded = false;
    _trackerClient->DownloadIssueTypes([&downloaded] { downloaded = true; });
    co_await platform::waitUntil([&downloaded] { return downloaded; });
    // The download's callback carries no result, so this signal says only that it has ended.
    // Listeners must read Ready to learn whether the issue types are there.
    Q_EMIT readyChanged();
    ResetAttachments();
}

// Forgets the paths and restores the panel's texts; the copied picture files themselves stay on
// disk.
void BugReportObject::ResetAttachments() {
    screenshotPaths.clear();
    if (_preferencesPanelManager) {
        _preferencesPanelManager->SetButtonAttachScreenshotText(kAttachScreenshot);
        _preferencesPanelManager->SetLabelAttachedScreenshotText(QString());
    }
}

void BugReportObject::AddScreenShot(const QString& path) {
    screenshotPaths.append(path);
    if (_preferencesPanelManager) {
        _preferencesPanelManager->SetLabelAttachedScreenshotText(kScreenshotsAttached);
    }
    Q_EMIT attached(path);
}

QString BugReportObject::Description(const QString& answer1, const QString& answer2, const QString& email) {
    return QStringLiteral("What were you trying to do when the issue occured?  ") + answer1 +
           QStringLiteral(" \n") + QStringLiteral(" What happened instead? ") + answer2 +
           QStringLiteral(" \n") + QStringLiteral("Email (optional): ") + email;
}

// Refuses when the client is not ready, another object holds the static instance, the panel is
// gone or a report is still under way. A refusal takes the same path as a failed send, so the form
// keeps its text. The form is read here, so edits made during the send do not reach this issue.
void BugReportObject::SendForm() {
    PreferencesPanelManager* panel = _preferencesPanelManager;
    if (!Ready() || s_trackerInstance != this || panel == nullptr || _sending) {
        ReportNotSent();
        return;
    }
    TrackerIssue issue;
    issue.project = trackerProjectKey;
    issue.summary = kSummary;
    issue.description = Description(panel->GetIssue1TextFieldValue(), panel->GetIssue2TextFieldValue(),
                                    panel->GetEmailTextFieldValue());
    issue.issueTypeId = _trackerClient->IssueTypeId(issueType);
    // Values of 0 or below fall back to 1: -3 gives "1", while 4 gives "4".
    issue.priority = PriorityText(defaultPriorityID);
    startRoutine(SendIssuePost(issue));
}

platform::Routine BugReportObject::SendIssuePost(TrackerIssue issue) {
    _sending = true;
    QString screenshot;
    if (takeScreenshot) {
        // The picture is taken before the busy panel is requested below; the other way round, that
        // panel could cover what the user wants to report.
        co_await platform::endOfFrame();
        if (QQuickWindow* window = applicationWindow()) {
            // The name is fixed, so each send overwrites the previous automatic screenshot.
            screenshot = _dataFolder != nullptr ? _dataFolder->filePath(QStringLiteral("screenshot.png"))
                                                : QDir::temp().filePath(QStringLiteral("screenshot.png"));
            if (window->grabWindow().save(screenshot, "PNG")) {
                AddScreenShot(screenshot);
            } else {
                // Nothing was attached, so the path is dropped and the report goes out without
                // this picture.
                screenshot.clear();
            }
        }
    }
    _uiEvents->Publish(UIEventType::OPEN_SEND_BUG_REPORT_PANEL);
    // Kept apart from created, because a failed send answers with an empty optional, which looks
    // just like no answer yet.
    bool finished = false;
    std::optional<QString> created;
    _trackerClient->SendIssue(issue, logActive ? logFilePath : QString(), screenshotPaths,
                              [&finished, &created](std::optional<QString> key) {
                                  created = std::move(key);
                                  finished = true;
                              });
    co_await platform::waitUntil([&finished] { return finished; });
    // Added after the answer, however long that took, so the busy panel shows for at least
    // timeBusyMessage seconds, 2.0 by default. _sending is still set, so a second send is refused
    // during this time too.
    co_await platform::waitSeconds(timeBusyMessage);
    _uiEvents->Publish(UIEventType::CLOSE_SEND_BUG_REPORT_PANEL);
    _sending = false;
    if (!created) {
        // The automatic screenshot is taken again at the next send; the user's pictures stay.
        screenshotPaths.removeAll(screenshot);
        ReportNotSent();
        co_return;
    }
    // Read again from the guarded pointer, since the panel may have been destroyed during the
    // waits above.
    if (PreferencesPanelManager* panel = _preferencesPanelManager) {
        panel->SetIssue1TextFieldValue(QString());
        panel->SetIssue2TextFieldValue(QString());
        panel->SetEmailTextFieldValue(QString());
    }
    ResetAttachments();
    Q_EMIT sent(*created);
}

// Shared by refused and failed sends. The message takes over the label that otherwise says
// pictures are attached, until the next AddScreenShot or ResetAttachments replaces it; the
// attachment list is not touched.
void BugReportObject::ReportNotSent() {
    qCInfo(webLog) << "The bug report was not sent; the form keeps it";
    if (_uiEvents != nullptr) {
        _uiEvents->Publish(UIEventType::OPEN_PREFERENCES_PANEL);
        _uiEvents->Publish(UIEventType::SHOW_REPORT_BUG_TAB);
    }
    if (_preferencesPanelManager) {
        _preferencesPanelManager->SetLabelAttachedScreenshotText(kNotSent);
    }
    Q_EMIT sent(QString());
}

void BugReportObject::OpenFileDialog() {
    // The guarded pointer turns null once the closed dialog has deleted itself, so the next call
    // builds a new one.
    if (dialog_) {
        dialog_->raise();
        return;
    }
    dialog_ = new QFileDialog(nullptr, QStringLiteral("Load Files and Folders"), QDir::homePath(),
                              QStringLiteral("Images (*.jpg *.png)"));
    // Qt's own dialog: a platform one would drop the button text and the quick link.
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    dialog_->setFileMode(QFileDialog::ExistingFiles);
    dialog_->setAcceptMode(QFileDialog::AcceptOpen);
    dialog_->setLabelText(QFileDialog::Accept, QStringLiteral("Load"));
    dialog_->setSidebarUrls({QUrl::fromLocalFile(QDir::homePath())});
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    // Also runs on cancel, where the empty list makes AttachFiles do nothing. The picks are read
    // at once because the dialog deletes itself after closing.
    connect(dialog_, &QFileDialog::finished, this, [this](int result) {
        AttachFiles(result == QDialog::Accepted && dialog_ ? dialog_->selectedUrls() : QList<QUrl>{});
    });
    dialog_->open();
}

void BugReportObject::AttachFiles(const QList<QUrl>& picks) {
    qCInfo(webLog) << "Files picked:" << (picks.isEmpty() ? "False" : "True");
    for (const QUrl& pick : picks) {
        qCInfo(webLog).noquote() << pick.toLocalFile();
    }
    if (picks.isEmpty()) {
        return;
    }
    // Only the first pick is attached; a folder is not a picture.
    const QFileInfo source(picks.first().toLocalFile());
    // Also false for a path that no longer exists, and for a pick that is no local file, whose
    // path comes out empty.
    if (!source.isFile()) {
        qCInfo(webLog).noquote() << "Not attached, not a file:" << source.filePath();
        return;
    }
    // A folder of its own per copy: no earlier pick, screenshot or file of the application is replaced.
    const QString base = _dataFolder != nullptr ? _dataFolder->path() : QDir::tempPath();
    const QString folder = QDir(base).filePath(QStringLiteral("bug-report-attachments/") +
                                               QUuid::createUuid().toString(QUuid::WithoutBraces));
    const QString copy = QDir(folder).filePath(source.fileName());
    // The folder has to exist before the copy, and QFile::copy fails rather than overwrite.
    // Picking a.png yields bug-report-attachments, a fresh id, then a.png. The report uses this
    // copy, so the original may be moved or deleted before sending.
    if (!QDir().mkpath(folder) || !QFile::copy(source.filePath(), copy)) {
        qCInfo(webLog).noquote() << "The picture could not be copied for the report:" << source.filePath();
        return;
    }
    AddScreenShot(copy);
}

} // namespace pneumora
