/*
 * Checks a JSON-backed key/value store through its public calls and through the bytes it leaves on
 * disk. Tests that need a prepared file write it before they construct a store on that path.
 * Persistence is checked by letting one store go out of scope and opening another on the same
 * path, since a store that is still alive makes the next one read-only. Where a refused, locked or
 * unreachable file has to be reported, the warnings are captured and searched.
 */
#include "SettingsStore.h"

#include "LogCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

// gtest builds a new fixture for each test, so the folder starts empty and is deleted together
// with the fixture.
class SettingsStoreTest : public ::testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("settings.json")); }

    // Opening with WriteOnly truncates, so the bytes replace any earlier content, and the QFile
    // destructor flushes them before a store can read the path. A failed ASSERT leaves this
    // helper, not the calling test.
    void writeFile(const QByteArray& bytes) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

TEST_F(SettingsStoreTest, ValuesSurviveAReopenWithTheirTypes) {
    {
        // The inner scope destroys this store before the next one opens, so the values read below
        // come from the file and not from memory.
        SettingsStore store(path());
        store.setString(QStringLiteral("Username"), QStringLiteral("nurse@example.org"));
        store.setInt(QStringLiteral("SbtPeep"), 5);
        store.setFloat(QStringLiteral("Scale"), 1.0);
        store.setBool(QStringLiteral("Flag"), true);
        // Zero and the empty string equal the usual defaults, so has() is what tells these stored
        // values from absent keys.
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
    // The text looks like a number on purpose: getInt() must give the fallback 42 and not parse it
    // to 7.
    store.setString(QStringLiteral("Text"), QStringLiteral("7"));
    store.setInt(QStringLiteral("Number"), 7);

    EXPECT_EQ(store.getInt(QStringLiteral("Missing"), 42), 42);
    EXPECT_EQ(store.getString(QStringLiteral("Missing")), QString());
    EXPECT_FALSE(store.has(QStringLiteral("Missing"))) << "a read must not create the key";
    EXPECT_EQ(store.getInt(QStringLiteral("Text"), 42), 42);
    EXPECT_EQ(store.getString(QStringLiteral("Number"), QStringLiteral("none")), QStringLiteral("none"));
    // An int widens to a float, 7 to 7.0, while the reverse direction gives the fallback.
    EXPECT_EQ(store.getFloat(QStringLiteral("Number")), 7.0);
    // A non-zero int does not count as true; without an explicit fallback the answer is false.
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
        // Removing a key that was never stored must do no harm.
        store.remove(QStringLiteral("NeverThere"));
    }
    EXPECT_FALSE(SettingsStore(path()).has(QStringLiteral("UserLoggedIn")));
}

// Each refused file is kept under its own number: a second corruption must not delete the first copy.
TEST_F(SettingsStoreTest, ARefusedFileGivesDefaultsALogLineAndIsKeptAsideUnderItsOwnNumber) {
    // About 120 kB in all, well under the size limit, so this file is refused for its nesting and
    // not for its length.
    const QByteArray deep =
        QByteArray("{\"SbtPeep\": ") + QByteArray(60000, '[') + QByteArray(60000, ']') + "}";
    // Well-formed JSON whose value alone fills 1 MB; the 16 bytes of key, quotes and braces push
    // it over the limit.
    const QByteArray large = "{\"Username\": \"" + QByteArray(1024 * 1024, 'a') + "\"}";
    // One round: the bytes on disk, the reason the warning must give and the suffix of the kept
    // copy.
    struct Case {
        QByteArray bytes;
        QString why;
        QString aside;
    };
    // The order matters: the rounds share one folder and the suffix counts up, so a case inserted
    // in the middle shifts the numbers of those after it.
    const std::vector<Case> cases{
        {"{\"SbtPeep\": 5,", QStringLiteral("not a JSON object"), QStringLiteral(".corrupt")},
        {"[1, 2]", QStringLiteral("not a JSON object"), QStringLiteral(".corrupt.2")},
        {"\xff\xfe", QStringLiteral("not a JSON object"), QStringLiteral(".corrupt.3")},
        {deep, QStringLiteral("deeper than a flat list"), QStringLiteral(".corrupt.4")},
        {"{\"SbtPeep\": {\"a\": 1}}", QStringLiteral("deeper than a flat list"),
         QStringLiteral(".corrupt.5")},
        {large, QStringLiteral("larger than 1 MB"), QStringLiteral(".corrupt.6")},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.why.toStdString() + " " + each.aside.toStdString());
        writeFile(each.bytes);
        // A new capture per round, so a warning from an earlier case cannot satisfy this one.
        support::LogCapture log;
        {
            SettingsStore store(path());
            EXPECT_EQ(store.getInt(QStringLiteral("SbtPeep"), -1), -1);
            EXPECT_TRUE(log.contains({path(), each.why, path() + each.aside}))
                << log.warnings().join('\n').toStdString();
            // After a refusal the store must still be able to write a new file at the original
            // path.
            store.setInt(QStringLiteral("SbtPeep"), 6);
        }
        EXPECT_EQ(SettingsStore(path()).getInt(QStringLiteral("SbtPeep")), 6);
        QFile aside(path() + each.aside);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), each.bytes);
        aside.close();
        // Just the settings file goes; the copies stay, which forces the next round to find a free
        // number.
        QFile::remove(path());
    }
    EXPECT_TRUE(QFile::exists(path() + QStringLiteral(".corrupt"))) << "the first copy is kept";
}

TEST_F(SettingsStoreTest, TheFileIsWrittenCompactly) {
    {
        SettingsStore store(path());
        store.setInt(QStringLiteral("SbtPeep"), 5);
        store.setString(QStringLiteral("LanguageCode"), QStringLiteral("de"));
    }
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // LanguageCode comes first although it was set last: the keys are written in sorted order,
    // without spaces and with one newline at the end.
    EXPECT_EQ(file.readAll(), QByteArray("{\"LanguageCode\":\"de\",\"SbtPeep\":5}\n"));
}

// A second instance on the same file reads it, says once that it does not write, and leaves it alone.
TEST_F(SettingsStoreTest, ASecondStoreOnALockedFileRunsWithoutWriting) {
    SettingsStore first(path());
    first.setInt(QStringLiteral("SbtPeep"), 5);
    // Capturing starts after the first store is open, so the single warning expected below belongs
    // to the second.
    support::LogCapture log;
    SettingsStore second(path());
    EXPECT_TRUE(second.isReadOnly());
    EXPECT_FALSE(first.isReadOnly());
    EXPECT_EQ(second.getInt(QStringLiteral("SbtPeep")), 5);
    second.setInt(QStringLiteral("SbtPeep"), 9);
    // A second change on the read-only store shows that the warning is not repeated per write.
    second.setInt(QStringLiteral("SbtMinVol"), 30);
    EXPECT_EQ(second.getInt(QStringLiteral("SbtPeep")), 9)
        << "the second instance still remembers its changes";
    EXPECT_EQ(log.warnings().size(), 1) << log.warnings().join('\n').toStdString();
    EXPECT_TRUE(log.contains({path(), QStringLiteral("another instance")}));
    // Written after the second store's changes: the file must hold 5 and 8, with no trace of 9 or
    // SbtMinVol. It is read while the first store is still open, so setInt() has to reach the disk
    // without waiting for the destructor.
    first.setInt(QStringLiteral("SbtStartPeep"), 8);
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("{\"SbtPeep\":5,\"SbtStartPeep\":8}\n"));
}

// The first store sets nothing, so its construction and destruction alone must take and release
// the lock.
TEST_F(SettingsStoreTest, TheLockGoesWithItsStore) {
    { SettingsStore first(path()); }
    SettingsStore again(path());
    EXPECT_FALSE(again.isReadOnly());
}

TEST_F(SettingsStoreTest, AnOutOfRangeIntGivesTheFallback) {
    // The number exceeds the largest 32-bit int, 2147483647. Plain truncation would yield
    // 1215752191, so the test insists on the fallback 3.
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
