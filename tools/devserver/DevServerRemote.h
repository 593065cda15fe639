#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <utility>

namespace devserver {

// One stored update of a remote session and when it was stored (100-ns ticks since the epoch, UTC).
struct RemoteUpdate {
    qint64 ticks = 0;
    QJsonObject payload; // command, displaytext, modelparams, ventparams, metadata
};

struct RemoteSession {
    qint64 created = 0;
    qint64 lastChange = 0;
    QList<RemoteUpdate> updates;
};

// The remote-session backend of the stand-in: sessions by name, each a list of timestamped updates.
//   POST /api/PostGetValueChanges?code=KEY  {"getId":"meta"|"all"|"new","sessionName","lastTimestamp"}
//        meta -> {"numberOfItems","creationTime","lastChangeTime"}; all, new -> {"latestTimestamp",
//        "latestItemId","fullPayload":[...]}; an unknown session answers 404
//   POST /api/instructor/update?code=KEY&session=NAME  one update, {"command","displaytext","modelparams":
//        [{"id","value"}],"ventparams":[{"name","value"}],"metadata":[{"type","data"}]}; makes the session
// Time stamps carry seven fractional digits and the zone ("2026-01-31T09:15:02.1234567+00:00"); every
// update gets a later stamp than the one before.
class DevServerRemote {
public:
    // The access key both sides must send as "code"; without one every request is refused.
    void setAccessKey(QString key) { m_key = std::move(key); }
    const QString& accessKey() const { return m_key; }
    const QMap<QString, RemoteSession>& sessions() const { return m_sessions; }
    QList<QJsonObject> requests() const { return m_requests; }

    // Stores one update for the session (made when missing); what the instructor call does.
    void storeUpdate(const QString& session, const QJsonObject& payload);

    std::pair<int, QByteArray> handle(const QString& path, const QString& code, const QString& session,
                                      const QByteArray& body);

    static QString formatTicks(qint64 ticks);
    // The ticks of an ISO 8601 text with up to seven fractional digits and an optional zone; -1 if none.
    static qint64 parseTicks(const QString& text);

private:
    std::pair<int, QByteArray> query(const QJsonObject& request);
    qint64 nextTicks();

    QString m_key;
    QMap<QString, RemoteSession> m_sessions;
    QList<QJsonObject> m_requests;
    qint64 m_lastTicks = 0;
};

} // namespace devserver
