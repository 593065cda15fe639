/*
 * Compares the text that numbers, units, measured outputs and settings turn into with fixed
 * strings. Tests that depend on the decimal sign hold a CultureScope, which changes the default
 * locale of the whole process until it goes out of scope. Plain numbers and settings follow that
 * locale, while Parameter formats keep the point. The value -1000000 marks a missing reading: it
 * becomes "---" in the formats and has to pass through unit conversions unchanged.
 */
#include "NumberText.h"
#include "Parameter.h"
#include "ValueFormatters.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace pneumora;

namespace {

// Switches the current culture for one test and restores it.
class CultureScope {
public:
    explicit CultureScope(QLocale::Language language) {
        QLocale::setDefault(QLocale(language, QLocale::AnyTerritory));
    }
    ~CultureScope() { QLocale::setDefault(previous_); }
    // A copy would set the default locale a second time when destroyed.
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    // Default construction takes the current default locale, and members are built before the
    // constructor body replaces it.
    QLocale previous_;
};

struct FixedCase {
    double value;
    int decimals;
    const char* english;
    const char* german;
};

} // namespace

// Ties go to the even digit: 94.5 gives 94 and 95.5 gives 96. A count of -1 decimals acts like 0,
// and a negative value that rounds to zero loses its sign, so -0.04 becomes 0.0.
TEST(NumberText, RoundsHalfToEvenWithoutGroupsOrNegativeZero) {
    const FixedCase cases[] = {
        {94.5, 0, "94", "94"},
        {95.5, 0, "96", "96"},
        {0.125, 2, "0.12", "0,12"},
        {12.345, -1, "12", "12"},
        {-0.4, 0, "0", "0"},
        {-0.04, 1, "0.0", "0,0"},
        {1234567.0, 0, "1234567", "1234567"},
        {-1000000.0, 2, "-1000000.00", "-1000000,00"},
        {2.5, 0, "2", "2"},
        {3.5, 0, "4", "4"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.english);
        {
            // The inner block ends the English scope before the German one saves the locale it
            // will restore.
            const CultureScope culture(QLocale::English);
            EXPECT_EQ(fixedPointText(row.value, row.decimals, NumberCulture::Current),
                      QString::fromUtf8(row.english));
        }
        const CultureScope culture(QLocale::German);
        EXPECT_EQ(fixedPointText(row.value, row.decimals, NumberCulture::Current),
                  QString::fromUtf8(row.german));
        // Still under the German locale, the invariant form keeps the point.
        EXPECT_EQ(fixedPointText(row.value, row.decimals, NumberCulture::Invariant),
                  QString::fromUtf8(row.english));
    }
}

// Casting NaN or a double outside the int range is undefined in C++, so such input gets fixed
// answers: 0 for NaN and the nearest int limit otherwise. In range, the fraction is cut toward
// zero, -7.9 to -7.
TEST(NumberText, ConvertsToIntWithoutUndefinedCasts) {
    EXPECT_EQ(toIntClamped(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(toIntClamped(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
    EXPECT_EQ(toIntClamped(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(toIntClamped(-7.9), -7);
}

TEST(DisplayFormats, FormatsEachUnitWithAPointInEveryCulture) {
    const CultureScope culture(QLocale::German);
    EXPECT_EQ(Parameter::format(ParamUnit::PERCENT, 94.5F), "94");
    EXPECT_EQ(Parameter::format(ParamUnit::PERCENT, 95.5F), "96");
    // 7.25 is exact in binary, so this is a true tie and goes to the even 7.2.
    EXPECT_EQ(Parameter::format(ParamUnit::LITRES_PER_MINUTE, 7.25F), "7.2");
    EXPECT_EQ(Parameter::format(ParamUnit::SECONDS_2F, 1.005F), "1.00");      // the float lies below 1.005
    EXPECT_EQ(Parameter::format(ParamUnit::HOURS_MINUTES, 5430.0F), "01:30"); // 90.5 min round to 90
    // A ratio below 1 is turned over: 1 / 0.5 = 2.0.
    EXPECT_EQ(Parameter::format(ParamUnit::I2E, 0.5F), "1:2.0");
    EXPECT_EQ(Parameter::format(ParamUnit::I2E, 150.0F), "---");
    EXPECT_EQ(Parameter::format(ParamUnit::MILLILITRES, -1000000.0F), "---");
    EXPECT_EQ(Parameter::unitText(ParamUnit::MILLIBARS), "cmH2O");
    // The lighter weight keeps one decimal and the heavier one none; both are ties that go to the
    // even digit.
    EXPECT_EQ(ParameterFormats::formatIBW(25.25F), "25.2");
    EXPECT_EQ(ParameterFormats::formatIBW(70.5F), "70");
}

TEST(DisplayFormats, ConversionsKeepTheInvalidMarker) {
    EXPECT_FLOAT_EQ(ParameterFormats::convert_mmHg_kPa(40.0F), 40.0F * 0.13332239F);
    EXPECT_FLOAT_EQ(ParameterFormats::convert_cm_inch(254.0F), 100.0F);
    // Scaled like a reading, the marker would become about -133322 and no longer be recognised as
    // invalid.
    EXPECT_FLOAT_EQ(ParameterFormats::convert_mmHg_kPa(-1000000.0F), -1000000.0F);
    EXPECT_FLOAT_EQ(ParameterFormats::convert_mbar_cmH2O(-1000000.0F), -1000000.0F);
    EXPECT_NEAR(mdlUnitConverter::Convert_kPa_to_mmHg(mdlUnitConverter::Convert_mmHg_to_kPa(55.0F)), 55.0F,
                0.001F);
}

TEST(OutputFormats, ShowsTheInvalidMarkerUpToTwoDecimals) {
    for (const auto language : {QLocale::English, QLocale::German}) {
        const CultureScope culture(language);
        for (int decimals : {0, 1, 2}) {
            EXPECT_EQ(mdlModelOutputFormater::FormatModelOutput(-1000000.0F, mdl_outNum_full_set::MDL_O_VT,
                                                                decimals),
                      "---");
        }
        // With three decimals the marker is not replaced.
        EXPECT_NE(mdlModelOutputFormater::FormatModelOutput(-1000000.0F, mdl_outNum_full_set::MDL_O_VT, 3),
                  "---");
        EXPECT_EQ(mdlModelOutputFormater::FormatModelOutput(-10000000000.0F, mdl_outNum_full_set::MDL_O_C, 2),
                  "---");
    }
    const CultureScope culture(QLocale::English);
    EXPECT_EQ(mdlModelOutputFormater::FormatModelOutput(12.345F, mdl_outNum_full_set::MDL_O_VT, -1), "12");
    // Ratios bring their own format: the decimals argument is 0, yet one decimal is shown.
    EXPECT_EQ(mdlModelOutputFormater::FormatModelOutput(0.5F, mdl_outNum_full_set::I_2_E, 0), "1:2.0");
    EXPECT_EQ(mdlModelOutputFormater::FormatModelOutput(-0.2F, mdl_outNum_full_set::MDL_O_P_MEAN, 0), "0");
}

// The larger side is divided by the smaller, with one decimal for 2.0 and none for 12.5 or 20.
// Ratios too far from 1, such as 0.005 (1:200) and 120, show "---".
TEST(OutputFormats, WritesMeasuredRatios) {
    const std::pair<float, const char*> cases[] = {
        {0.5F, "1:2.0"}, {1.005F, "1:1"}, {2.0F, "2.0:1"}, {12.5F, "12:1"},
        {0.05F, "1:20"}, {0.005F, "---"}, {120.0F, "---"},
    };
    for (const auto& [ratio, text] : cases) {
        EXPECT_EQ(mdlModelOutputFormater::FormatI2E(ratio), text) << ratio;
    }
}

// An I:E setting is stored shifted, unlike a measured ratio: 0 is 1:1, a positive v is (v + 1):1
// and a negative v is 1:(1 - v). So 8.5 reads 9.5:1 and -9 reads 1:10.
TEST(SettingFormats, UsesRatiosTimesAndTheCulture) {
    const CultureScope culture(QLocale::German);
    using T = mdlVentilatorParameterType;
    EXPECT_EQ(mdlVentilatorParameterFormater::FormatVentilatorParameter(5.25F, T::PEEP, -1), "5");
    EXPECT_EQ(mdlVentilatorParameterFormater::FormatVentilatorParameter(0.35F, T::TI, 2), "0,35");
    // The ratio keeps its point under the German locale, while TI above gets a comma.
    EXPECT_EQ(mdlVentilatorParameterFormater::FormatVentilatorParameter(-1.0F, T::I_2_E, 1), "1:2.0");
    EXPECT_EQ(mdlVentilatorParameterFormater::FormatVentilatorParameter(9.0F, T::Backup_I_2_E, 1), "10:1");
    EXPECT_EQ(mdlVentilatorParameterFormater::FormatVentilatorParameter(8.5F, T::I_2_E, 1), "9.5:1");
    EXPECT_EQ(mdlVentilatorParameterFormater::FormatVentilatorParameter(0.0F, T::I_2_E, 1), "1:1");
    EXPECT_EQ(mdlVentilatorParameterFormater::FormatVentilatorParameter(-9.0F, T::I_2_E, 1), "1:10");
    EXPECT_EQ(mdlVentilatorParameterFormater::FormatVentilatorParameter(90.0F, T::SBT_Time_after, 0),
              "01:30");
    // 1410 minutes are 23 hours and 30 minutes.
    EXPECT_EQ(mdlVentilatorParameterFormater::FormatVentilatorParameter(1410.0F, T::SBT_Time_before, 0),
              "23:30");
}
