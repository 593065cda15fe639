#include "BloodGas.h"

#include <gtest/gtest.h>

namespace pneumora::bedside {
namespace {

BloodGasReading reading(float paO2, float paCO2, bool kilopascal, const QDateTime& time) {
    return BloodGasReading{paO2, paCO2, kilopascal, time};
}

// Two analyses a second apart list the second first; each keeps the unit it was taken in, and Torr
// (like mmHg) is shown as mmHg.
TEST(BloodGas, SamplesAreListedNewestFirstInTheUnitTheyWereTakenIn) {
    BloodGas history;
    const QDateTime first(QDate(2026, 3, 4), QTime(9, 5, 7));
    history.OnAnalyze(reading(95.26F, 40.04F, false, first));
    history.OnAnalyze(reading(100.0F, 40.0F, true, first.addSecs(1)));

    const QList<mdlBloodGasData> samples = history.NewestFirst();
    ASSERT_EQ(samples.size(), 2);
    EXPECT_EQ(samples[0].Time, QStringLiteral("09:05:08"));
    EXPECT_EQ(samples[0].PaO2, QStringLiteral("13.3"));
    EXPECT_EQ(samples[0].PaCO2, QStringLiteral("5.3"));
    EXPECT_EQ(samples[0].unit, QStringLiteral("kPa"));
    EXPECT_EQ(samples[1].Date, QStringLiteral("2026-03-04"));
    EXPECT_EQ(samples[1].Time, QStringLiteral("09:05:07"));
    EXPECT_EQ(samples[1].PaO2, QStringLiteral("95.3"));
    EXPECT_EQ(samples[1].PaCO2, QStringLiteral("40.0"));
    EXPECT_EQ(samples[1].unit, QStringLiteral("mmHg"));
    // The history itself keeps the order taken.
    EXPECT_EQ(history.Samples()[0].Time, QStringLiteral("09:05:07"));
}

} // namespace
} // namespace pneumora::bedside
