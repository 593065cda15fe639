/*
 * Checks how scenario text becomes a list of timed events and turns back into text, together with
 * the number parsing and the sorted insertion. The text holds a name line, a description line,
 * initial lines of the form "name = value * comment", a line of asterisks, and then timed lines of
 * the form "time;name;value * comment". Imported events are ordered by time, with initial lines at
 * time 0. Numbers that cannot be read raise ScenarioFormatError, while lines without the expected
 * separators are skipped.
 */
#include "LogCapture.h"
#include "QtPrinters.h"
#include "ScenarioData.h"
#include "ScenarioNumbers.h"
#include "SortedListInsert.h"

#include <gtest/gtest.h>

using namespace pneumora;

namespace {

std::shared_ptr<mdlScenarioData> Import(const QString& text) {
    return mdlScenarioData::FromSourceText(QStringLiteral("test"), text);
}

// Reduces the events to "time:name" so that one comparison covers both content and order. Names
// are trimmed because the import keeps the blank before the "=".
QStringList Names(const mdlScenarioData& data) {
    QStringList names;
    for (const auto& event : data.ScenarioEventList) {
        names.append(QString::number(event.Time) + QLatin1Char(':') +
                     event.MdlModelProperty.PropertyName.trimmed());
    }
    return names;
}

} // namespace

TEST(ScenarioText, ImportsInitialAndTimedLinesInOrder) {
    const auto data = Import(QStringLiteral("Name\nDescription\n"
                                            "frc_mod = 0.5 * stiff\r\n"
                                            "\n"
                                            "no separators here\n"
                                            "gender = 1 * female = yes\n"
                                            "*************\n"
                                            "60;r_mech;20 * worse\n"
                                            "30;xm;-0.2\n"
                                            "30;frc_mod;0.4\n"
                                            "too;few\n"
                                            "0;pt_motiv;5\n"
                                            "a second *** line\n"));
    EXPECT_EQ(data->ScenarioName, QStringLiteral("Name"));
    EXPECT_EQ(data->Description, QStringLiteral("Description"));
    // The lines come in the order 60, 30, 30, 0 and end up sorted by time. Events of equal time
    // keep their text order, so pt_motiv follows the initial lines and xm stays ahead of frc_mod.
    EXPECT_EQ(Names(*data),
              (QStringList{"0:frc_mod", "0:gender", "0:pt_motiv", "30:xm", "30:frc_mod", "60:r_mech"}));
    const auto& events = data->ScenarioEventList;
    EXPECT_FLOAT_EQ(events[0].MdlModelProperty.FloatValue, 0.5F);
    EXPECT_EQ(events[0].MdlModelProperty.Comment, QStringLiteral(" stiff\r")); // the CR stays with the line
    // The value matches the line's position in the text counted from 0, after the name and the
    // description.
    EXPECT_EQ(events[0].SortOrder, 2);
    EXPECT_EQ(events[1].MdlModelProperty.IntValue, 1);
    EXPECT_TRUE(events[1].MdlModelProperty.Comment.isEmpty()); // a comment holding "=" is dropped
    EXPECT_FLOAT_EQ(events[3].MdlModelProperty.FloatValue, -0.2F);
    EXPECT_EQ(events[5].MdlModelProperty.Comment, QStringLiteral(" worse"));
}

TEST(ScenarioText, WritesWhatItReadsAndDropsUnknownParameters) {
    auto data = Import(QStringLiteral("Name\nDescription\nr_mech = 12 * R\ncpt = some text \nbogus = 1\n"
                                      "***\n0;xm;0.1 * now initial\n90;frc_mod;1,5\n"));
    // The unknown "bogus" still counts as an event after the import; it is the export that leaves
    // it out and logs it.
    EXPECT_EQ(data->ScenarioEventList.size(), 5);
    support::LogCapture log;
    // Names, text values and comments keep their own blanks, and the export adds its separators
    // around them, hence the doubled spaces. A timed line at 0 is written as an initial line, and
    // "1,5" comes back as 15 because the comma is read as a group separator.
    EXPECT_EQ(data->CreateExportText(), QStringLiteral("Name\nDescription\n"
                                                       "r_mech  = 12 *  R\n"
                                                       "cpt  =  some text  * \n"
                                                       "xm = 0.1 *  now initial\n"
                                                       "*************\n"
                                                       "90;frc_mod;15 * \n"));
    EXPECT_TRUE(log.contains({QStringLiteral("Name parameter bogus  has unknown type !!!")}));

    mdlScenarioData empty;
    empty.ScenarioName = QStringLiteral("A");
    empty.Description = QStringLiteral("B");
    EXPECT_EQ(empty.CreateExportText(), QStringLiteral("A\nB\n*************\n"));
}

TEST(ScenarioText, AShortTextKeepsNameAndDescription) {
    mdlScenarioData data;
    data.ScenarioName = QStringLiteral("Kept");
    data.SourceScenarioFile = QStringLiteral("Other\nOnly two lines");
    // Put in beforehand to show that even a text too short to import clears the old events,
    // although the name survives.
    data.ScenarioEventList.append(mdlScenarioEvent(mdlModelPropertyType::xm));
    data.LoadSourceFile();
    EXPECT_EQ(data.ScenarioName, QStringLiteral("Kept"));
    EXPECT_TRUE(data.ScenarioEventList.isEmpty());
}

TEST(ScenarioText, ABadNumberEndsTheImportKeepingWhatCameBefore) {
    // The object is built here and not through Import, since a throwing factory would return
    // nothing to inspect. After the exception it still holds the name and xm, while r_mech was
    // never reached.
    mdlScenarioData data;
    data.SourceScenarioFile = QStringLiteral("N\nD\nxm = 0.1\nfrc_mod = half\nr_mech = 5\n");
    EXPECT_THROW(data.LoadSourceFile(), ScenarioFormatError);
    EXPECT_EQ(Names(data), QStringList{"0:xm"});
    EXPECT_EQ(data.ScenarioName, QStringLiteral("N"));
}

TEST(ScenarioText, NumberForms) {
    const struct {
        const char* text;
        float value;
    } floats[] = {{" 1.5 ", 1.5F},    {"1,5", 15.0F},     {"1,000.25", 1000.25F},
                  {"-2e-3", -0.002F}, {"+3E2\r", 300.0F}, {".5", 0.5F},
                  {"7.", 7.0F}};
    for (const auto& c : floats) {
        EXPECT_FLOAT_EQ(ScenarioNumbers::ReadFloat(QString::fromLatin1(c.text)), c.value) << c.text;
    }
    // Also refused are a leading comma, an exponent without digits, the special values, and 1e999,
    // which does not fit a float.
    for (const char* bad : {"", "1.5.2", "abc", "1e", ",5", "NaN", "Infinity", "1e999", "1 5"}) {
        EXPECT_THROW(ScenarioNumbers::ReadFloat(QString::fromLatin1(bad)), ScenarioFormatError) << bad;
    }
    EXPECT_EQ(ScenarioNumbers::ReadInt(QStringLiteral(" -12\r")), -12);
    EXPECT_EQ(ScenarioNumbers::ReadInt(QStringLiteral("+3")), 3);
    EXPECT_THROW(ScenarioNumbers::ReadInt(QStringLiteral("1.0")), ScenarioFormatError);
    EXPECT_EQ(ScenarioNumbers::WriteFloat(0.1F), QStringLiteral("0.1"));
    // Seven significant digits are written: 1234567 just fits, while 12345678 is rounded and
    // switches to an exponent of at least two digits.
    EXPECT_EQ(ScenarioNumbers::WriteFloat(1234567.0F), QStringLiteral("1234567"));
    EXPECT_EQ(ScenarioNumbers::WriteFloat(12345678.0F), QStringLiteral("1.234568E+07"));
    EXPECT_EQ(ScenarioNumbers::WriteFloat(0.00001F), QStringLiteral("1E-05"));
}

TEST(ScenarioText, SortedInsertGoesBeforeTheEqualElementItMeets) {
    QList<std::pair<int, char>> list;
    const auto byKey = [](const auto& a, const auto& b) { return a.first - b.first; };
    // The list grows as a, ba, bca, bcda, ebcda: the second 3, 'd', lands in front of the first,
    // 'a'. A caller that wants equal keys in arrival order therefore needs a comparison that
    // breaks the tie.
    for (const auto& value : {std::pair{3, 'a'}, {1, 'b'}, {2, 'c'}, {3, 'd'}, {0, 'e'}}) {
        IListInsertIntoSortedListExtensions::InsertIntoSortedList(list, value, byKey);
    }
    QString order;
    for (const auto& value : list) {
        order += QLatin1Char(value.second);
    }
    EXPECT_EQ(order, QStringLiteral("ebcda"));
}
