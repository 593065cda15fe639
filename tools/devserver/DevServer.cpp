/*
 * Answers HTTP requests on the loopback address in place of the real services, with failures on
 * demand. handleRequest() records each request, maps its path to a route name and looks up the
 * failure set for that route; without one, answer() passes the request to the handler of the route
 * and writeReply() sends the result. The route names tie routeOf(), answer() and the failure table
 * together, so a new service needs the same name in each. Accounts, recorded requests and
 * analytics batches stay in memory for tests to read or change.
 */
#include "DevServer.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>
#include <array>
#include <utility>

namespace devserver {

namespace {

// A status outside the list still gets a phrase, as in "503 Status", so the status line keeps its
// usual form.
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

Reply jsonReply(int status, const QJsonDocument& document) {
    return {status, "application/json", document.toJson(QJsonDocument::Compact), {}};
}

Reply textReply(int status, const QByteArray& text) {
    return {status, "text/plain", text, {}};
}

// The route of a path: the first entry whose prefix starts it.
QString routeOf(const QString& path) {
    // Prefixes are compared from the start of the path, so /tracker/api/issues is "tracker" and
    // not "remote". No prefix here begins another one; an entry that did would have to stand
    // before the shorter one.
    static const std::array<std::pair<const char*, const char*>, 7> routes = {{
        {"/.oauth/userinfo", "userinfo"},
        {"/config/", "config"},
        {"/tracker/", "tracker"},
        {"/analytics/", "analytics"},
        {"/devserver/", "control"},
        {"/api/", "remote"},
        {"/speedtest/", "speedtest"},
    }};
    for (const auto& [prefix, route] : routes) {
        if (path.startsWith(QLatin1String(prefix))) {
            return QString::fromLatin1(route);
        }
    }
    // An empty route matches no branch in answer() and so ends in its 404.
    return {};
}

QString methodName(QHttpServerRequest::Method method) {
    // The handlers tell only GET and POST apart, so other methods share one name.
    return method == QHttpServerRequest::Method::Get    ? QStringLiteral("GET")
           : method == QHttpServerRequest::Method::Post ? QStringLiteral("POST")
                                                        : QStringLiteral("OTHER");
}

} // namespace

// Builds the whole answer first and hands it to the socket in one write. The socket stays open, so
// the client finds the end of the body by Content-Length alone.
void writeReply(QTcpSocket* socket, const Reply& reply) {
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    // Names and values are written as they are, so neither may contain a line break.
    for (const auto& [name, value] : reply.headers) {
        out += name + ": " + value + "\r\n";
    }
    // The size counts bytes, as the header requires, and the empty line after it ends the headers.
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
    out += reply.body;
    socket->write(out);
}

DevServer::DevServer(const QString& dataFolder, QObject* parent)
    : QAbstractHttpServer(parent)
    , m_dataFolder(dataFolder)
    , m_tracker(dataFolder + QStringLiteral("/tracker")) {
    // The three accounts cover the access levels a client derives from groups: expert, advanced
    // through the partner group, and basic with no group at all.
    m_accounts = {
        {QStringLiteral("ann@example.org"), QStringLiteral("secret"), {QStringLiteral("Simulator_expert")}},
        {QStringLiteral("ben@example.org"), QStringLiteral("secret"), {QStringLiteral("partner-net")}},
        {QStringLiteral("cem@example.org"), QStringLiteral("secret"), {}},
    };
}

quint16 DevServer::start(quint16 port) {
    // Kept because baseUrl() and the default runtime configuration build their addresses from it;
    // until start() succeeds they would name port 0.
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port;
}

QUrl DevServer::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

// Returns true on every path, which tells the base class that the request is dealt with, even when
// nothing is sent.
bool DevServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QString path = request.url().path();
    RecordedRequest record{methodName(request.method()), path, request.url().query(),
                           request.value("authorization"), request.value("cookie")};
    // Recorded before any failure applies, so tests can also count requests that were refused or
    // left without an answer.
    m_requests.append(record);
    Q_EMIT requestRecorded(record);

    const QString route = routeOf(path);
    // The control route is exempt from failures, so a mode can be reset whatever has been set
    // before.
    const Failure failure = route == QLatin1String("control") ? Failure{} : m_failures.of(route);
    switch (failure.mode) {
    case FailureMode::Silent:
        return true; // the connection stays open and nothing comes
    case FailureMode::Refuse:
        // Drops the connection at once without an HTTP answer, which the client sees as a network
        // error and not as a status.
        socket->abort();
        return true;
    case FailureMode::Junk:
        // Status 200 is deliberate: the client gets past its status check and has to notice that
        // the content is wrong.
        writeReply(socket, {200, "text/html", "<html><body>Maintenance</body></html>", {}});
        return true;
    case FailureMode::Error:
        // After the delay, if one is asked for: a client can be caught in the middle of a failing post.
        QTimer::singleShot(failure.delayMs, socket, [socket = QPointer<QTcpSocket>(socket)] {
            if (socket) {
                writeReply(socket, textReply(500, "failing on request"));
            }
        });
        return true;
    case FailureMode::Slow: {
        // The answer is made at once, sent later; a socket gone meanwhile takes nothing.
        const Reply reply = answer(route, request);
        QTimer::singleShot(failure.delayMs, socket, [socket = QPointer<QTcpSocket>(socket), reply] {
            if (socket) {
                writeReply(socket, reply);
            }
        });
        return true;
    }
    case FailureMode::None:
        break;
    }
    writeReply(socket, answer(route, request));
    return true;
}

void DevServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    writeReply(socket, textReply(404, "not found"));
}

// Picks the handler by route name; the handlers check methods and paths themselves where these
// matter.
Reply DevServer::answer(const QString& route, const QHttpServerRequest& request) {
    if (route == QLatin1String("userinfo")) {
        return userInfo(request);
    }
    if (route == QLatin1String("config")) {
        return runtimeConfig();
    }
    if (route == QLatin1String("tracker")) {
        // The tracker takes plain values, not the request, and returns a status with a body that
        // is sent as JSON whatever the status.
        const auto [status, body] = m_tracker.handle(
            methodName(request.method()), request.url().path(), request.value("authorization"),
            request.value("x-file-name"), request.value("content-type"), request.body());
        return {status, "application/json", body, {}};
    }
    if (route == QLatin1String("analytics")) {
        return analytics(request);
    }
    if (route == QLatin1String("control")) {
        return control(request);
    }
    if (route == QLatin1String("remote")) {
        const QUrlQuery query = request.query();
        // Code and session are fully decoded first, so percent-encoded characters in the address
        // compare equal to the plain key and session name.
        const auto [status, body] = m_remote.handle(
            request.url().path(), query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded),
            query.queryItemValue(QStringLiteral("session"), QUrl::FullyDecoded), request.body());
        // The remote backend writes JSON only with status 200 and plain text for its errors, so
        // the type follows from the status.
        return {status, status == 200 ? "application/json" : "text/plain", body, {}};
    }
    if (route == QLatin1String("speedtest")) {
        return speedTest(request);
    }
    return textReply(404, "not found");
}

Reply DevServer::userInfo(const QHttpServerRequest& request) const {
    const QByteArray authorization = request.value("authorization");
    // The six characters checked here, space included, are the ones mid(6) cuts off below.
    if (!authorization.startsWith("Basic ")) {
        return textReply(401, "credentials required");
    }
    const QString pair = QString::fromUtf8(QByteArray::fromBase64(authorization.mid(6)));
    // Splits at the first colon, so a password may contain colons and a user name may not: "a:b:c"
    // is user a with password b:c. Without a colon the whole text is the user and the password is
    // empty.
    const qsizetype colon = pair.indexOf(QLatin1Char(':'));
    const QString user = pair.left(colon);
    const QString password = colon < 0 ? QString() : pair.mid(colon + 1);
    for (const Account& account : m_accounts) {
        if (account.user == user && account.password == password) {
            QJsonObject properties{{QStringLiteral("email"), account.user},
                                   {QStringLiteral("username"), account.user}};
            // Clients read the access level from groupList.list, so this nesting must stay as it
            // is.
            QJsonObject info{
                {QStringLiteral("realm"), QStringLiteral("portal")},
                {QStringLiteral("properties"), properties},
                {QStringLiteral("roleList"), QJsonObject{{QStringLiteral("list"), QJsonArray{}}}},
                {QStringLiteral("groupList"),
                 QJsonObject{{QStringLiteral("list"), QJsonArray::fromStringList(account.groups)}}}};
            Reply reply = jsonReply(200, QJsonDocument(info));
            // A session cookie, as a portal sets one: a client that keeps it would send it next time.
            reply.headers.append(
                {"Set-Cookie", "portal_session=" + account.user.toUtf8().toHex() + "; Path=/"});
            return reply;
        }
    }
    return textReply(401, "unknown user or wrong password");
}

Reply DevServer::runtimeConfig() const {
    // A configuration set by a test is sent byte for byte without being parsed, so it may also be
    // deliberately malformed.
    if (!m_runtimeConfig.isEmpty()) {
        return {200, "application/json", m_runtimeConfig, {}};
    }
    // Built anew for each request, because the port is not yet known when the server is
    // constructed.
    const QJsonObject config{{QStringLiteral("analytics"),
                              QJsonObject{{QStringLiteral("events_endpoint_url"),
                                           baseUrl().toString() + QStringLiteral("/analytics/events")}}},
                             {QStringLiteral("secondary_config_url"), QString()}};
    return jsonReply(200, QJsonDocument(config));
}

Reply DevServer::analytics(const QHttpServerRequest& request) {
    if (request.method() != QHttpServerRequest::Method::Post) {
        return textReply(405, "POST only");
    }
    // Kept in memory before the file is touched, so tests see the batch even if the file cannot be
    // opened; the client gets 204 in both cases.
    m_analyticsBatches.append(request.body());
    QDir().mkpath(m_dataFolder);
    QFile file(m_dataFolder + QStringLiteral("/analytics.jsonl"));
    if (file.open(QIODevice::Append)) {
        // The added line break puts each batch on a line of its own, provided that the batch
        // itself contains none.
        file.write(request.body() + '\n');
    }
    return {204, "text/plain", {}, {}};
}

Reply DevServer::speedTest(const QHttpServerRequest& request) const {
    constexpr qint64 kDefaultBytes = 20LL * 1000 * 1000;
    constexpr qint64 kMaxBytes = 200LL * 1000 * 1000;
    const qint64 asked = request.query().queryItemValue(QStringLiteral("bytes")).toLongLong();
    // A missing, non-numeric, zero or negative size gives the default. bytes=5000 gives 5000
    // bytes, bytes=abc gives 20,000,000 and bytes=900000000 is cut to 200,000,000; the limit
    // matters because the whole body is built in memory.
    const qint64 bytes = asked > 0 ? std::min(asked, kMaxBytes) : kDefaultBytes;
    return {200, "application/octet-stream", QByteArray(bytes, '\0'), {}};
}

Reply DevServer::control(const QHttpServerRequest& request) {
    const QUrlQuery query = request.query();
    FailureMode mode = FailureMode::None;
    // The path is compared first, so the mode is parsed only for the one control address; a
    // missing or unknown mode gets the usage text.
    if (request.url().path() != QLatin1String("/devserver/failure") ||
        !DevServerFailures::parseMode(query.queryItemValue(QStringLiteral("mode")), mode)) {
        return textReply(
            400, "use /devserver/failure?route=ROUTE&mode=none|slow|silent|refuse|junk|error[&delay=MS]");
    }
    // A missing delay reads as 0. With route=config&mode=slow&delay=500 each later config answer
    // comes half a second late, until mode=none removes the entry.
    m_failures.set(query.queryItemValue(QStringLiteral("route")),
                   {mode, query.queryItemValue(QStringLiteral("delay")).toInt()});
    return textReply(200, "ok");
}

} // namespace devserver
