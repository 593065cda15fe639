/*
 * Checks the two calculations on a patient's body with tables of worked cases: ideal body weight
 * from height and gender, and the height in whole centimetres and inches as the screens need it.
 * Both are plain functions without state.
 */
#include "PatientBody.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace pneumora;

TEST(PatientBody, IdealBodyWeightByPieces) {
    // 60, 100, 128 and 129 cm lie below the 130 cm that FromCm allows, so the weight function has
    // to work without that clamp.
    const struct {
        float cm;
        mdlGender gender;
        float kg;
    } cases[] = {{174.0F, mdlGender::Male, 69.9526F}, {150.0F, mdlGender::Female, 43.7290F},
                 {128.0F, mdlGender::Male, 27.8104F}, {129.0F, mdlGender::Male, 29.0971F},
                 {100.0F, mdlGender::Female, 15.44F}, {60.0F, mdlGender::Male, 6.75F},
                 {250.0F, mdlGender::Male, 138.9530F}};
    for (const auto& c : cases) {
        EXPECT_NEAR(PatientBody::calculateIBW(c.cm, c.gender), c.kg, 0.0005F) << c.cm;
    }
}

TEST(PatientBody, HeightsAreClampedAndConvertedHalfToEven) {
    // The clamp works in centimetres whatever the input unit: 40 inches are 101.6 cm, become 130
    // cm and read as 51 inches. 69 inches are 175.26 cm and give 175 cm, which is 69 inches again.
    // NaN ends at the lower limit.
    const struct {
        float value;
        bool inCm;
        float cm;
        float inch;
    } cases[] = {{100.0F, true, 130.0F, 51.0F}, {260.0F, true, 250.0F, 98.0F}, {180.0F, true, 180.0F, 71.0F},
                 {174.0F, true, 174.0F, 69.0F}, {40.0F, false, 130.0F, 51.0F}, {69.0F, false, 175.0F, 69.0F},
                 {NAN, true, 130.0F, 51.0F}};
    for (const auto& c : cases) {
        const auto height = c.inCm ? PatientBody::FromCm(c.value) : PatientBody::FromInch(c.value);
        EXPECT_EQ(height.cm, c.cm) << c.value;
        EXPECT_EQ(height.inch, c.inch) << c.value;
    }
}
