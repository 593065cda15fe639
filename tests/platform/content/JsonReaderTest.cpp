/*
 * Checks that reading typed fields from parsed JSON gives either the value or the caller's
 * fallback, and that a bad field is logged with its file and its path in the document. Two tests
 * share one constant document that mixes sound and faulty fields, and a third parses its own.
 * Readers for nested objects and array elements come from the outer reader, so their messages can
 * name the full path.
 */
#include "JsonReader.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

const nlohmann::ordered_json ventilator = nlohmann::ordered_json::parse(R"({
    "VentilatorName": "Z9",
    "SampleTime": 0.02,
    "Enabled": true,
    "Parameters": [
        {"Name": "PEEP", "Default": 5},
        {"Name": "Rate", "Default": "twelve"},
        {"Name": "VT"}
    ],
    "Variables": {"Weight": 70.5}
})");

TEST(JsonReaderTest, SoundFieldsReadWithoutComplaint) {
    support::LogCapture log;
    const JsonReader reader(ventilator, QStringLiteral("ventilators/z9.json"));
    EXPECT_EQ(reader.text("VentilatorName"), QStringLiteral("Z9"));
    EXPECT_EQ(reader.number("SampleTime"), 0.02);
    EXPECT_TRUE(reader.boolean("Enabled"));
    EXPECT_EQ(reader.array("Parameters").front().integer("Default"), 5);
    EXPECT_EQ(reader.object("Variables").number("Weight"), 70.5);
    // An absent optional field yields its default without a log line or an error mark, which the
    // two checks below would reveal.
    EXPECT_EQ(reader.optionalInteger("Absent", 9), 9);
    EXPECT_FALSE(reader.hadErrors());
    EXPECT_TRUE(log.warnings().isEmpty());
}

TEST(JsonReaderTest, BadFieldsGiveTheFallbackAndALineWithFileAndFieldPath) {
    const JsonReader reader(ventilator, QStringLiteral("ventilators/z9.json"));
    const std::vector<JsonReader> parameters = reader.array("Parameters");
    // The cases below index elements 0 to 2, so a wrong size has to end the test here.
    ASSERT_EQ(parameters.size(), 3u);
    struct Case {
        std::function<bool()> readsFallback;
        const char* logged;
    };
    // Each fallback differs from what the document holds, so getting it back shows the field was
    // refused. The chained reads, such as Missing then Inner, also show that a failed object()
    // still returns a reader that can be asked for more.
    const std::vector<Case> cases = {
        {[&] { return parameters[1].integer("Default", -1) == -1; },
         "Content 'ventilators/z9.json': field 'Parameters[1].Default' should be a whole number, not a text"},
        {[&] { return parameters[2].number("Default", -1) == -1; },
         "Content 'ventilators/z9.json': field 'Parameters[2].Default' is missing"},
        {[&] { return reader.integer("SampleTime", -1) == -1; },
         "field 'SampleTime' should be a whole number, not a number with a fraction"},
        {[&] { return reader.optionalText("Enabled", QStringLiteral("f")) == QStringLiteral("f"); },
         "field 'Enabled' should be a text, not a boolean"},
        {[&] { return reader.object("Missing").text("Inner", QStringLiteral("f")) == QStringLiteral("f"); },
         "field 'Missing' is missing"},
        {[&] { return reader.array("Variables").empty(); },
         "field 'Variables' should be an array, not an object"},
        {[&] { return parameters[0].object("Name").integer("x", 3) == 3; },
         "field 'Parameters[0].Name' should be an object, not a text"},
    };
    // A new capture for each case keeps a line logged by one case from satisfying the next.
    for (const Case& each : cases) {
        support::LogCapture log;
        EXPECT_TRUE(each.readsFallback()) << each.logged;
        EXPECT_TRUE(log.contains({QString::fromUtf8(each.logged)}))
            << each.logged << "\n got: " << log.warnings().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(reader.hadErrors());
}

TEST(JsonReaderTest, OutOfRangeNumbersAreReported) {
    support::LogCapture log;
    // 99999999999 is a whole number, so its kind is right, but it does not fit in 32 bits. The
    // reader must return the fallback 4 instead of a truncated value.
    const auto document = nlohmann::ordered_json::parse(R"({"Big": 99999999999})");
    const JsonReader reader(document, QStringLiteral("big.json"));
    EXPECT_EQ(reader.integer("Big", 4), 4);
    EXPECT_TRUE(log.contains({QStringLiteral("field 'Big' is out of range")}));
}

} // namespace
} // namespace platform
