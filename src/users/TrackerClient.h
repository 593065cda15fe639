#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace pneumora {

// The issue tracker's REST interface as the bug report uses it (our own wire format, which the local
// stand-in serves): GET {base}/projects/{key}/issue-types, POST {base}/issues with the issue as JSON, and
// POST {base}/issues/{issue}/attachments with a file as the body and its name in X-File-Name. Every
// request carries HTTP Basic credentials of the tracker's user and token, which are never logged.
struct TrackerSettings {
    QString baseRestUrl;
    QString user;
    QString token;
    QString projectKey;
};

struct TrackerIssueType {
    QString name;
    int id = 0;
};

struct TrackerIssue {
    QString project;
    QString summary;
    QString description;
    int issueTypeId = 0;
    QString priority;
};

class TrackerClient final : public QObject {
    Q_OBJECT

public:
    explicit TrackerClient(TrackerSettings settings, QObject* parent = nullptr);

    // The project's issue types without the subtask ones, in the tracker's order; none when the download
    // failed (logged).
    void DownloadIssueTypes(std::function<void()> done);
    const std::optional<QList<TrackerIssueType>>& IssueTypes() const { return _issueTypes; }
    // The first type of that name; 0 when none has it.
    int IssueTypeId(const QString& name) const;

    // Creates the issue, then uploads each attachment as an image under its file name and the log file as
    // text. done gets the created issue's key, or nothing when the issue could not be created (the failure
    // is logged). A failed upload is logged and the others still go.
    void SendIssue(const TrackerIssue& issue, const QString& logFilePath, const QStringList& attachments,
                   std::function<void(std::optional<QString>)> done);

private:
    void Upload(const QString& key, QStringList files, const QString& logFilePath,
                std::function<void(std::optional<QString>)> done);

    TrackerSettings _settings;
    QNetworkAccessManager* _network;
    std::optional<QList<TrackerIssueType>> _issueTypes;
};

} // namespace pneumora
