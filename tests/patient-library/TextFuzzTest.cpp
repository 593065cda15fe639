// Junk, mutated and huge texts for the configuration and scenario readers. The short, deterministic
// form runs with the tests; the asan preset runs the same code under the address sanitizer.
#include "CorvaneLibrary2.h"
#include "Ventilator.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace test;

namespace {

// The library's C calls take a plain char pointer without const, so the text is copied into its
// own buffer and closed with a zero. A zero byte inside the text would end it early for a reader
// of C strings, which is why the junk below is made from bytes 1 to 255.
std::vector<char> writable(const std::string& value) {
    std::vector<char> buffer(value.begin(), value.end());
    buffer.push_back('\0');
    return buffer;
}

// Makes 1 to 12 random edits on its own copy, so the seed texts stay intact. The loop stops once
// the text is empty, since there is no position left to pick and the modulo would divide by zero.
std::string mutate(std::string text, std::mt19937& random) {
    const std::string pieces[] = {"=",
                                  "*",
                                  ";",
                                  "***",
                                  "\r",
                                  "\n",
                                  ",",
                                  "1e309",
                                  "-",
                                  "nan",
                                  "inf",
                                  "_01",
                                  " ",
                                  "\x7f",
                                  "\xff",
                                  "height",
                                  "0x10",
                                  "1,,,2",
                                  "9999999999999999999999"};
    int edits = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < edits && !text.empty(); ++i) {
        std::size_t at = random() % text.size();
        switch (random() % 3) {
        case 0:
            // Removes 0 to 7 bytes; erase cuts the count at the end of the text, so any position
            // below size() is valid.
            text.erase(at, random() % 8);
            break;
        case 1:
            text.insert(at, pieces[random() % std::size(pieces)]);
            break;
        default:
            text[at] = static_cast<char>(random() % 255 + 1);
            break;
        }
    }
    return text;
}

TEST(TextFuzz, ReadersSurviveJunk) {
    startLibrary(1);
    // The fixed seed and the plain modulo give the same texts on each run, so a failing round can
    // be repeated.
    std::mt19937 random(11);
    const std::string seeds[] = {readContent("1-normal.sce"), readContent("4-copd.sce"),
                                 readContent("id_list_new.csv")};
    int added = 0;
    // PATIENT_FUZZ_ROUNDS runs a longer fuzz, for example once under the address sanitizer.
    const char* rounds = std::getenv("PATIENT_FUZZ_ROUNDS");
    // Text that is not a number becomes 0 in atoi and is raised to 1, so it runs a single round
    // and not the default 3000.
    int count = rounds != nullptr ? std::max(1, std::atoi(rounds)) : 3000;
    for (int i = 0; i < count; ++i) {
        std::string text;
        // Every fourth round uses pure noise of 0 to 399 bytes, the empty text included; the
        // others damage a real file, which gets deeper into the readers.
        if (i % 4 == 0) {
            text.resize(random() % 400);
            for (char& c : text) {
                c = static_cast<char>(random() % 255 + 1);
            }
        } else {
            text = mutate(seeds[random() % 3], random);
        }
        auto buffer = writable(text);
        int before = getScenarioNum_CL2();
        short index = addScenario_CL2(buffer.data());
        if (index >= 0) {
            ++added;
            // A new scenario goes to the end of the list: its 0-based index equals the count
            // before the call. Selecting is 1-based, hence the + 1 below.
            EXPECT_EQ(index, before);
            setScenario_CL2(index + 1);
            ventilate(Settings{}, 10);
        }
        // The first buffer was handed out as writable, so the second reader gets a fresh copy of
        // the same text.
        auto configuration = writable(text);
        // After a refused configuration the library is started again, so that the next round does
        // not begin on a failed start.
        if (initModel_CL2(configuration.data()) <= 0) {
            startLibrary(1);
        }
    }
    // Without one accepted text the breaths above would never have run and the test would prove
    // little.
    EXPECT_GT(added, 0);
    // Filled with 0xff, so a zero found afterwards was written by the call as the end of the
    // names.
    std::vector<unsigned char> names(1024000, 0xff);
    printScenarioNames_CL2(names.data());
    EXPECT_NE(std::find(names.begin(), names.end(), 0), names.end()) << "the names stay inside the buffer";
}

TEST(TextFuzz, HugeTextsAreRefusedQuickly) {
    startLibrary(1);
    int count = getScenarioNum_CL2();
    std::string huge = "Huge\nmany lines\n";
    while (huge.size() < 3'000'000) {
        huge += "r_mech = 12 * again\n";
    }
    auto buffer = writable(huge);
    EXPECT_EQ(addScenario_CL2(buffer.data()), -1);
    // A refused text must leave the scenario list as it was.
    EXPECT_EQ(getScenarioNum_CL2(), count);
    std::string longLine(2'000'000, 'x');
    auto line = writable(longLine);
    EXPECT_LE(initModel_CL2(line.data()), 0);
}

} // namespace
