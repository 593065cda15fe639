#pragma once

#include <QStringList>

namespace pneumora {

// The process's command-line arguments, as the run was started with them; components that read their
// own options take this from the run-wide injector.
struct ApplicationArguments {
    QStringList values;
};

} // namespace pneumora
