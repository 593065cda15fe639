#pragma once

#include "Component.h"
#include "EventManager.h"
#include "Routine.h"
#include "TrackerClient.h"
#include "UIEventType.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace platform {
class SceneManager;
class DataFolder;
} // namespace platform

class QFileDialog;

namespace pneumora {

class BugReportLogCapture;
class PreferencesPanelManager;
struct WebServicesSettings;

// Files the preferences' bug report as an issue of the tracker's project, with the pictures the user
// attached, a screenshot of the window and the log. The tracker's address, user and project are local
// settings and the token a secret (credential store or environment), all empty by default: without them
// no report can be sent, and the user is told so. A report that did not reach the tracker keeps the
// typed text and the attachments.
class BugReportObject : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(BugReportObject)
    Q_PROPERTY(
        QObject* preferencesPanelManager READ preferencesPanelManagerObject WRITE setPreferencesPanelManager)
    Q_PROPERTY(double timeBusyMessage MEMBER timeBusyMessage)
    Q_PROPERTY(bool logActive MEMBER logActive)
    Q_PROPERTY(bool debugLog MEMBER debugLog)
    Q_PROPERTY(bool includeWarnings MEMBER includeWarnings)
    Q_PROPERTY(bool takeScreenshot MEMBER takeScreenshot)
    Q_PROPERTY(bool ready READ Ready NOTIFY readyChanged)

public:
    explicit BugReportObject(QObject* parent = nullptr);
    ~BugReportObject() override;

    static BugReportObject* trackerInstance() { return s_trackerInstance; }

    double timeBusyMessage = 2.0;
    bool logActive = true;
    bool debugLog = true;
    bool includeWarnings = true;
    bool takeScreenshot = true;

    QString issueType;
    QString trackerBaseRestURL;
    QString trackerUser;
    QString trackerProjectKey;
    int defaultPriorityID = 1;

    const QStringList& ScreenshotPaths() const { return screenshotPaths; }
    const QString& LogFilePath() const { return logFilePath; }
    // The client exists and holds the project's issue types.
    bool Ready() const { return _trackerClient && _trackerClient->IssueTypes().has_value(); }

    void AddScreenShot(const QString& path);
    void SendForm();
    // Qt's own file dialog (Qt Quick's needs a module this platform may lack), not modal to the frame
    // loop; its picks go to AttachFiles. One at a time.
    void OpenFileDialog();
    // The dialog's picks: the first file is copied into a folder of its own under the data folder and
    // attached; folders are not taken.
    Q_INVOKABLE void AttachFiles(const QList<QUrl>& picks);

    // The issue's description from the two answers and the e-mail.
    static QString Description(const QString& answer1, const QString& answer2, const QString& email);
    static QString PriorityText(int defaultPriorityID) {
        return QString::number(defaultPriorityID > 0 ? defaultPriorityID : 1);
    }

Q_SIGNALS:
    void readyChanged();
    // The outcome of a send: the created issue's key, or empty when it was not sent.
    void sent(const QString& issueKey);
    // A file was added to the next report's attachments.
    void attached(const QString& path);

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onStarted() override;
    void onDestroyed() override;

private:
    QObject* preferencesPanelManagerObject() const;
    void setPreferencesPanelManager(QObject* manager);
    platform::Routine Configure();
    platform::Routine SendIssuePost(TrackerIssue issue);
    void ResetAttachments();
    void ReportNotSent();

    static inline BugReportObject* s_trackerInstance = nullptr;
    QPointer<PreferencesPanelManager> _preferencesPanelManager;
    EventManager<UIEventType>* _uiEvents = nullptr;
    platform::SceneManager* _scenes = nullptr;
    const WebServicesSettings* _webSettings = nullptr;
    const platform::DataFolder* _dataFolder = nullptr;
    QString _trackerToken;
    std::unique_ptr<TrackerClient> _trackerClient;
    std::unique_ptr<BugReportLogCapture> _logCapture;
    QString logFilePath;
    QPointer<QFileDialog> dialog_;
    QStringList screenshotPaths;
    bool _sending = false;
    bool _tokenPending = false;
};

} // namespace pneumora
