#include "mdlBuildData.h"

#include <gtest/gtest.h>

namespace pneumora {
namespace {

mdlAppVersion Version(int major, int minor, int patch, mdlBuildType type, int build) {
    mdlAppVersion version;
    version.Major = major;
    version.Minor = minor;
    version.Patch = patch;
    version.buildType = type;
    version.Build = build;
    return version;
}

struct VersionCase {
    mdlAppVersion version;
    const char* shortText;
    const char* longText;
};

TEST(BuildVersionTest, ShortAndLongTexts) {
    const VersionCase table[] = {
        {Version(2, 1, 0, mdlBuildType::Beta, 17), "2.1 Beta17", "2.1.0 (Beta 17)"},
        {Version(3, 0, 2, mdlBuildType::Release_Candidate, 5), "3.0.2 RC5", "3.0.2 (Release_Candidate 5)"},
        {Version(1, 4, 0, mdlBuildType::Development, 3), "1.4 Dev3", "1.4.0 (Development 3)"},
        {Version(1, 4, 1, mdlBuildType::Alpha, 9), "1.4.1 Alpha9", "1.4.1 (Alpha 9)"},
        {Version(2, 1, 0, mdlBuildType::Release, 40), "2.1 ", "2.1.0 "},
        {Version(2, 1, 0, static_cast<mdlBuildType>(9), 40), "2.1 ", "2.1.0 ( 40)"},
    };
    for (auto row : table) {
        mdlBuildData data;
        data.build.versions = {row.version, Version(0, 1, 0, mdlBuildType::Beta, 1)};
        EXPECT_EQ(data.GetBuildVersionString(), QLatin1String(row.shortText));
        EXPECT_EQ(row.version.ToString(), QLatin1String(row.longText));
    }
    EXPECT_EQ(mdlBuildData().GetBuildVersionString(), QString());
}

TEST(BuildVersionTest, XmlRoundTripKeepsVersionsNotesAndDate) {
    mdlBuild build;
    build.releaseNotes = QStringLiteral("First & foremost");
    auto version = Version(2, 1, 3, mdlBuildType::Beta, 17);
    version.date = QDateTime(QDate(2024, 3, 7), QTime(9, 5));
    version.notes = {Note{Note::Category::Fixes, QStringLiteral("Alarm <limits> kept")}};
    build.versions = {version, Version(2, 0, 0, mdlBuildType::Release, 1)};

    const QString xml = build.ToXML();
    EXPECT_FALSE(xml.startsWith(QStringLiteral("<?xml")));
    EXPECT_TRUE(xml.contains(QStringLiteral("2024_03_07__09_05")));

    const mdlBuild read = mdlBuild::FromXML(xml);
    ASSERT_EQ(read.versions.size(), 2);
    const auto& current = *read.CurrentVersion();
    EXPECT_EQ(current.Patch, 3);
    EXPECT_EQ(current.buildType, mdlBuildType::Beta);
    EXPECT_EQ(current.date, version.date);
    ASSERT_EQ(current.notes.size(), 1);
    EXPECT_EQ(current.notes[0].category, Note::Category::Fixes);
    EXPECT_EQ(current.notes[0].description, QStringLiteral("Alarm <limits> kept"));
    EXPECT_EQ(read.releaseNotes, build.releaseNotes);
}

TEST(BuildVersionTest, UndeclaredXmlIsIgnored) {
    const auto read = mdlBuild::FromXML(QStringLiteral(
        "<mdlBuild><future>x<deep/></future><versions><mdlAppVersion><Major>4</Major><colour>red</colour>"
        "</mdlAppVersion></versions></mdlBuild>"));
    ASSERT_EQ(read.versions.size(), 1);
    EXPECT_EQ(read.versions[0].Major, 4);
}

} // namespace
} // namespace pneumora
