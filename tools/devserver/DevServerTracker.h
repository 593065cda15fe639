#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <utility>

namespace devserver {

// One issue the stand-in tracker keeps, with the names of its attachments in upload order.
struct TrackedIssue {
    QString key;
    QJsonObject fields;
    QStringList attachments;
};

// The issue tracker's REST interface of the stand-in. Every request needs Basic credentials of the
// tracker's user and token. Issues and attachments are kept under the folder, one subfolder per issue:
//   GET  /tracker/api/projects/KEY/issue-types   [{"id":3,"name":"Task","subtask":false}, ...]
//   POST /tracker/api/issues                     {"project","summary","description","issueType","priority"}
//                                                -> 201 {"key":"KEY-1"}
//   POST /tracker/api/issues/KEY-1/attachments   the file as the body, its name in X-File-Name -> 201
class DevServerTracker {
public:
    explicit DevServerTracker(QString folder);

    void setCredentials(QString user, QString token);
    QString user() const { return m_user; }
    QString token() const { return m_token; }
    QString projectKey() const { return m_projectKey; }
    const QList<TrackedIssue>& issues() const { return m_issues; }

    std::pair<int, QByteArray> handle(const QString& method, const QString& path,
                                      const QByteArray& authorization, const QByteArray& fileName,
                                      const QByteArray& contentType, const QByteArray& body);

private:
    std::pair<int, QByteArray> createIssue(const QByteArray& body);
    std::pair<int, QByteArray> attach(const QString& key, const QByteArray& fileName, const QByteArray& body);

    QString m_folder;
    QString m_user = QStringLiteral("reporter");
    QString m_token = QStringLiteral("tracker-token");
    QString m_projectKey = QStringLiteral("PNEU");
    QList<TrackedIssue> m_issues;
};

} // namespace devserver
