#include "SettingsStore.h"

#include "LogCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("settings.json")); }

    void writeFile(const QByteArray& bytes) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

TEST_F(SettingsStoreTest, ValuesSurviveAReopenWithTheirTypes) {
    {
        SettingsStore store(path());
        store.setString(QStringLiteral("Username"), QStringLiteral("nurse@example.org"));
        store.setInt(QStringLiteral("SbtPeep"), 5);
        store.setFloat(QStringLiteral("Scale"), 1.0);
        store.setBool(QStringLiteral("Flag"), true);
        store.setInt(QStringLiteral("Zero"), 0);
        store.setString(QStringLiteral("Empty"), QString());
    }
    SettingsStore store(path());
    EXPECT_EQ(store.getString(QStringLiteral("Username")), QStringLiteral("nurse@example.org"));
    EXPECT_EQ(store.getInt(QStringLiteral("SbtPeep"), -1), 5);
    EXPECT_EQ(store.getFloat(QStringLiteral("Scale"), -1.0), 1.0);
    // A float that happens to be whole stays a float.
    EXPECT_EQ(store.getInt(QStringLiteral("Scale"), -1), -1);
    EXPECT_TRUE(store.getBool(QStringLiteral("Flag")));
    EXPECT_TRUE(store.has(QStringLiteral("Zero")));
    EXPECT_TRUE(store.has(QStringLiteral("Empty")));
}

TEST_F(SettingsStoreTest, AbsentKeysAndOtherTypesGiveTheFallback) {
    SettingsStore store(path());
    store.setString(QStringLiteral("Text"), QStringLiteral("7"));
    store.setInt(QStringLiteral("Number"), 7);

    EXPECT_EQ(store.getInt(QStringLiteral("Missing"), 42), 42);
    EXPECT_EQ(store.getString(QStringLiteral("Missing")), QString());
    EXPECT_FALSE(store.has(QStringLiteral("Missing"))) << "a read must not create the key";
    EXPECT_EQ(store.getInt(QStringLiteral("Text"), 42), 42);
    EXPECT_EQ(store.getString(QStringLiteral("Number"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(store.getFloat(QStringLiteral("Number")), 7.0);
    EXPECT_FALSE(store.getBool(QStringLiteral("Number")));
    // Keys are case-sensitive: these are two settings.
    store.setInt(QStringLiteral("EULAAgreement"), 1);
    EXPECT_FALSE(store.has(QStringLiteral("EulaAgreement")));
}

TEST_F(SettingsStoreTest, RemoveDeletesTheKeyFromTheFile) {
    {
        SettingsStore store(path());
        store.setInt(QStringLiteral("UserLoggedIn"), 1);
        store.remove(QStringLiteral("UserLoggedIn"));
        store.remove(QStringLiteral("NeverThere"));
    }
    EXPECT_FALSE(SettingsStore(path()).has(QStringLiteral("UserLoggedIn")));
}

TEST_F(SettingsStoreTest, ACorruptFileGivesDefaultsALogLineAndIsKeptAside) {
    for (const QByteArray& bytes :
         {QByteArray("{\"SbtPeep\": 5,"), QByteArray("[1, 2]"), QByteArray("\xff\xfe")}) {
        writeFile(bytes);
        support::LogCapture log;
        SettingsStore store(path());
        EXPECT_EQ(store.getInt(QStringLiteral("SbtPeep"), -1), -1);
        EXPECT_TRUE(log.contains({path(), QStringLiteral("not a JSON object")}))
            << log.warnings().join('\n').toStdString();

        store.setInt(QStringLiteral("SbtPeep"), 6);
        EXPECT_EQ(SettingsStore(path()).getInt(QStringLiteral("SbtPeep")), 6);
        QFile aside(path() + QStringLiteral(".corrupt"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), bytes);
        aside.close();
        QFile::remove(path());
    }
}

TEST_F(SettingsStoreTest, AnOutOfRangeIntGivesTheFallback) {
    writeFile("{\"Big\": 99999999999}");
    EXPECT_EQ(SettingsStore(path()).getInt(QStringLiteral("Big"), 3), 3);
}

TEST_F(SettingsStoreTest, AStoreInAFolderThatCannotBeCreatedKeepsWorkingInMemory) {
    writeFile("{}");
    // A file stands where the folder should be.
    support::LogCapture log;
    SettingsStore store(path() + QStringLiteral("/settings.json"));
    store.setInt(QStringLiteral("SbtPeep"), 5);
    EXPECT_TRUE(log.contains({QStringLiteral("cannot be created")}));
    EXPECT_EQ(store.getInt(QStringLiteral("SbtPeep")), 5);
}

} // namespace
} // namespace platform
