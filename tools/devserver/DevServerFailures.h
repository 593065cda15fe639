#pragma once

#include <QHash>
#include <QString>

namespace devserver {

// How a route answers: normally, after a delay, not at all (the client times out), by closing the
// connection, with a page that is not what the client expects, or with status 500 (storing nothing).
enum class FailureMode { None, Slow, Silent, Refuse, Junk, Error };

struct Failure {
    FailureMode mode = FailureMode::None;
    int delayMs = 0; // for Slow
};

// The failure asked for each route ("userinfo", "config", "tracker", "analytics", "remote", "speedtest"); a
// route without one
// answers normally.
class DevServerFailures {
public:
    // Mode names as the control request and the command line spell them: none, slow, silent, refuse, junk,
    // error.
    static bool parseMode(const QString& name, FailureMode& mode);
    void set(const QString& route, Failure failure);
    Failure of(const QString& route) const { return m_failures.value(route); }
    void clear() { m_failures.clear(); }

private:
    QHash<QString, Failure> m_failures;
};

} // namespace devserver
