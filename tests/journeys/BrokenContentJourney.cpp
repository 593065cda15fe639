/*
 * Starts the application on content that has been damaged in one known way and checks what the
 * user sees and what the log says. A table of rows pairs each fault with its expected outcome, and
 * one parameterized test runs them all, a row per test case. The order is fixed: copy the content,
 * create the driver, break the copy or the settings file, announce the expected warnings, then
 * start. After that the outcome decides the path: an error popup with a retry, a refused start in
 * standby, or a simulator that opens and ventilates. Monitored values must stay hidden as long as
 * the device has not ventilated.
 */
#include "AppDriver.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using support::AppDriver;
using support::shownItem;
using support::stepUntil;

// A private copy of the shipped content folder that a row breaks before the application starts.
class ContentCopy {
public:
    ContentCopy() {
        QDirIterator files(QStringLiteral(PNEUMORA_CONTENT_DIR), QDir::Files, QDirIterator::Subdirectories);
        const QDir source(QStringLiteral(PNEUMORA_CONTENT_DIR));
        while (files.hasNext()) {
            const QString file = files.next();
            const QString relative = source.relativeFilePath(file);
            // QFile::copy does not create missing folders, so the parent is made first. The
            // relative path keeps the tree's shape, which lets rows name files by the same
            // addresses the application uses.
            root().mkpath(QFileInfo(relative).path());
            EXPECT_TRUE(QFile::copy(file, path(relative))) << relative.toStdString();
        }
    }

    QDir root() const { return QDir(folder_.path()); }
    QString path(const QString& address) const { return root().filePath(address); }

    QByteArray read(const QString& address) const {
        QFile file(path(address));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << address.toStdString();
        return file.readAll();
    }
    void write(const QString& address, const QByteArray& bytes) const {
        // QFile::copy carries the source's permissions over, so the copy of a write-protected file
        // may refuse to open for writing. Removing it first lets a new file take its place.
        QFile::remove(path(address));
        QFile file(path(address));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << address.toStdString();
        file.write(bytes);
    }
    // Reads, changes and rewrites one JSON file. The ordered Json type keeps the keys in their
    // shipped order, so the change is the sole difference in the data, though the layout may
    // differ. The file must still be valid JSON, because parse throws otherwise; a row that
    // damages the syntax itself uses read and write instead.
    void edit(const QString& address, const std::function<void(Json&)>& change) const {
        Json data = Json::parse(read(address).toStdString());
        change(data);
        write(address, QByteArray::fromStdString(data.dump(1)));
    }

    // A folder beside the copy, outside it, for links that lead out.
    QString outside(const QString& name) const { return QDir(outside_.path()).filePath(name); }

private:
    // Both folders are deleted together with this object, so it has to outlive the application
    // that reads from them.
    QTemporaryDir folder_;
    QTemporaryDir outside_;
};

// What a row shows the user.
enum class Outcome {
    LoadingError, // the loading screen's error with Retry and Cancel: the simulator does not open
    StartRefused, // the simulator opens in standby; Start says why it cannot ventilate
    Opens,        // the simulator opens and works; the row checks what it shows
};

// One fault and what must come of it. Title and detail are read for the two popup outcomes, check
// for Opens alone. A row with the outcome Opens must therefore have a check, since calling an
// empty std::function throws.
struct Row {
    const char* name;
    std::function<void(ContentCopy&, const QString& settingsFile)> breakIt;
    Outcome outcome;
    QString title;        // the popup's title, for the first two outcomes
    QString detail;       // a part of the popup's detail (the file and field)
    QStringList warnings; // the log lines the fault gives, each announced
    std::function<void(AppDriver&, const ContentCopy&)> check; // for Opens
};

bool popupShown(AppDriver& driver) {
    return shownItem(driver, "PopupPanel") != nullptr;
}

// Every monitored value visible on the screen: a tile's number, shown only while the device ventilates.
void collectShownValues(QQuickItem* item, QStringList& values) {
    // An item under a hidden parent also counts as not visible in Qt, so the whole branch can be
    // skipped here.
    if (item == nullptr || !item->isVisible()) {
        return;
    }
    if (item->objectName().startsWith(QStringLiteral("Monitor_"))) {
        // Opacity is tested separately because a fully transparent item still reports itself as
        // visible.
        if (QQuickItem* value = support::findItem(item, QStringLiteral("Value"));
            value != nullptr && value->isVisible() && value->opacity() > 0.0) {
            values << item->objectName() + QStringLiteral(" = ") + value->property("text").toString();
        }
    }
    for (QQuickItem* child : item->childItems()) {
        collectShownValues(child, values);
    }
}

QStringList shownValues(AppDriver& driver) {
    QStringList values;
    collectShownValues(driver.window().contentItem(), values);
    return values;
}

// Replaces the first Lua default of a row serving every mode, which KRL uses.
void nonFiniteRate(Json& data) {
    // The loop takes references, so the assignment changes the document itself and not a copy of
    // the row. If no row matches, the failure below says so; otherwise the test would run on
    // unbroken content and fail later with a misleading message.
    for (auto& row : data["Parameters"]) {
        if (row["Setting"] == "Rate" && row["Modes"] == "all") {
            // Dividing by zero is no error in Lua: it gives infinity, which Lua names math.huge.
            // The expression thus runs without complaint and its result is what gets refused, at
            // Start and not while loading.
            row["Default"] = Json{{"Lua", "return 1 / 0"}};
            return;
        }
    }
    ADD_FAILURE() << "no Rate row for every mode";
}

// TI's default in every mode also uses TI.
void selfDependentTi(Json& data) {
    for (auto& row : data["Parameters"]) {
        // A plain default has no list of used settings, so rows without an expression are passed
        // over. Adding TI to its own list makes the shortest possible cycle, TI -> TI.
        if (row["Setting"] == "TI" && row["Default"].is_object()) {
            row["Default"]["Uses"].push_back("TI");
            return;
        }
    }
    ADD_FAILURE() << "no TI row with an expression";
}

// Builds the table anew on each call: for the number of test cases, for a case's name and in the
// test body. An index must mean the same row each time, so the table may not depend on anything
// that changes between calls.
std::vector<Row> rows() {
    const QString loadingTitle = QStringLiteral("Content could not be read");
    const QString modeTitle = QStringLiteral("Mode not available");
    return {
        {"truncated definition data",
         [](ContentCopy& copy, const QString&) {
             const QByteArray bytes = copy.read(QStringLiteral("ventilators/z9.json"));
             // The first half keeps the opening bracket but loses the closing one, so the parser
             // reaches the end of the file too early.
             copy.write(QStringLiteral("ventilators/z9.json"), bytes.left(bytes.size() / 2));
         },
         Outcome::LoadingError,
         loadingTitle,
         QStringLiteral("ventilators/z9.json: not valid JSON at line"),
         {QStringLiteral("Content 'ventilators/z9.json' failed to load")},
         {}},
        {"binary scenario",
         [](ContentCopy& copy, const QString&) {
             QByteArray garbage;
             for (int i = 0; i < 4096; ++i) {
                 // Gives the same bytes in every run: 11, 48, 85 and so on. As 37 is odd, all 256
                 // byte values come up before the sequence repeats, 16 rounds in 4096 bytes, so
                 // zero bytes and invalid text are among them.
                 garbage.append(static_cast<char>((i * 37 + 11) % 256));
             }
             copy.write(QStringLiteral("scenarios/1-normal.sce"), garbage);
         },
         Outcome::Opens,
         {},
         {},
         {QStringLiteral("scenarios/1-normal.sce"),
          QStringLiteral("chosen condition in 'scenarios/1-normal.sce'")},
         [](AppDriver& driver, const ContentCopy&) {
             EXPECT_EQ(driver.text(QStringLiteral("LabelConditionNotice")),
                       QStringLiteral("The chosen condition could not be loaded: the patient starts with the "
                                      "first one that could."));
         }},
        {"missing scenario",
         [](ContentCopy& copy, const QString&) {
             // A missing scenario stops the loading, while the unreadable one in the row above
             // lets the simulator open with a notice.
             QFile::remove(copy.path(QStringLiteral("scenarios/3-ards-severe.sce")));
         },
         Outcome::LoadingError,
         loadingTitle,
         QStringLiteral("scenarios/3-ards-severe.sce: no such file"),
         {},
         {}},
        {"missing model configuration",
         [](ContentCopy& copy, const QString&) {
             QFile::remove(copy.path(QStringLiteral("scenarios/id_list_new.csv")));
         },
         Outcome::LoadingError,
         loadingTitle,
         QStringLiteral("Model initialization failed: scenarios/id_list_new.csv could not be read"),
         {QStringLiteral("Model configuration 'id_list_new.csv' could not be read")},
         {}},
        {"cycle of nodes that never wait",
         [](ContentCopy& copy, const QString&) {
             // The index is a position in the shipped node list, and the expected detail names the
             // node it must hit: 'checkSpirex'. Sent to 'loop', which leads back to 'checkSpirex',
             // it closes a circle of two nodes. Reordering the skeleton's nodes would break
             // another node and change the message.
             copy.edit(QStringLiteral("graphs/breath-modes.json"),
                       [](Json& data) { data["skeleton"]["nodes"][3]["output"] = "loop"; });
         },
         Outcome::StartRefused,
         modeTitle,
         QStringLiteral(
             "Breath graph 'KRL' in 'graphs/breath-modes.json' refused: the nodes 'checkSpirex' -> "
             "'loop' -> 'checkSpirex' pass on to each other without waiting"),
         {QStringLiteral("pass on to each other without waiting")},
         {}},
        {"unknown node kind",
         [](ContentCopy& copy, const QString&) {
             copy.edit(QStringLiteral("graphs/breath-modes.json"), [](Json& data) {
                 data["parts"]["inspiration"]["P"]["nodes"][0]["kind"] = "State_99";
             });
         },
         Outcome::StartRefused,
         modeTitle,
         QStringLiteral("node 'inspiration' has the unknown kind 'State_99'"),
         {QStringLiteral("unknown kind 'State_99'")},
         {}},
        {"short translation table",
         [](ContentCopy& copy, const QString&) {
             // Takes one text out of the middle, so each later text moves up one place and would
             // appear under the wrong key. The expected count of 1730 is one less than the shipped
             // table holds; it has to follow when texts are added there.
             copy.edit(QStringLiteral("ventilator-languages/English.json"), [](Json& data) {
                 data["TranslationList"].erase(data["TranslationList"].begin() + 300);
             });
         },
         Outcome::Opens,
         {},
         {},
         {QStringLiteral("ventilator-languages/English.json': field 'TranslationList' holds 1730 texts")},
         [](AppDriver& driver, const ContentCopy&) {
             // The English fallback, not the table shifted by one line.
             EXPECT_EQ(driver.text(QStringLiteral("StandbyModeName")), QStringLiteral("KRL"));
             EXPECT_EQ(driver.text(QStringLiteral("StandbyStartButton")),
                       QStringLiteral("Start ventilation"));
         }},
        {"self-dependent default",
         [](ContentCopy& copy, const QString&) {
             copy.edit(QStringLiteral("ventilators/z9.json"), selfDependentTi);
         },
         Outcome::LoadingError,
         loadingTitle,
         QStringLiteral("makes the default of TI depend on itself"),
         {QStringLiteral("Ventilator data refused")},
         {}},
        {"non-finite expression",
         [](ContentCopy& copy, const QString&) {
             copy.edit(QStringLiteral("ventilators/z9.json"), nonFiniteRate);
         },
         Outcome::StartRefused,
         modeTitle,
         QStringLiteral("(Rate in KRL): the expression gives math.huge"),
         {QStringLiteral("Mode KRL refused"), QStringLiteral("the expression gives math.huge")},
         {}},
        {"link out of the content folder",
         [](ContentCopy& copy, const QString&) {
             const QString elsewhere = copy.outside(QStringLiteral("normal.sce"));
             // The file keeps its content and changes just its place, so a refusal can come from
             // the address alone. The original has to go before the link is made, because
             // QFile::link does not replace an existing file.
             QFile::copy(copy.path(QStringLiteral("scenarios/1-normal.sce")), elsewhere);
             QFile::remove(copy.path(QStringLiteral("scenarios/1-normal.sce")));
             EXPECT_TRUE(QFile::link(elsewhere, copy.path(QStringLiteral("scenarios/1-normal.sce"))));
         },
         Outcome::LoadingError,
         loadingTitle,
         QStringLiteral("scenarios/1-normal.sce: the address is outside the content folder"),
         {},
         {}},
        {"deeply nested settings",
         [](ContentCopy&, const QString& settingsFile) {
             QFile file(settingsFile);
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             // The brackets balance, so the text is well-formed JSON and its depth of 60000 arrays
             // is the fault. This row leaves the content copy as it is.
             file.write("{\"SbtPeep\": " + QByteArray(60000, '[') + QByteArray(60000, ']') + "}");
         },
         Outcome::Opens,
         {},
         {},
         {QStringLiteral("nests values deeper than a flat list of settings")},
         [](AppDriver& driver, const ContentCopy&) {
             EXPECT_TRUE(QFile::exists(driver.settingsFile() + QStringLiteral(".corrupt")));
             EXPECT_EQ(driver.text(QStringLiteral("StandbyModeName")), QStringLiteral("KRL"));
         }},
    };
}

// The row's popup, its title and detail; then that the application still answers: the popup's button
// takes effect.
void expectPopup(AppDriver& driver, const Row& row) {
    // A failed assertion here leaves this function and not the calling test, which goes on with
    // its next step.
    ASSERT_TRUE(stepUntil(
        driver, [&] { return popupShown(driver); }, 30.0))
        << row.name;
    driver.stepSeconds(0.5); // the popup fades in
    EXPECT_EQ(driver.text(QStringLiteral("Title")), row.title) << row.name;
    const QString detail = driver.text(QStringLiteral("PopupDetail"));
    EXPECT_TRUE(detail.contains(row.detail)) << row.name << ": " << detail.toStdString();
    // A detail that quoted the broken file at length would fail here.
    EXPECT_LE(detail.size(), 1000) << row.name;
}

// The parameter is an index into rows(), so a new row in the table becomes a test case without
// further changes.
class BrokenContentJourney : public ::testing::TestWithParam<std::size_t> {};

TEST_P(BrokenContentJourney, SaysWhatIsBrokenAndStillAnswers) {
    // Copies the row, because rows() returns a temporary and a reference into it would dangle
    // after this statement.
    const Row row = rows().at(GetParam());
    // Declared before the driver and so destroyed after it: the folder exists for as long as the
    // application may read from it.
    ContentCopy copy;
    pneumora::ApplicationOptions options;
    options.contentFolder = copy.root().path();
    AppDriver driver(options);
    // Comes after the driver's creation, which supplies the settings file's path, and before
    // start(), so the application meets the fault on its first load.
    row.breakIt(copy, driver.settingsFile());
    // Each announced line must come; a fault met in several modes or loads may give it more often.
    QStringList warnings = row.warnings;
    // The outcome brings a log line of its own, so rows with an empty warning list, such as the
    // missing scenario, still expect one.
    if (row.outcome == Outcome::LoadingError) {
        warnings << QStringLiteral("The simulator does not open");
    }
    if (row.outcome == Outcome::StartRefused) {
        warnings << QStringLiteral("Start refused, standby kept");
    }
    for (const QString& warning : std::as_const(warnings)) {
        driver.warnings().expect(warning);
        driver.warnings().tolerate(warning);
    }
    ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
    const QString shot = QString::fromLatin1(row.name).replace(QLatin1Char(' '), QLatin1Char('-'));

    switch (row.outcome) {
    case Outcome::LoadingError:
        expectPopup(driver, row);
        EXPECT_NE(shownItem(driver, "LoadingPanel"), nullptr) << "the loading screen stays";
        driver.saveScreenshot(QStringLiteral("broken-") + shot);
        // Retry loads again and meets the same fault.
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
        // The first popup has to be seen closing; otherwise the second expectPopup could be
        // satisfied by the popup that was already open.
        EXPECT_TRUE(stepUntil(
            driver, [&] { return !popupShown(driver); }, 1.0))
            << "Retry closes the popup";
        expectPopup(driver, row);
        break;
    case Outcome::StartRefused: {
        ASSERT_TRUE(support::enterVentilatorScreen(driver)) << row.name;
        EXPECT_TRUE(shownValues(driver).isEmpty()) << shownValues(driver).join(", ").toStdString();
        ASSERT_TRUE(driver.tap(QStringLiteral("StandbyStartButton")));
        expectPopup(driver, row);
        driver.saveScreenshot(QStringLiteral("broken-") + shot);
        ASSERT_TRUE(driver.tap(QStringLiteral("ButtonOk")));
        EXPECT_TRUE(stepUntil(
            driver, [&] { return !popupShown(driver); }, 1.0));
        // Leaves time for a start that was delayed rather than refused to show itself before
        // standby is checked.
        driver.stepSeconds(3.0);
        EXPECT_NE(shownItem(driver, "StandbyView"), nullptr) << "the ventilator stays in standby";
        EXPECT_FALSE(pneumora::mdlSimulatorManager::Instance()->running());
        break;
    }
    case Outcome::Opens:
        ASSERT_TRUE(stepUntil(
            driver,
            [&] { return shownItem(driver, "LoadingPanel") == nullptr && shownItem(driver, "ButtonStart"); },
            30.0))
            << row.name;
        // This row's notice belongs to the screen the simulator opens with, so it is read before
        // going on to the ventilator. The other checks read standby texts or run just as well
        // afterwards. The std::string makes this a comparison of characters; two plain pointers
        // would compare addresses.
        if (row.name == std::string("binary scenario")) {
            row.check(driver, copy);
        }
        driver.saveScreenshot(QStringLiteral("broken-") + shot);
        ASSERT_TRUE(support::enterVentilatorScreen(driver)) << row.name;
        if (row.name != std::string("binary scenario")) {
            row.check(driver, copy);
        }
        // The last moment before ventilation starts, after which the tiles may show numbers.
        EXPECT_TRUE(shownValues(driver).isEmpty()) << shownValues(driver).join(", ").toStdString();
        ASSERT_TRUE(support::startVentilation(driver));
        driver.stepSeconds(1.0);
        EXPECT_TRUE(pneumora::mdlSimulatorManager::Instance()->running()) << "it still answers Start";
        break;
    }
    // Nothing on the screen claims a measurement while the device has not ventilated.
    if (row.outcome != Outcome::Opens) {
        // Rows that open the simulator are left out because they end with the device ventilating;
        // theirs were checked before Start.
        EXPECT_TRUE(shownValues(driver).isEmpty()) << shownValues(driver).join(", ").toStdString();
    }
}

// The range excludes its end, so the last index is rows().size() - 1.
INSTANTIATE_TEST_SUITE_P(Rows, BrokenContentJourney, ::testing::Range<std::size_t>(0, rows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             std::string name = rows().at(info.param).name;
                             for (char& c : name) {
                                 // GoogleTest accepts letters, digits and underscores in these
                                 // names, so "non-finite expression" becomes
                                 // "non_finite_expression". Two row names that differ in
                                 // punctuation alone would collide. The cast matters because
                                 // isalnum is undefined for negative char values.
                                 c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
                             }
                             return name;
                         });

} // namespace
