#include "ContentFolder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ContentFolderTest, AddressesStayInsideTheFolder) {
    const ContentFolder folder(QStringLiteral("/opt/pneumora/content"));
    struct Case {
        const char* address;
        std::optional<QString> file;
    };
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

} // namespace
} // namespace platform
