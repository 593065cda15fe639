#pragma once

#include <QString>

namespace pneumora {

// Written by the build tooling; the application does not read it.
struct TessmoorBuildSettings {
    QString LastBuildTime;
    QString ScriptingBackend;
    QString RepositoryVersion;
};

} // namespace pneumora
