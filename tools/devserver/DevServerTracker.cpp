/*
 * Answers the tracker's requests from a list of issues in memory and writes what it receives to
 * disk. A request passes the credentials check in handle first and is then matched by path and
 * method, which leads to the fixed list of issue types, to createIssue or to attach. createIssue
 * makes the issue's folder and adds the issue to the list, and attach depends on both, so an issue
 * must be created before files can be added to it. The files written are not read back here;
 * lookups use the list alone.
 */
#include "DevServerTracker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace devserver {

namespace {

std::pair<int, QByteArray> error(int status, const char* message) {
    return {status, QJsonDocument(QJsonObject{{QStringLiteral("error"), QString::fromLatin1(message)}})
                        .toJson(QJsonDocument::Compact)};
}

// A file name that stays inside the issue's folder.
QString safeFileName(const QByteArray& name) {
    // Taking the last path component drops directories, so "../a b.txt" becomes "a b.txt" and then
    // "a_b.txt" below.
    QString base = QFileInfo(QString::fromUtf8(name)).fileName();
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    // A name that ends in a slash leaves nothing, and one such as ".profile" starts with a dot;
    // both are stored as "attachment".
    return base.isEmpty() || base.startsWith(QLatin1Char('.')) ? QStringLiteral("attachment") : base;
}

} // namespace

DevServerTracker::DevServerTracker(QString folder)
    : m_folder(std::move(folder)) {}

void DevServerTracker::setCredentials(QString user, QString token) {
    m_user = std::move(user);
    m_token = std::move(token);
}

// The credentials come before any route, so an unknown path without them answers 401 and not 404.
// A known path with another method matches no branch and ends in the 404 at the bottom. The
// unnamed parameter is the content type, which has no effect on the answer.
std::pair<int, QByteArray> DevServerTracker::handle(const QString& method, const QString& path,
                                                    const QByteArray& authorization,
                                                    const QByteArray& fileName, const QByteArray&,
                                                    const QByteArray& body) {
    // The whole header is compared, so the scheme must be spelt exactly "Basic" with one space
    // before the Base64 text.
    if (authorization != "Basic " + (m_user + QLatin1Char(':') + m_token).toUtf8().toBase64()) {
        return error(401, "tracker credentials required");
    }
    static const QRegularExpression issueTypes(QStringLiteral("^/tracker/api/projects/([^/]+)/issue-types$"));
    static const QRegularExpression attachments(
        QStringLiteral("^/tracker/api/issues/([A-Za-z0-9-]+)/attachments$"));
    if (const auto match = issueTypes.match(path); match.hasMatch() && method == QLatin1String("GET")) {
        if (match.captured(1) != m_projectKey) {
            return error(404, "no such project");
        }
        const QJsonArray types{
            QJsonObject{{QStringLiteral("id"), 3},
                        {QStringLiteral("name"), QStringLiteral("Task")},
                        {QStringLiteral("subtask"), false}},
            QJsonObject{{QStringLiteral("id"), 7},
                        {QStringLiteral("name"), QStringLiteral("Bug")},
                        {QStringLiteral("subtask"), false}},
            QJsonObject{{QStringLiteral("id"), 8},
                        {QStringLiteral("name"), QStringLiteral("Sub-task")},
                        {QStringLiteral("subtask"), true}},
        };
        return {200, QJsonDocument(types).toJson(QJsonDocument::Compact)};
    }
    if (path == QLatin1String("/tracker/api/issues") && method == QLatin1String("POST")) {
        return createIssue(body);
    }
    if (const auto match = attachments.match(path); match.hasMatch() && method == QLatin1String("POST")) {
        return attach(match.captured(1), fileName, body);
    }
    return error(404, "no such resource");
}

std::pair<int, QByteArray> DevServerTracker::createIssue(const QByteArray& body) {
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    const QJsonObject fields = document.object();
    // Both checks are needed: an array such as [] parses without an error but is no object.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return error(400, "the issue must be a JSON object");
    }
    if (fields.value(QStringLiteral("project")).toString() != m_projectKey) {
        return error(400, "unknown project");
    }
    // toInt gives 0 for a missing field and for text, so "3" in quotes is refused while the number
    // 3 passes.
    if (fields.value(QStringLiteral("issueType")).toInt() == 0) {
        return error(400, "unknown issue type");
    }
    // Keys count from 1, so the first issue is PNEU-1. They stay unique because issues are only
    // ever appended; removing one would let a later key repeat.
    TrackedIssue issue{m_projectKey + QLatin1Char('-') + QString::number(m_issues.size() + 1), fields, {}};
    // QFile does not create directories, so the folder must exist before issue.json is opened, and
    // attach relies on it too.
    QDir().mkpath(m_folder + QLatin1Char('/') + issue.key);
    QFile file(m_folder + QLatin1Char('/') + issue.key + QStringLiteral("/issue.json"));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(fields).toJson());
    }
    m_issues.append(issue);
    return {201,
            QJsonDocument(QJsonObject{{QStringLiteral("key"), issue.key}}).toJson(QJsonDocument::Compact)};
}

std::pair<int, QByteArray> DevServerTracker::attach(const QString& key, const QByteArray& fileName,
                                                    const QByteArray& body) {
    // Only a key found in the list goes into a file path. The loop takes a reference so that the
    // appended name stays in the stored issue.
    for (TrackedIssue& issue : m_issues) {
        if (issue.key != key) {
            continue;
        }
        const QString name = safeFileName(fileName);
        // Appended before the size is read below, so the first upload of "log.txt" is stored as
        // "1-log.txt" and a second as "2-log.txt".
        issue.attachments.append(name);
        // Numbered, so that two files of one name do not meet.
        QFile file(m_folder + QLatin1Char('/') + key + QLatin1Char('/') +
                   QString::number(issue.attachments.size()) + QLatin1Char('-') + name);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(body);
        }
        return {201,
                QJsonDocument(QJsonObject{{QStringLiteral("name"), name}}).toJson(QJsonDocument::Compact)};
    }
    return error(404, "no such issue");
}

} // namespace devserver
