/*
 * Checks how a content address becomes an absolute file path, or no path at all when the address
 * would leave its folder. One test works on the address text alone, with a table of addresses and
 * the answer for each. The other builds a real directory tree with links, because a link can lead
 * outside even when its address looks harmless.
 */
#include "ContentFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ContentFolderTest, AddressesStayInsideTheFolder) {
    const ContentFolder folder(QStringLiteral("/opt/pneumora/content"));
    struct Case {
        const char* address;
        std::optional<QString> file;
    };
    // "../content-other/a.json" resolves to a sibling whose path starts with the same characters
    // as the folder, so comparing bare string prefixes would wrongly accept it.
    // "scenes/../configs/a.json" climbs too, but lands inside and comes back without the dots.
    const std::vector<Case> cases = {
        {"scenes/First.qml", QStringLiteral("/opt/pneumora/content/scenes/First.qml")},
        {"scenes/../configs/a.json", QStringLiteral("/opt/pneumora/content/configs/a.json")},
        {"./a.json", QStringLiteral("/opt/pneumora/content/a.json")},
        {"", std::nullopt},
        {"..", std::nullopt},
        {"../content-other/a.json", std::nullopt},
        {"scenes/../../a.json", std::nullopt},
        {"/etc/passwd", std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(folder.filePath(QString::fromUtf8(each.address)), each.file) << each.address;
    }
}

// A link inside the folder is followed only while it stays inside; the folder itself may be a link.
TEST(ContentFolderTest, LinksThatLeadOutOfTheFolderAreRefused) {
    QTemporaryDir place;
    const QDir base(place.path());
    ASSERT_TRUE(base.mkpath(QStringLiteral("real/scenarios")));
    ASSERT_TRUE(base.mkpath(QStringLiteral("outside")));
    for (const QString& name :
         {QStringLiteral("outside/secret.sce"), QStringLiteral("real/scenarios/a.sce")}) {
        QFile file(base.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(base.filePath(QStringLiteral("outside/secret.sce")),
                            base.filePath(QStringLiteral("real/scenarios/out.sce"))));
    ASSERT_TRUE(
        QFile::link(base.filePath(QStringLiteral("outside")), base.filePath(QStringLiteral("real/up"))));
    ASSERT_TRUE(QFile::link(base.filePath(QStringLiteral("real/scenarios/a.sce")),
                            base.filePath(QStringLiteral("real/in.sce"))));
    ASSERT_TRUE(QFile::link(base.filePath(QStringLiteral("real")), base.filePath(QStringLiteral("content"))));

    const ContentFolder folder(base.filePath(QStringLiteral("content")));
    EXPECT_EQ(folder.filePath(QStringLiteral("scenarios/out.sce")), std::nullopt);
    EXPECT_EQ(folder.filePath(QStringLiteral("up/secret.sce")), std::nullopt);
    // The answer keeps the link's own name, in.sce, rather than its target scenarios/a.sce.
    // Building the expected path from root() leaves open how the linked folder itself is spelled.
    EXPECT_EQ(folder.filePath(QStringLiteral("in.sce")), folder.root() + QStringLiteral("/in.sce"));
    EXPECT_EQ(folder.filePath(QStringLiteral("scenarios/a.sce")),
              folder.root() + QStringLiteral("/scenarios/a.sce"));
}

} // namespace
} // namespace platform
