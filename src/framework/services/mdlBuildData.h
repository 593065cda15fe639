#pragma once

#include "mdlBuild.h"

#include <QString>

namespace pneumora {

// The editor-set data asset that carries the build record.
class mdlBuildData {
public:
    mdlBuild build;

    // The short version text: "2.1 Beta17", "3.0.2 RC5", and "2.1 " (with its blank) for a release;
    // empty while the record has no version.
    QString GetBuildVersionString() const;
};

} // namespace pneumora
