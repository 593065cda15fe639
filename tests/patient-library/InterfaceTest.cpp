// The C interface: parameters, scenarios, call order and bad input.
#include "CorvaneLibrary2.h"
#include "Ventilator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace test;

namespace {

struct Row {
    std::string name;
    float minimum, maximum;
};

// Reads the limits from the configuration itself, so the tests follow the file the library is
// given. Empty lines and those starting with # are skipped; a limit that is not a number makes
// std::stof throw and fails the test.
std::vector<Row> configurationRows() {
    std::vector<Row> rows;
    std::istringstream lines(readContent("id_list_new.csv"));
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] != '#') {
            std::istringstream fields(line);
            Row row;
            std::string field;
            std::getline(fields, row.name, ',');
            // The second column is read only to step over it; the next read overwrites it with the
            // minimum.
            std::getline(fields, field, ',');
            std::getline(fields, field, ',');
            row.minimum = std::stof(field);
            std::getline(fields, field, ',');
            row.maximum = std::stof(field);
            rows.push_back(row);
        }
    }
    return rows;
}

// The C interface takes writable char pointers, so each string is copied into a buffer with its
// closing zero. An empty string becomes a single zero byte.
std::vector<char> text(const std::string& value) {
    std::vector<char> buffer(value.begin(), value.end());
    buffer.push_back('\0');
    return buffer;
}

// A failed ASSERT leaves only this helper, not the test that called it; a caller that must stop
// wraps the call in ASSERT_NO_FATAL_FAILURE.
void expectFinite(const float* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_TRUE(std::isfinite(values[i])) << "element " << i;
    }
}

TEST(Parameters, ReadBackTheClampedValueAtOnce) {
    startLibrary(1);
    auto rows = configurationRows();
    // The fixed count keeps the loop below from passing on a short or half-read list.
    ASSERT_EQ(rows.size(), 82u);
    for (const Row& row : rows) {
        const std::string& name = row.name;
        auto id = text(name);
        float before = getParameterValue_CL2(id.data());
        // Half a unit up tests two rules at once: a value near its maximum is clamped, and a
        // whole-number parameter rounds. From 10 the wish is 10.5, which may read back as 10.5 or
        // as 11.
        float wanted = before + 0.5f;
        modifyParameter_CL2(wanted, id.data());
        float after = getParameterValue_CL2(id.data());
        float expected = std::clamp(wanted, row.minimum, row.maximum);
        EXPECT_TRUE(after == expected || after == std::clamp(std::round(wanted), row.minimum, row.maximum))
            << name;
        EXPECT_EQ(std::string(id.data()), name) << "the name buffer is not written";
        // NaN compares false with both limits, so a plain clamp would let it through; the write
        // has to be ignored and the value kept.
        modifyParameter_CL2(std::numeric_limits<float>::quiet_NaN(), id.data());
        EXPECT_EQ(getParameterValue_CL2(id.data()), after) << name;
        // Names starting with c_ also answer to a numbered suffix, and both spellings must reach
        // the same value.
        if (name.rfind("c_", 0) == 0) {
            auto suffixed = text(name + "_01");
            modifyParameter_CL2(before, suffixed.data());
            EXPECT_EQ(getParameterValue_CL2(id.data()), getParameterValue_CL2(suffixed.data())) << name;
        }
    }
    setParameter("height", 300);
    EXPECT_EQ(parameter("height"), 250);
    setParameter("r_mech", 10.4f);
    EXPECT_EQ(parameter("r_mech"), 10);
    // Near misses are unknown too: wrong case, a longer name that starts like others, or nothing
    // at all. Writing to them has no effect and reading gives 0.
    for (const char* unknown : {"unknown", "Cpt", "rc_mod", "", "HEIGHT", "pmus_use_mx_extra"}) {
        setParameter(unknown, 5);
        EXPECT_EQ(parameter(unknown), 0) << unknown;
    }
    EXPECT_EQ(modifyParameter_CL2(1, nullptr), 1);
    EXPECT_EQ(getParameterValue_CL2(nullptr), 0);
}

TEST(Parameters, VolumeConversionsFollowTheCurrentHeight) {
    startLibrary(1);
    // 0.9079 x 174 - 88.022 = 69.9526 kg, so 1 ml/kg is 69.95 ml for the default height.
    EXPECT_NEAR(vpkg_to_vml_CL2(1, 1), 69.9526f, 1e-3);
    setParameter("height", 190);
    // At 190 cm the weight becomes 84.479 kg at once, without a new start. The second argument
    // takes 1, 37 and -5 in this test and must not change the result.
    EXPECT_NEAR(vpkg_to_vml_CL2(1, 37), 0.9079f * 190 - 88.022f, 1e-3);
    EXPECT_NEAR(vml_to_vpkg_CL2(vpkg_to_vml_CL2(6, 1), -5), 6, 1e-5);
}

TEST(Scenarios, AddPrintSelectAndRefuse) {
    startLibrary(1);
    int count = getScenarioNum_CL2();
    ASSERT_EQ(count, 4);
    // Filled with 0xff, the buffer holds no zero of its own, so the string read from it ends only
    // where the library has written one.
    std::vector<unsigned char> names(1024000, 0xff);
    printScenarioNames_CL2(names.data());
    std::string printed(reinterpret_cast<char*>(names.data()));
    // rfind with position 0 tests the beginning only, so scenarios added by other tests may follow
    // the four built-in ones.
    EXPECT_EQ(printed.rfind("1: Normal lungs\n2: ARDS moderate\n3: ARDS severe\n4: COPD\n", 0), 0u)
        << printed;
    float resistance = parameter("r_mech");
    for (const char* junk :
         {"", "   \r\n", "\x01\x02\x03", "name only", "# comment\nno = value\n", "x\ny\nzz = 1 *"}) {
        auto buffer = text(junk);
        EXPECT_EQ(addScenario_CL2(buffer.data()), -1) << junk;
    }
    EXPECT_EQ(addScenario_CL2(nullptr), -1);
    EXPECT_EQ(getScenarioNum_CL2(), count) << "a refused scenario adds nothing";
    EXPECT_EQ(parameter("r_mech"), resistance) << "and changes nothing";
    // A name, a description, the start values, a line of stars, then timed changes: r_mech is 10
    // from the start and 30 from 10 s on. Stray blanks and Windows line ends must be tolerated.
    auto timed =
        text("  Timed  \r\nr_mech rises\r\nr_mech = 10 * start\r\n*****\r\n10;r_mech;30 * later\r\n");
    // The return value counts from 0 but selection counts from 1: with four scenarios present the
    // new one returns 4 and is chosen as 5.
    EXPECT_EQ(addScenario_CL2(timed.data()), count);
    // count + 1 is valid by now, so count + 2 is the first number too high.
    for (int outOfRange : {0, -1, count + 2, 1000000}) {
        setScenario_CL2(outOfRange);
    }
    EXPECT_EQ(parameter("r_mech"), resistance);
    setScenario_CL2(count + 1);
    Settings s;
    // At 15 breaths a minute a breath lasts 4 s. Two breaths cover the 7 s and end at 8 s, before
    // the change; one more ends at 12 s, after it.
    s.rate = 15;
    ventilate(s, 7);
    EXPECT_EQ(parameter("r_mech"), 10);
    ventilate(s, 3);
    EXPECT_EQ(parameter("r_mech"), 30);
    EXPECT_NEAR(getScenarioTime_CL2(), 12, 1);
    setScenario_CL2(count + 1);
    EXPECT_EQ(parameter("r_mech"), 10) << "choosing a scenario restarts its clock";
}

TEST(Scenarios, InitialOverridesSurviveAReloadButNotAnotherScenario) {
    startLibrary(1);
    int count = getScenarioNum_CL2();
    auto height = text("height");
    // An initial override takes effect when the scenario is loaded, so scenario 1 is chosen again
    // before the height is read.
    modifyInitialParameter_CL2(190, height.data());
    setScenario_CL2(1);
    EXPECT_EQ(parameter("height"), 190);
    setScenario_CL2(2);
    EXPECT_EQ(parameter("height"), 174);
    auto empty = text("");
    // An empty or null configuration is refused with a result of 0 or less; a usable one gives a
    // positive result.
    EXPECT_LE(initModel_CL2(empty.data()), 0);
    EXPECT_LE(initModel_CL2(nullptr), 0);
    auto configuration = text(readContent("id_list_new.csv"));
    EXPECT_GT(initModel_CL2(configuration.data()), 0);
    EXPECT_EQ(getScenarioNum_CL2(), count) << "initialisation keeps the scenarios";
}

TEST(Breaths, AutoSetIsUntouchedAndTimingAlwaysUsable) {
    startLibrary(1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::array<float, 98> outputs{};
    std::array<float, 10> autoSet{};
    std::array<float, 10> spontaneous{};
    // Two plausible settings come first, the second with a rate of 0, then rows of NaN, of
    // infinities and of huge numbers. Whatever goes in, the outputs must stay finite.
    const float cases[][11] = {{12, 7, 0, 0.21f, 5, 0.5f, -1, 60, 0, 40, 0},
                               {0, 0, 0.01f, 0.3f, 5, -1, 0.25f, 60, 0, 40, 0},
                               {nan, nan, nan, nan, nan, nan, nan, nan, nan, nan, nan},
                               {inf, -inf, inf, -inf, inf, -inf, inf, -inf, inf, -inf, inf},
                               {1e30f, 1e30f, 1e30f, 1e30f, 1e30f, 1e30f, 1e30f, 1e30f, 1e30f, 1e30f, 1e30f}};
    for (const auto& c : cases) {
        callModelETS_PmaxPlim_CL2(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], nan,
                                  outputs.data(), autoSet.data());
        getLastSpontOut_CL2(spontaneous.data());
        expectFinite(outputs.data(), outputs.size());
        expectFinite(spontaneous.data(), spontaneous.size());
        for (float value : autoSet) {
            EXPECT_EQ(value, -1);
        }
        // The rate and the inspiratory time must be above zero even for a set rate of 0, as a
        // ventilator derives its cycle from them.
        EXPECT_GT(spontaneous[5], 0);
        EXPECT_GT(spontaneous[6], 0);
        EXPECT_TRUE(spontaneous[0] == 0 || spontaneous[0] == 1);
        for (int scaled : {1, 30, 31, 32, 33, 95, 96}) {
            EXPECT_NE(outputs[scaled], -1000000) << scaled;
        }
        EXPECT_GT(outputs[56], 0);
        EXPECT_GT(outputs[62], 0);
    }
    // Callers may pass null for results they do not want.
    callModelETS_PmaxPlim_CL2(12, 7, 0, 0.21f, 5, 0.5f, -1, 60, 0, 40, 0, 0, nullptr, nullptr);
    getLastSpontOut_CL2(nullptr);
}

TEST(Breaths, TheLibraryTimesTheBreathSetOrTriggered) {
    struct Case {
        float drive, rate;
        bool triggered;
    };
    // A passive patient gets the set 12. A patient with drive who is set to 6 breathes faster and
    // triggers; set to 30, the machine is faster and the breath stays mandatory.
    for (Case c : {Case{0, 12, false}, Case{5, 6, true}, Case{5, 30, false}}) {
        startLibrary(1);
        setParameter("pt_motiv", c.drive);
        Settings s;
        s.mode = Mode::pressure;
        s.rate = c.rate;
        Breath b = ventilate(s, 120);
        EXPECT_EQ(b.spontaneous[0], c.triggered ? 1.0f : 0.0f) << c.drive << " " << c.rate;
        if (c.triggered) {
            EXPECT_GT(b.spontaneous[5], c.rate);
        } else {
            EXPECT_FLOAT_EQ(b.spontaneous[5], c.rate);
            EXPECT_NEAR(b.spontaneous[6], 0.5, 0.01) << "the set Ti stays";
        }
    }
}

TEST(Breaths, ThePrimingCallIsNoBreath) {
    startLibrary(1);
    Settings s;
    s.rate = 10;
    ventilate(s, 60);
    std::array<float, 98> outputs{};
    std::array<float, 10> autoSet{};
    std::array<float, 10> spontaneous{};
    // The call asks for a rate of 15, yet the last breath still reports 10: the call prepares the
    // model and must not count as a breath.
    callModelETS_CL2(15, 600, 7, 0.3f, 5, 1, 0.25f, 0, outputs.data(), autoSet.data());
    getLastSpontOut_CL2(spontaneous.data());
    EXPECT_FLOAT_EQ(spontaneous[5], 10);
    EXPECT_EQ(spontaneous[9], 0);
    EXPECT_EQ(outputs[54], 0);
    EXPECT_EQ(outputs[55], 174);
    float apnea[9];
    EXPECT_EQ(callModel_Apnea_CL2(1, apnea), 0) << "an overrunning expiration is no apnea";
}

// A patient who stops breathing between two breaths of a spontaneous mode gets no further breath start:
// the apnea call must see it at once, or the ventilator waits for ever without an alarm.
TEST(Breaths, APatientTurnedPassiveBetweenBreathsIsApneicAtOnce) {
    startLibrary(1);
    setParameter("pt_motiv", 5);
    Settings s;
    s.mode = Mode::support;
    // With no set rate, the patient's own effort is the only thing that can start a breath.
    s.rate = 0;
    s.pressure = 8;
    ventilate(s, 60);
    float apnea[9];
    EXPECT_EQ(callModel_Apnea_CL2(1, apnea), 0) << "the active patient breathes";
    // No breath is called after the drive falls to 0, so the apnea call has to look at the current
    // parameter and not at the last breath.
    setParameter("pt_motiv", 0);
    EXPECT_EQ(callModel_Apnea_CL2(1, apnea), 1);
}

TEST(Samples, VolumeStartsAtZeroAndPeaksAtTheTidalVolume) {
    startLibrary(1);
    Settings s;
    ventilate(s, 60);
    Breath b = breathe(s);
    EXPECT_NEAR(b.samples.front().volume, 0, 10);
    // The peak of the sampled curve and the tidal volume reported for the breath come by different
    // ways and must agree within 5 %.
    EXPECT_NEAR(b.tidalVolume, b.outputs[26], 0.05 * b.outputs[26]);
    float time = 0, out[7];
    float nan = std::numeric_limits<float>::quiet_NaN();
    // Even a NaN airway pressure must give seven finite curve values.
    callRCmodel_inclMetabolics_CL2(&time, &nan, 1, 1, 2, out, out + 1, out + 2, out + 3, out + 4, out + 5,
                                   out + 6);
    expectFinite(out, 7);
    // Null pointers, a count of 0 and out-of-range modes together: the call only has to return.
    callRCmodel_inclMetabolics_CL2(nullptr, nullptr, 0, 7, 99, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
}

// Any entry point, any order, any argument: nothing crashes, hangs or leaves a non-finite output.
TEST(CallOrder, RandomCallsLeaveEverythingFinite) {
    // The fixed seed repeats the same sequence on each run with the same build, so the call number
    // in a failure message can be reached again.
    std::mt19937 random(7);
    // Cases 0 to 20 have their own entry and 21 to 24 fall to the default, so about one call in
    // six runs the sample loop.
    std::uniform_int_distribution<int> pick(0, 24);
    const float specials[] = {0,
                              1,
                              -1,
                              5,
                              0.21f,
                              1e9f,
                              -1e9f,
                              std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity()};
    // Scaling by 0.37 adds fractions such as 1.85 to the list; NaN and the infinities stay what
    // they are.
    auto any = [&]() { return specials[random() % 10] * (random() % 2 ? 1.0f : 0.37f); };
    std::array<float, 98> outputs{};
    std::array<float, 47> law{};
    std::array<float, 19> trial{};
    std::array<float, 10> small{};
    for (int i = 0; i < 20000; ++i) {
        float a = any(), b = any(), c = any(), time = 0, out[7];
        switch (pick(random)) {
        case 0:
            callModelETS_PmaxPlim_CL2(a, b, c, any(), any(), any(), any(), any(), any(), any(), any(), a,
                                      outputs.data(), small.data());
            break;
        case 1:
            callModelETS_CL2(a, b, c, any(), any(), any(), any(), a, outputs.data(), nullptr);
            break;
        case 2:
            callModel_CL2(a, b, c, any(), any(), any(), a, nullptr, small.data());
            break;
        case 3:
            callModel_Apnea_CL2(a, small.data());
            break;
        case 4:
            callModel_EndApnea_CL2(a, outputs.data());
            break;
        case 5:
            callAKRL_CL2(a, b, c, any(), any(), a, b, static_cast<short>(random() % 3), 1,
                         static_cast<short>(random() % 2), c, a, law.data());
            break;
        case 6:
            // The settings are written into the same array that later receives the trial's status,
            // so random values also stand in it before a read.
            for (float& v : trial) {
                v = any();
            }
            updateSBT_CL2(trial.data());
            break;
        case 7:
            getSBTInfos_CL2(trial.data());
            expectFinite(trial.data(), trial.size());
            break;
        case 8:
            // Draws -1 to 5, so numbers below the valid range turn up beside the built-in
            // scenarios.
            setScenario_CL2(static_cast<int>(random() % 7) - 1);
            break;
        case 9:
            resetRC_CL2();
            break;
        case 10:
            rcModelCurveReset_CL2();
            break;
        case 11:
            setRCsampleTime_CL2(a);
            break;
        case 12:
            setZelviMode_CL2(1, 0, 0, 0, a, b);
            break;
        case 13:
            setO2CtrLowerFiO2Limit_CL2(a);
            break;
        // The braces are needed: without them the later case labels would jump past these
        // initialised variables, which C++ forbids.
        case 14: {
            float p = 0, r = 0, x = 0, y = 0;
            getStandardKRLParam_CL2(&p, &r, &x, &y);
            ASSERT_TRUE(std::isfinite(p + r + x + y));
            break;
        }
        case 15:
            setParameter("frc_mod", a);
            break;
        case 16:
            setParameter("r_mech", b);
            break;
        case 17:
            setParameter("pt_motiv", c);
            break;
        case 18:
            setChapter_CL2(static_cast<short>(random() % 5));
            break;
        case 19:
            setLobrel_CL2(static_cast<short>(random() % 2));
            break;
        case 20:
            reInitModel_CL2();
            break;
        default:
            // Fifty samples in a row let a bad state left by an earlier call spread through the
            // curves before the next call changes it.
            for (int k = 0; k < 50; ++k) {
                callRCmodel_inclMetabolics_CL2(&time, &a, 1, static_cast<short>(random() % 3),
                                               static_cast<short>(random() % 6), out, out + 1, out + 2,
                                               out + 3, out + 4, out + 5, out + 6);
                // One check covers all seven values, as a NaN or an infinity in any term makes the
                // sum non-finite.
                ASSERT_TRUE(std::isfinite(out[0] + out[1] + out[2] + out[3] + out[4] + out[5] + out[6])) << i;
            }
        }
        getLastModelOut_CL2(outputs.data());
        // Checked after each call, whichever it was, so the message names the call that broke the
        // state and the loop stops there.
        ASSERT_NO_FATAL_FAILURE(expectFinite(outputs.data(), outputs.size())) << "call " << i;
        ASSERT_NO_FATAL_FAILURE(expectFinite(law.data(), 46));
    }
}

} // namespace
