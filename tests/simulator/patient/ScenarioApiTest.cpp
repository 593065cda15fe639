/*
 * Checks how scenario texts and the model configuration get from the content folder into the
 * library, and how names come back. mdlScenarioAPI reads the files, hands the texts to the library
 * and splits the buffer of names it returns. The content folder it uses and the library's scenario
 * list both outlast a single test, so the tests put the folder back and count from what is already
 * loaded.
 */
#include "ScenarioAPI.h"

#include "CorvaneLibrary.h"
#include "LogCapture.h"
#include "QtPrinters.h"
#include "SimulationModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pneumora;

namespace {

// Sorted by file name, because the test below expects a certain scenario first. The listing does
// not descend into subfolders, so samples kept there stay out.
QList<mdlTextResource> ContentScenarios() {
    QList<mdlTextResource> scenarios;
    const QDir folder(mdlScenarioAPI::scenarioFullPath());
    for (const QString& file : folder.entryList({QStringLiteral("*.sce")}, QDir::Files, QDir::Name)) {
        QFile source(folder.filePath(file));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << file.toStdString();
        scenarios.append({file, QString::fromUtf8(source.readAll()), QStringLiteral("scenarios/") + file});
    }
    return scenarios;
}

// Copies by iterators and not as a C string, so NUL bytes inside the text survive.
std::vector<unsigned char> Bytes(const QByteArray& text) {
    return {text.begin(), text.end()};
}

} // namespace

TEST(ScenarioApi, ReadsTheModelConfigurationFromThePackagedFolder) {
    const QString text = mdlScenarioAPI::Get_Local_IdList_Config(QStringLiteral("id_list_new.csv"));
    EXPECT_TRUE(text.contains(QStringLiteral("height, 174, 130, 250"))) << text.left(200).toStdString();
    support::LogCapture log;
    // A path that leads out of the scenario folder gives an empty text and one warning.
    EXPECT_TRUE(mdlScenarioAPI::Get_Local_IdList_Config(QStringLiteral("../scenes/First.qml")).isEmpty());
    EXPECT_EQ(log.warnings().size(), 1);
}

// A relocated installation: the configuration comes from the content folder the run was given, not from
// the one beside the executable.
TEST(ScenarioApi, ReadsTheModelConfigurationFromTheContentFolderItWasGiven) {
    QTemporaryDir elsewhere;
    // The API is given the content root and adds "scenarios" itself, so the file has to lie in
    // that subfolder.
    ASSERT_TRUE(QDir(elsewhere.path()).mkpath(QStringLiteral("scenarios")));
    QFile file(elsewhere.filePath(QStringLiteral("scenarios/id_list_new.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("relocated, 1\n");
    file.close();
    const QString packaged = mdlScenarioAPI::scenarioFullPath();
    mdlScenarioAPI::UseContentFolder(platform::ContentFolder(elsewhere.path()));
    EXPECT_EQ(mdlScenarioAPI::Get_Local_IdList_Config(QStringLiteral("id_list_new.csv")),
              QStringLiteral("relocated, 1\n"));
    EXPECT_EQ(mdlScenarioAPI::scenarioFullPath(),
              QDir(elsewhere.path()).absolutePath() + QStringLiteral("/scenarios"));
    // The folder is a process-wide setting; without this, later tests would look in a temporary
    // folder that is deleted at the end of this one.
    mdlScenarioAPI::UseContentFolder(platform::ContentFolder());
    EXPECT_EQ(mdlScenarioAPI::scenarioFullPath(), packaged);
}

TEST(ScenarioApi, HandsTheScenariosToTheLibraryAndReadsTheirNamesBack) {
    mdlSimulationModel::Instance().InitModel(QStringLiteral("id_list_new.csv"));
    // Scenarios from other tests may already be in the library, so the counts below are relative
    // to this one.
    const int before = CorvaneLibrary::getScenarioNum();
    const QList<mdlTextResource> scenarios = ContentScenarios();
    ASSERT_GE(scenarios.size(), 4);

    const int count = mdlScenarioAPI::LoadScenariosIntoModel(&scenarios);
    // The return value is the total in the library, not the number just added.
    EXPECT_EQ(count, before + scenarios.size());
    EXPECT_EQ(count, CorvaneLibrary::getScenarioNum());
    const QStringList names = mdlScenarioAPI::ScenarioNames();
    ASSERT_EQ(names.size(), count);
    // The number in front counts from 1 while the list counts from 0: if nothing was loaded
    // before, names[0] is "1: Normal lungs".
    EXPECT_EQ(names[before], QStringLiteral("%1: Normal lungs").arg(before + 1));
    EXPECT_EQ(names, mdlScenarioAPI::GetScenarioNames());

    // A name beyond ASCII comes back as written, and junk is refused without being counted.
    const QStringList texts{QStringLiteral("Lungenödem – schwer\nBeschreibung\nfrc_mod = 0.4\n***\n"),
                            QStringLiteral("junk")};
    support::LogCapture log;
    // Of the two texts one is taken, so the total rises by one; the refused one leaves only a
    // warning.
    EXPECT_EQ(mdlScenarioAPI::LoadScenariosIntoModel(&texts), count + 1);
    EXPECT_TRUE(log.contains({QStringLiteral("refused")}));
    EXPECT_EQ(mdlScenarioAPI::ScenarioNames().last(),
              QStringLiteral("%1: Lungenödem – schwer").arg(count + 1));

    const QStringList empty{QString(), QString()};
    // Null strings are passed over: a list of nothing else returns 1 and a null list 0. Neither
    // number is the library's total, which the last check shows to be unchanged.
    EXPECT_EQ(mdlScenarioAPI::LoadScenariosIntoModel(&empty), 1);
    EXPECT_EQ(mdlScenarioAPI::LoadScenariosIntoModel(static_cast<const QStringList*>(nullptr)), 0);
    EXPECT_EQ(CorvaneLibrary::getScenarioNum(), count + 1);
}

TEST(ScenarioApi, SplitsTheNameBuffer) {
    // Reading stops at the first NUL, so a buffer that starts with one has no names, whatever
    // follows. The lengths are given explicitly because a C string would end at that NUL; the case
    // without a length therefore has none in its data. An empty line between two names counts as a
    // name, which keeps positions in step with scenario numbers.
    const struct {
        QByteArray bytes;
        QStringList names;
    } cases[] = {
        {QByteArray("A\nB\n\0", 5), {"A", "B"}},
        {QByteArray("A\n B  \0", 7),
         {"A", " B  "}}, // the last name, without its line feed, is kept untrimmed
        {QByteArray("A\n\nB\n\0", 6), {"A", "", "B"}},
        {QByteArray("\0A\n", 3), {}},
        {QByteArray("A\nB"), {"A"}}, // no NUL: a name without its line feed at the end is dropped
        {QByteArray("\xc3\xa9t\xc3\xa9\n\0", 7), {QStringLiteral("été")}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mdlScenarioAPI::ReadScenarioNames(Bytes(c.bytes)), c.names) << c.bytes.toStdString();
    }
}
