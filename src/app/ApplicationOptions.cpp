/*
 * Turns the command line into options by matching each argument against a small table that pairs
 * an option's name with the member it fills, so a new path option needs only a new row. When an
 * option is repeated, the last value wins.
 */
#include "ApplicationOptions.h"

#include <array>
#include <utility>

namespace pneumora {
namespace {

struct PathOption {
    QString name;
    QString ApplicationOptions::* field;
};

const std::array<PathOption, 3>& pathOptions() {
    static const std::array<PathOption, 3> options = {{
        {QStringLiteral("--settings-file"), &ApplicationOptions::settingsFile},
        {QStringLiteral("--data-folder"), &ApplicationOptions::dataFolder},
        {QStringLiteral("--content-folder"), &ApplicationOptions::contentFolder},
    }};
    return options;
}

} // namespace

ApplicationOptions ApplicationOptions::fromArguments(const QStringList& arguments) {
    ApplicationOptions options;
    options.arguments = arguments;
    for (qsizetype index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments.at(index);
        for (const PathOption& option : pathOptions()) {
            if (argument.startsWith(option.name + QLatin1Char('='))) {
                // The extra 1 skips the equals sign; nothing after it stores an empty path.
                options.*option.field = argument.mid(option.name.size() + 1);
            } else if (argument == option.name && index + 1 < arguments.size() &&
                       !arguments.at(index + 1).startsWith(QStringLiteral("--"))) {
                // Moves past the value so that the outer loop does not read it as an argument.
                options.*option.field = arguments.at(++index);
            }
        }
    }
    return options;
}

} // namespace pneumora
