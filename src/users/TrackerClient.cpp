/*
 * Talks to the bug tracker's REST interface asynchronously. DownloadIssueTypes fills the list in
 * which IssueTypeId looks up names; SendIssue creates the issue and then has Upload send the files
 * one after another under the key from the reply. Results come through callbacks, which run at
 * once when the address is unusable and otherwise after the replies. Failed attachments are logged
 * and passed over, so they do not turn a created issue into a failure.
 */
#include "TrackerClient.h"

#include "WebLog.h"
#include "WebRequest.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace pneumora {

namespace {

constexpr std::chrono::seconds kTransferTimeout{20};

} // namespace

TrackerClient::TrackerClient(TrackerSettings settings, QObject* parent)
    : QObject(parent)
    , _settings(std::move(settings))
    , _network(new QNetworkAccessManager(this)) {}

void TrackerClient::DownloadIssueTypes(std::function<void()> done) {
    const QUrl url(_settings.baseRestUrl + QStringLiteral("/projects/") + _settings.projectKey +
                   QStringLiteral("/issue-types"));
    // Here done runs before the method returns, so callers must be ready for that.
    if (!web::isWebAddress(url)) {
        qCInfo(webLog) << "The bug tracker has no http or https address";
        done();
        return;
    }
    QNetworkRequest request = web::makeRequest(url, kTransferTimeout);
    request.setRawHeader("Authorization", web::basicAuthorization(_settings.user, _settings.token));
    QNetworkReply* reply = _network->get(request);
    // With this as the context object, the handler no longer runs once the client is destroyed,
    // and done is then not called.
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] {
        reply->deleteLater();
        // After a failure a list from an earlier download stays in use.
        if (web::failureOf(*reply) != web::ReplyFailure::None) {
            qCInfo(webLog).noquote() << "The bug tracker's issue types could not be read:"
                                     << web::errorText(*reply);
            done();
            return;
        }
        QList<TrackerIssueType> types;
        // A body that is not a JSON array gives an empty list, which then replaces the previous
        // one.
        const QJsonArray list = QJsonDocument::fromJson(reply->readAll()).array();
        for (const QJsonValue& entry : list) {
            const QJsonObject type = entry.toObject();
            // Subtask types are left out. An entry without the field reads as false and is kept.
            if (!type.value(QStringLiteral("subtask")).toBool()) {
                types.append({type.value(QStringLiteral("name")).toString(),
                              type.value(QStringLiteral("id")).toInt()});
            }
        }
        _issueTypes = types;
        done();
    });
}

int TrackerClient::IssueTypeId(const QString& name) const {
    if (_issueTypes) {
        for (const TrackerIssueType& type : *_issueTypes) {
            if (type.name == name) {
                return type.id;
            }
        }
    }
    // Zero stands both for a list not yet downloaded and for an unknown name; the comparison is
    // exact, including case.
    return 0;
}

// The callback gets no value when the issue itself could not be created, and the issue's key once
// the uploads have been tried.
void TrackerClient::SendIssue(const TrackerIssue& issue, const QString& logFilePath,
                              const QStringList& attachments,
                              std::function<void(std::optional<QString>)> done) {
    const QUrl url(_settings.baseRestUrl + QStringLiteral("/issues"));
    if (!web::isWebAddress(url)) {
        done(std::nullopt);
        return;
    }
    const QJsonObject fields{{QStringLiteral("project"), issue.project},
                             {QStringLiteral("summary"), issue.summary},
                             {QStringLiteral("description"), issue.description},
                             {QStringLiteral("issueType"), issue.issueTypeId},
                             {QStringLiteral("priority"), issue.priority}};
    QNetworkRequest request = web::makeRequest(url, kTransferTimeout);
    request.setRawHeader("Authorization", web::basicAuthorization(_settings.user, _settings.token));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = _network->post(request, QJsonDocument(fields).toJson(QJsonDocument::Compact));
    connect(
        reply, &QNetworkReply::finished, this,
        [this, reply, logFilePath, attachments, done = std::move(done)]() mutable {
            reply->deleteLater();
            if (web::failureOf(*reply) != web::ReplyFailure::None) {
                qCInfo(webLog).noquote() << "The bug report was not sent:" << web::errorText(*reply);
                done(std::nullopt);
                return;
            }
            const QString key =
                QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("key")).toString();
            qCInfo(webLog).noquote() << "Bug report sent as" << key;
            Upload(key, attachments, logFilePath, std::move(done));
        });
}

// Sends one file per call and calls itself for the rest, so the uploads never overlap. With files
// a.png and b.png and a log, the calls send a.png, b.png and the log; the fourth finds no files
// and an empty log path and reports the key.
void TrackerClient::Upload(const QString& key, QStringList files, const QString& logFilePath,
                           std::function<void(std::optional<QString>)> done) {
    // The log's turn comes once the list is used up.
    const bool log = files.isEmpty();
    // takeFirst shortens this call's own copy of the list, and the shortened list goes to the next
    // call, which is how the chain moves forward.
    const QString path = log ? logFilePath : files.takeFirst();
    if (path.isEmpty()) {
        done(key);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(webLog).noquote() << "An attachment could not be read:" << path;
        // An unreadable file is skipped. If it was the log, its path is emptied, since otherwise
        // the next call would try it again without end.
        Upload(key, files, log ? QString() : logFilePath, std::move(done));
        return;
    }
    QNetworkRequest request = web::makeRequest(
        QUrl(_settings.baseRestUrl + QStringLiteral("/issues/") + key + QStringLiteral("/attachments")),
        kTransferTimeout);
    request.setRawHeader("Authorization", web::basicAuthorization(_settings.user, _settings.token));
    request.setRawHeader("X-File-Name", QFileInfo(path).fileName().toUtf8());
    // Everything but the log is declared as PNG, so the attachments are expected to be PNG images.
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      log ? QStringLiteral("text/plain") : QStringLiteral("image/png"));
    // The whole file is read into memory, so the local QFile may close while the transfer is still
    // running.
    QNetworkReply* reply = _network->post(request, file.readAll());
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, key, files, log, logFilePath, path, done = std::move(done)]() mutable {
                reply->deleteLater();
                if (web::failureOf(*reply) != web::ReplyFailure::None) {
                    qCInfo(webLog).noquote() << "An attachment was not sent:" << QFileInfo(path).fileName()
                                             << web::errorText(*reply);
                }
                // Runs after success and failure alike, so one rejected file does not hold back
                // those after it.
                Upload(key, files, log ? QString() : logFilePath, std::move(done));
            });
}

} // namespace pneumora
