#pragma once

#include "DevServerFailures.h"
#include "DevServerRemote.h"
#include "DevServerTracker.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace devserver {

// A portal account of the stand-in.
struct Account {
    QString user;
    QString password;
    QStringList groups;
};

// What the stand-in saw of one request, for tests and the console.
struct RecordedRequest {
    QString method;
    QString path;
    QString query;
    QByteArray authorization;
    QByteArray cookie;
};

// One answer: status, type, body and extra header lines.
struct Reply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

// The local stand-in for the web services the application talks to, on the loopback address only:
//   GET  /.oauth/userinfo?noredirect          the portal's user info, Basic credentials of an account
//   GET  /config/runtime-config.prod.json     the runtime configuration (its endpoint points back here)
//   GET  /tracker/api/projects/KEY/issue-types, POST /tracker/api/issues,
//   POST /tracker/api/issues/KEY-N/attachments  the issue tracker (kept in the data folder)
//   POST /analytics/events                    analytics batches (kept in the data folder)
//   POST /api/...                             the remote-session backend (DevServerRemote.h)
//   GET  /speedtest/file[?bytes=N]            N bytes (20 MB by default) for the connection probe
//   POST /devserver/failure?route=R&mode=M[&delay=MS]  makes route R (userinfo, config, tracker, analytics,
//        remote, speedtest) answer slowly, not at all, by closing the connection, with junk or with status
//        500; mode none restores it.
class DevServer final : public QAbstractHttpServer {
    Q_OBJECT

public:
    explicit DevServer(const QString& dataFolder, QObject* parent = nullptr);

    // Listens on 127.0.0.1 at the port, or at a free one for 0; gives the port, 0 when it could not.
    quint16 start(quint16 port = 0);
    QUrl baseUrl() const;

    DevServerFailures& failures() { return m_failures; }
    DevServerTracker& tracker() { return m_tracker; }
    DevServerRemote& remote() { return m_remote; }
    const QList<RecordedRequest>& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    QList<Account>& accounts() { return m_accounts; }
    // The configuration served; by default its analytics endpoint is this server's.
    void setRuntimeConfig(const QByteArray& json) { m_runtimeConfig = json; }
    QList<QByteArray> analyticsBatches() const { return m_analyticsBatches; }

Q_SIGNALS:
    void requestRecorded(const devserver::RecordedRequest& request);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Reply answer(const QString& route, const QHttpServerRequest& request);
    Reply userInfo(const QHttpServerRequest& request) const;
    Reply runtimeConfig() const;
    Reply analytics(const QHttpServerRequest& request);
    Reply control(const QHttpServerRequest& request);
    Reply speedTest(const QHttpServerRequest& request) const;
    void send(const QHttpServerRequest& request, QTcpSocket* socket, const QString& route);

    QString m_dataFolder;
    quint16 m_port = 0;
    DevServerFailures m_failures;
    DevServerTracker m_tracker;
    DevServerRemote m_remote;
    QList<Account> m_accounts;
    QList<RecordedRequest> m_requests;
    QByteArray m_runtimeConfig;
    QList<QByteArray> m_analyticsBatches;
};

// Writes one complete HTTP/1.1 answer on the socket.
void writeReply(QTcpSocket* socket, const Reply& reply);

} // namespace devserver
