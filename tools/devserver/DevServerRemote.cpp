/*
 * Keeps remote sessions in memory and answers two calls: one appends an update to a session, the
 * other reads a session's state or its updates. handle() checks the access key, then the body,
 * then the path. Each update is stamped by nextTicks(), and query() compares these stamps with the
 * one the client sends back, so the stamps must keep rising and must survive formatTicks() and
 * parseTicks() unchanged.
 */
#include "DevServerRemote.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>
#include <chrono>

namespace devserver {

namespace {

// A tick is 100 ns, counted from the Unix epoch, which is why time stamps carry seven decimals.
constexpr qint64 kTicksPerSecond = 10'000'000;
constexpr qint64 kTicksPerMillisecond = 10'000;

std::pair<int, QByteArray> json(int status, const QJsonObject& object) {
    return {status, QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

std::pair<int, QByteArray> text(int status, const char* message) {
    return {status, QByteArray(message)};
}

} // namespace

// QDateTime holds only milliseconds, so the fraction is taken from the ticks themselves. For
// 12345678 ticks the date part ends in 00:00:01 and the fraction is .2345678.
QString DevServerRemote::formatTicks(qint64 ticks) {
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(ticks / kTicksPerMillisecond, Qt::UTC);
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           QStringLiteral(".%1+00:00").arg(ticks % kTicksPerSecond, 7, 10, QLatin1Char('0'));
}

// Gives -1 for text that is not a time stamp, which query() treats as older than every update.
// Fraction and zone are optional; without a zone the time counts as UTC.
qint64 DevServerRemote::parseTicks(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)(?:\.(\d{1,7}))?(Z|[+-]\d\d:\d\d)?$)"));
    const auto match = pattern.match(text);
    if (!match.hasMatch()) {
        return -1;
    }
    QDateTime time = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!time.isValid()) {
        return -1;
    }
    const QString zone = match.captured(3);
    int offsetSeconds = 0;
    if (zone.size() == 6) {
        offsetSeconds =
            (zone.mid(1, 2).toInt() * 3600 + zone.mid(4, 2).toInt() * 60) * (zone[0] == '-' ? -1 : 1);
    }
    // The parsed time counts as local until this line, so it has to come before the conversion to
    // seconds.
    time.setTimeSpec(Qt::UTC);
    // Padding on the right keeps the decimal value: "5" becomes 5000000 ticks, half a second.
    const qint64 fraction = match.captured(2).leftJustified(7, QLatin1Char('0')).toLongLong();
    return (time.toSecsSinceEpoch() - offsetSeconds) * kTicksPerSecond + fraction;
}

qint64 DevServerRemote::nextTicks() {
    const qint64 now =
        std::chrono::duration_cast<std::chrono::duration<qint64, std::ratio<1, kTicksPerSecond>>>(
            std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Two updates within one tick, or a clock set back, would otherwise share or reverse their
    // stamps, and a client asking for newer updates would miss one.
    m_lastTicks = std::max(now, m_lastTicks + 1);
    return m_lastTicks;
}

void DevServerRemote::storeUpdate(const QString& session, const QJsonObject& payload) {
    const qint64 ticks = nextTicks();
    // Creates the session on its first update; a creation time of 0 marks it as new.
    RemoteSession& stored = m_sessions[session];
    if (stored.created == 0) {
        stored.created = ticks;
    }
    stored.lastChange = ticks;
    stored.updates.append({ticks, payload});
}

std::pair<int, QByteArray> DevServerRemote::handle(const QString& path, const QString& code,
                                                   const QString& session, const QByteArray& body) {
    // While no key is set every request is refused, even one with an empty code.
    if (m_key.isEmpty() || code != m_key) {
        return text(401, "a valid access key is required");
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return text(400, "the body is not a JSON object");
    }
    if (path == QLatin1String("/api/PostGetValueChanges")) {
        m_requests.append(document.object());
        return query(document.object());
    }
    if (path == QLatin1String("/api/instructor/update") && !session.trimmed().isEmpty()) {
        storeUpdate(session.trimmed(), document.object());
        return json(200, {{QStringLiteral("stored"), m_sessions[session.trimmed()].updates.size()}});
    }
    return text(404, "not found");
}

std::pair<int, QByteArray> DevServerRemote::query(const QJsonObject& request) {
    const QString name = request.value(QStringLiteral("sessionName")).toString();
    // A lookup with constFind() does not create the session, so asking for an unknown name leaves
    // no trace.
    const auto found = m_sessions.constFind(name);
    if (found == m_sessions.constEnd()) {
        return text(404, "no such session");
    }
    const RemoteSession& session = *found;
    const QString kind = request.value(QStringLiteral("getId")).toString();
    if (kind == QLatin1String("meta")) {
        return json(200, {{QStringLiteral("numberOfItems"), session.updates.size()},
                          {QStringLiteral("creationTime"), formatTicks(session.created)},
                          {QStringLiteral("lastChangeTime"), formatTicks(session.lastChange)}});
    }
    if (kind != QLatin1String("all") && kind != QLatin1String("new")) {
        return text(400, "getId must be meta, all or new");
    }
    // "all" ignores the time stamp it carries.
    const qint64 after = kind == QLatin1String("all")
                             ? -1
                             : parseTicks(request.value(QStringLiteral("lastTimestamp")).toString());
    QJsonArray updates;
    qint64 latest = kind == QLatin1String("all") ? session.created : std::max(after, session.created);
    int latestIndex = -1;
    for (int i = 0; i < session.updates.size(); ++i) {
        // Strictly newer, so a client that sends back latestTimestamp gets nothing twice. With
        // stamps 100, 101 and 105 and a request after 101, only the last is returned, with 105 as
        // the new time stamp and 2 as the item id.
        if (session.updates[i].ticks > after) {
            updates.append(session.updates[i].payload);
            latest = std::max(latest, session.updates[i].ticks);
            latestIndex = i;
        }
    }
    return json(200,
                {{QStringLiteral("latestTimestamp"), formatTicks(latest)},
                 {QStringLiteral("latestItemId"), latestIndex < 0 ? QString() : QString::number(latestIndex)},
                 {QStringLiteral("fullPayload"), updates}});
}

} // namespace devserver
