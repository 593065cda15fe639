/*
 * Feeds a table of command lines to ApplicationOptions::fromArguments and compares every field of
 * each result with the row's expected paths, the unchanged argument list and the real-time flag.
 */
#include "ApplicationOptions.h"

#include <gtest/gtest.h>

namespace pneumora {
namespace {

TEST(ApplicationOptionsTest, ReadsItsOptionsAndIgnoresTheRest) {
    struct Case {
        QStringList arguments;
        QString settingsFile;
        QString dataFolder;
        QString contentFolder;
    };
    const QString program = QStringLiteral("pneumora");
    // A value may follow its option as the next argument or after an equals sign; the second row
    // uses both forms. Empty braces expect an option left unset, and since QString compares null
    // and empty as equal, either passes.
    const std::vector<Case> cases = {
        {{program}, {}, {}, {}},
        {{program, QStringLiteral("--settings-file"), QStringLiteral("/tmp/s.json"),
          QStringLiteral("--data-folder=/tmp/d")},
         QStringLiteral("/tmp/s.json"),
         QStringLiteral("/tmp/d"),
         {}},
        {{program, QStringLiteral("--z9-simulator"), QStringLiteral("--content-folder"), QStringLiteral("c"),
          QStringLiteral("--unknown")},
         {},
         {},
         QStringLiteral("c")},
        // An option without its value is ignored, and does not take the next option as its value.
        {{program, QStringLiteral("--settings-file"), QStringLiteral("--data-folder"), QStringLiteral("d")},
         {},
         QStringLiteral("d"),
         {}},
        {{program, QStringLiteral("--settings-file")}, {}, {}, {}},
        // The program name is never an option.
        {{QStringLiteral("--settings-file=x")}, {}, {}, {}},
    };
    for (const Case& each : cases) {
        // All rows share the same checks, so the joined command line is what tells which row
        // failed.
        SCOPED_TRACE(each.arguments.join(QLatin1Char(' ')).toStdString());
        const ApplicationOptions options = ApplicationOptions::fromArguments(each.arguments);
        EXPECT_EQ(options.settingsFile, each.settingsFile);
        EXPECT_EQ(options.dataFolder, each.dataFolder);
        EXPECT_EQ(options.contentFolder, each.contentFolder);
        EXPECT_EQ(options.arguments, each.arguments)
            << "every argument stays for the parts that read their own";
        // None of these rows turns real time off, so it has to keep its default.
        EXPECT_TRUE(options.realTime);
    }
}

} // namespace
} // namespace pneumora
