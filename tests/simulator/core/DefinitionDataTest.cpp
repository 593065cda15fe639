// The definition data's expressions and their reading: the sandbox, refusal of bad files with file and
// field, and the evaluation rules (first match, live values in the selected mode, fallbacks).

#include "LogCapture.h"
#include "VentilatorDataReader.h"
#include "VentilatorRecords.h"

#include <gtest/gtest.h>

namespace pneumora {
namespace {

using Type = mdlVentilatorParameterType;

// Builds a definition that applies in CMV alone and carries nothing but a default script; its
// other fields stay as constructed. The settings in uses are the ones whose values the caller
// hands to GetDefaultFloatValue, and the script reads them by name.
mdlVentilatorParameterDefinition scripted(Type type, std::string script, std::vector<Type> uses = {}) {
    mdlVentilatorParameterDefinition definition;
    definition.VentilatorParameterType = type;
    definition.VentilatorModeList = {VentModeID::CMV};
    // The default has to be marked as calculated, since these tests expect the script's result and
    // not a fixed number.
    definition.DefaultValueType = mdlVentilatorDefaultValueType::Calculated;
    definition.DefaultValueScript = std::move(script);
    definition.DefaultValueParameterTypeList = std::move(uses);
    return definition;
}

TEST(LuaExpression, EvaluatesThePrologueAndTheScript) {
    // With the rate of 12 passed below, the script gives 60 / 12 * 0.4 = 2.
    const auto definition = scripted(Type::TI, "return 60 / Rate * 0.4", {Type::Rate});
    // The globals are name and value pairs. IBW is supplied here although this script does not
    // read it.
    const std::vector<mdlVentilatorGlobalParameter> globals = {{"IBW", 70.0F}};
    const std::vector<float> rate = {12.0F};
    EXPECT_FLOAT_EQ(definition.GetDefaultFloatValue(rate, globals, VentModeID::CMV), 2.0F);
    // Without a global IBW the prologue gives 0; a chunk returning nothing yields 0.
    EXPECT_FLOAT_EQ(scripted(Type::VT, "return IBW + Ppeak").GetDefaultFloatValue({}, {}, VentModeID::CMV),
                    0.0F);
    EXPECT_FLOAT_EQ(scripted(Type::VT, "local x = 1").GetDefaultFloatValue({}, {}, VentModeID::CMV), 0.0F);
    // Both texts are valid Lua numerals, so they can be pasted into a chunk. The short form
    // matters: 0.05F is not exactly 0.05, and its full digits would be longer.
    EXPECT_EQ(luaNumber(-1000000.0F), "-1e+06");
    EXPECT_EQ(luaNumber(0.05F), "0.05");
}

// Runs each script through a definition, where a failure shows up as a value of 0 and a logged
// warning that names the setting and the mode.
TEST(LuaExpression, ContentCannotLeaveTheSandbox) {
    struct Case {
        const char* script;
        const char* reason;
    };
    // Calling into an absent library fails because its name is nil. The two loops have to be
    // stopped from outside: the first has no end, the second doubles a one-byte string 40 times,
    // towards 2^40 bytes. It needs no string library, as .. and # are operators of the language.
    const Case cases[] = {
        {"return os.time()", "no os library"},
        {"return io.read()", "no io library"},
        {"return require('x')", "no require"},
        {"return load('return 1')()", "no load"},
        {"return string.rep('x', 10)", "no string library"},
        {"while true do end", "instruction cap"},
        {"local s = 'x' for i = 1, 40 do s = s .. s end return #s", "memory cap"},
        {"return (", "syntax error"},
        {"error('x')", "run-time error"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps an earlier warning from satisfying a later check. It
        // must exist before the script runs.
        support::LogCapture log;
        const auto definition = scripted(Type::Rate, c.script);
        EXPECT_FLOAT_EQ(definition.GetDefaultFloatValue({}, {}, VentModeID::CMV), 0.0F) << c.reason;
        EXPECT_TRUE(log.contains({"Rate", "CMV"})) << c.reason;
    }
    // ESC followed by Lua is the signature of a precompiled chunk, which must be refused before it
    // is loaded. The evaluator is called directly here because the error text is in its result.
    const auto binary = LuaExpression().evaluate("\x1bLua\x54");
    EXPECT_FALSE(binary.ok);
    EXPECT_NE(binary.error.find("binary"), std::string::npos) << binary.error;
    // The math library is available to scripts: floor(2.7) gives 2, which also tells a working
    // script from the 0 of a failed one.
    EXPECT_FLOAT_EQ(
        scripted(Type::Rate, "return math.floor(2.7)").GetDefaultFloatValue({}, {}, VentModeID::CMV), 2.0F);
}

// NaN and the infinities, also a finite double beyond the float range, are no setting values.
TEST(LuaExpression, ANonFiniteNumberIsAFailure) {
    // Lua's / is floating-point division, so dividing by zero raises no error: 1/0 is infinity and
    // 0/0 is NaN. The chunk itself succeeds, and its result has to be checked afterwards.
    for (const char* chunk : {"return 1/0", "return -1/0", "return 0/0", "return 1e39"}) {
        const auto result = LuaExpression().evaluate(chunk);
        EXPECT_FALSE(result.ok) << chunk;
        // A failed result holds 0, so neither the infinity nor the NaN reaches a caller through
        // value.
        EXPECT_EQ(result.value, 0.0F) << chunk;
        EXPECT_NE(result.error.find("not a finite number"), std::string::npos) << result.error;
    }
    // The largest float is about 3.4e38, so 3e38 still fits where 1e39 above does not.
    EXPECT_TRUE(LuaExpression().evaluate("return 3e38").ok);
}

// Wraps parameter objects in a complete record, so a test writes just the part it is about.
// Several objects must come with their own commas; their positions become the index in messages
// such as Parameters[0].
QByteArray record(const char* parameters) {
    // The first literal is turned into a QByteArray so that + joins text; two plain C strings
    // cannot be added.
    return QByteArray(R"({"VentilatorName":"T","Id":"t","VentilatorID":1,"VersionNumber":2,"Parameters":[)") +
           parameters + "]}";
}

// A refused file yields no data at all, just an error that starts with the file name and the path
// of the field, counted from 0.
TEST(VentilatorDataReader, RefusesMalformedAndCyclicFilesWithFileAndField) {
    struct Case {
        QByteArray json;
        QString expected;
    };
    // Each record has one fault, so the expected message does not depend on which check runs
    // first. In the last one TI and Rate need each other, but Rate is defined for PCMV alone, so
    // the cycle exists in that mode and the message names it.
    const Case cases[] = {
        {"{ not json", "t.json: not a JSON object"},
        {record(R"({"Setting":"Rte","Modes":"all","Default":1,"Min":0,"Max":2,"Resolution":1})"),
         "t.json: field 'Parameters[0].Setting' names no known value: 'Rte'"},
        {record(R"({"Setting":"Rate","Modes":["CMV","Nope"],"Default":1,"Min":0,"Max":2,"Resolution":1})"),
         "t.json: field 'Parameters[0].Modes[1]'"},
        {record(R"({"Setting":"Rate","Modes":"all","Default":1,"Min":0,"Max":"2","Resolution":1})"),
         "t.json: field 'Parameters[0].Max' should be a number"},
        {record(R"({"Setting":"Rate","Modes":"all","Default":1,"Min":0,"Max":2})"),
         "t.json: field 'Parameters[0].Resolution' is missing"},
        {record(
             R"({"Setting":"TI","Modes":"all","Default":{"Lua":"return Rate","Uses":["Rate"]},"Min":0,"Max":2,"Resolution":1},
                   {"Setting":"Rate","Modes":["PCMV"],"Default":{"Lua":"return TI","Uses":["TI"]},"Min":0,"Max":2,"Resolution":1})"),
         "t.json: field 'Parameters[0].Default.Uses' makes the default of TI depend on itself in mode PCMV"},
    };
    for (const auto& c : cases) {
        // The name is a label for the messages; the content comes from the bytes.
        const auto result = readVentilatorData(c.json, QStringLiteral("t.json"));
        EXPECT_EQ(result.data, nullptr);
        // Comparing the start is enough, as a message may go on after the field, as for Modes[1].
        EXPECT_TRUE(result.error.startsWith(c.expected)) << result.error.toStdString();
    }
    // The message shows the bare file name, not the directory that was asked for.
    const auto missing = readVentilatorDataFile(QStringLiteral("/nonexistent/z.json"));
    EXPECT_EQ(missing.data, nullptr);
    EXPECT_TRUE(missing.error.startsWith("z.json: cannot be read")) << missing.error.toStdString();
}

// The data check runs every mode's expressions once: a failing or non-finite one takes its definition out
// of that mode and refuses the mode with the file and field; the other modes keep their definitions.
TEST(VentilatorDataReader, RefusesTheModesWhoseExpressionsFail) {
    // Installed before reading, because the check of the expressions runs inside
    // readVentilatorData.
    support::LogCapture log;
    // The raw string needs its own delimiter: the Lua call error('no limit') is followed by a
    // quote, and that pair of characters would end a plain raw string.
    const auto result = readVentilatorData(
        record(R"json({"Setting":"Rate","Modes":"all","Default":15,"Min":5,"Max":40,"Resolution":1},
                  {"Setting":"TI","Modes":["CMV","PCMV"],"Default":{"Lua":"return 20 / Rate","Uses":["Rate"]},
                   "Min":0.2,"Max":5,"Resolution":0.1},
                  {"Setting":"VT","Modes":["PCMV"],"Default":{"Lua":"return 1 / 0"},"Min":20,"Max":2000,
                   "Resolution":10},
                  {"Setting":"Pause","Modes":["SIMV"],"Default":0,"Min":0,"Max":{"Lua":"error('no limit')"},
                   "Resolution":1})json"),
        "t.json");
    ASSERT_TRUE(result.data) << result.error.toStdString();
    const auto& refused = result.data->RefusedModes;
    // PCMV falls to VT's 1 / 0 and SIMV to the error in Pause's maximum. Rate covers all modes but
    // is a plain number, so it refuses none.
    EXPECT_EQ(refused.size(), 2U);
    ASSERT_TRUE(refused.contains(VentModeID::PCMV));
    // The message spells infinity the way Lua does, as math.huge.
    EXPECT_TRUE(
        refused.at(VentModeID::PCMV)
            .startsWith("t.json: field 'Parameters[2].Default' (VT in PCMV): the expression gives math.huge"))
        << refused.at(VentModeID::PCMV).toStdString();
    ASSERT_TRUE(refused.contains(VentModeID::SIMV));
    EXPECT_TRUE(refused.at(VentModeID::SIMV).contains("'Parameters[3].Max' (Pause in SIMV)"))
        << refused.at(VentModeID::SIMV).toStdString();
    EXPECT_FALSE(refused.contains(VentModeID::CMV));
    // The failing definition is gone from its mode, so a lookup cannot reach the expression again.
    EXPECT_FALSE(result.data->HasParameterDefinition(Type::VT, VentModeID::PCMV));
    // CMV still works in full: 20 / 15 is about 1.33.
    EXPECT_FLOAT_EQ(result.data->GetDefaultFloatValue(Type::TI, VentModeID::CMV), 20.0F / 15.0F);
    EXPECT_TRUE(log.warnings().isEmpty())
        << "the check names them itself: " << log.warnings().join('\n').toStdString();
}

TEST(VentilatorData, FirstMatchLiveValuesAndFallbacks) {
    // The order of the two Rate entries matters. The narrow one comes first; behind the entry for
    // all modes it would not be found.
    const auto result = readVentilatorData(
        record(R"({"Setting":"Rate","Modes":["CMV","SIMV"],"Default":12,"Min":4,"Max":60,"Resolution":1},
                  {"Setting":"Rate","Modes":"all","Default":15,"Min":5,"Max":40,"Resolution":1},
                  {"Setting":"TI","Modes":"all","Default":{"Lua":"return 20 / Rate","Uses":["Rate"]},"Min":0.2,"Max":5,
                   "Resolution":{"Lua":"if TI < 1 then return 0.05 end return 0.1","Uses":["TI"]}},
                  {"Setting":"Loudness_Control","Modes":"all","Default":2,"Min":2,"Max":9,"Resolution":2,"Decimals":1})"),
        "t.json");
    ASSERT_TRUE(result.data) << result.error.toStdString();
    // The result is const but the data it points to is not, which allows the callbacks to be set
    // further down.
    auto& data = *result.data;
    // SIMV is in the first Rate entry and gets 12; PCMV is not, so the search goes on to the
    // second and gets 15.
    EXPECT_FLOAT_EQ(data.GetDefaultFloatValue(Type::Rate, VentModeID::SIMV), 12.0F);
    EXPECT_FLOAT_EQ(data.GetDefaultFloatValue(Type::Rate, VentModeID::PCMV), 15.0F);
    // The script's Rate is looked up by the same first match, so TI is 20 / 12, about 1.67.
    EXPECT_FLOAT_EQ(data.GetDefaultFloatValue(Type::TI, VentModeID::CMV), 20.0F / 12.0F);
    // A setting without a definition has -1 as its default but 0 as its minimum, as PEEP shows
    // below.
    EXPECT_FLOAT_EQ(data.GetDefaultFloatValue(Type::Flow_pattern, VentModeID::CMV), -1.0F);
    // The answer is 5 although the record says 9, so the file's maximum is not returned as it
    // stands for this setting.
    EXPECT_FLOAT_EQ(data.GetMaxFloatValue(Type::Loudness_Control, VentModeID::CMV), 5.0F);
    EXPECT_FLOAT_EQ(data.GetDecimalsFloatValue(Type::Loudness_Control, VentModeID::CMV), 1.0F);
    EXPECT_FLOAT_EQ(data.GetMinFloatValue(Type::PEEP, VentModeID::CMV), 0.0F);
    // Both Rate entries count here, along with TI and Loudness_Control; first match applies to
    // lookups of a value, not to this list.
    EXPECT_EQ(data.GetParameterPerMode(VentModeID::CMV).size(), 4U);

    // A resolution depending on its own setting sees the value being edited, else the default.
    EXPECT_FLOAT_EQ(data.GetResolutionFloatValue(Type::TI, VentModeID::CMV, 0.8F), 0.05F);
    // Without an edited value the script sees the default of 1.67, which is not below 1, and
    // returns 0.1.
    EXPECT_FLOAT_EQ(data.GetResolutionFloatValue(Type::TI, VentModeID::CMV), 0.1F);

    // In the selected mode a default is the live value.
    data.GetExternalVentilatorParameterValue = [](Type type) { return type == Type::Rate ? 30.0F : 0.5F; };
    // Live values apply just in the mode returned here, so both callbacks are needed for the
    // checks that follow.
    data.GetCurrentVentModeID = [] { return VentModeID::CMV; };
    EXPECT_FLOAT_EQ(data.GetDefaultFloatValue(Type::Rate, VentModeID::CMV), 30.0F);
    // TI's live value of 0.5 is below 1, so the step drops from 0.1 to 0.05.
    EXPECT_FLOAT_EQ(data.GetResolutionFloatValue(Type::TI, VentModeID::CMV), 0.05F);
    // PCMV is not selected and keeps its default of 15 while the live rate is 30.
    EXPECT_FLOAT_EQ(data.GetDefaultFloatValue(Type::Rate, VentModeID::PCMV), 15.0F);
}

TEST(VentilatorContentBundleInfo, TakesNameAndSourceOnlyFromABundleWithARecord) {
    using Info = VentilatorContentBundleInfo;
    // The requested source is Server, but with no record in the bundle it stays Local.
    const Info empty({}, Info::Source::Server);
    EXPECT_EQ(empty.ContentBundleSource, Info::Source::Local);
    EXPECT_TRUE(empty.VentilatorName.isEmpty());
    auto record = std::make_shared<mdlVentilatorData>();
    record->VentilatorName = QStringLiteral("Z9");
    const Info loaded({record}, Info::Source::Server);
    EXPECT_EQ(loaded.ContentBundleSource, Info::Source::Server);
    EXPECT_EQ(loaded.VentilatorName, QStringLiteral("Z9"));
    // Built from a record and a status alone, a transition has no previous mode, which reads as
    // VOID.
    const mdlTransitionToBase<VentModeID> transition(*record, VentStatus::Standby);
    EXPECT_EQ(transition.fromMode, VentModeID::VOID);
}

} // namespace
} // namespace pneumora
