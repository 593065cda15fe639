#pragma once

#include <QString>
#include <QUuid>

namespace pneumora {

// Names the run: a new GUID (36 characters, hyphenated) when the run's single instance is built.
class SessionInfo {
public:
    SessionInfo()
        : SessionId(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

    const QString SessionId;
};

} // namespace pneumora
