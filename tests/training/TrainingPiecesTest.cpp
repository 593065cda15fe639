/*
 * Checks three parts of the training feature on their own, without loading a screen: the geometry
 * and alpha of the mask, the counter and ring of a module's tile, and the reading of training data
 * from JSON. The geometry and tile tests run tables of cases, and their assertions carry the
 * case's name or counter where several rows could fail alike.
 */
#include "TrainingData.h"
#include "mdlTrainingModule.h"
#include "mdlUITrainingMask.h"

#include <gtest/gtest.h>

namespace {

using pneumora::mdlTrainingModule;
using pneumora::mdlUITrainingMask;

// Overlapping pieces count twice here, so a sum that is too large can reveal an overlap.
double areaOf(const QList<QRectF>& pieces) {
    double area = 0.0;
    for (const QRectF& piece : pieces) {
        area += piece.width() * piece.height();
    }
    return area;
}

// The dark pieces cover the area outside the holes exactly: no piece reaches into a hole, and together
// they leave out nothing but the holes (clipped to the area).
TEST(TrainingMask, PiecesSurroundTheHolesAndCoverTheRest) {
    const QRectF area(0, 0, 100, 80);
    struct Case {
        const char* name;
        QList<QRectF> holes;
        double holeArea;
    };
    // `holeArea` is the part of the area the holes really take. The hole over the edge keeps only
    // x 90 to 100 and y 0 to 20, so 200; the overlapping pair shares a 20 by 20 square, so 1600 +
    // 1600 - 400 = 2800 and the pieces must add up to 5200.
    const Case cases[] = {
        {"no hole", {}, 0.0},
        {"one hole inside", {QRectF(20, 10, 30, 20)}, 600.0},
        {"two holes side by side", {QRectF(10, 10, 20, 20), QRectF(60, 20, 20, 40)}, 400.0 + 800.0},
        {"a hole over the edge", {QRectF(90, -10, 30, 30)}, 10.0 * 20.0},
        {"two holes that overlap", {QRectF(10, 10, 40, 40), QRectF(30, 30, 40, 40)}, 1600.0 + 1600.0 - 400.0},
    };
    for (const Case& test : cases) {
        const QList<QRectF> pieces = mdlUITrainingMask::Surround(area, test.holes);
        // The sum alone could be right with pieces in the wrong place, so the checks below also
        // keep each piece inside the area and out of every hole.
        EXPECT_DOUBLE_EQ(areaOf(pieces), 100.0 * 80.0 - test.holeArea) << test.name;
        for (const QRectF& piece : pieces) {
            EXPECT_TRUE(area.contains(piece)) << test.name;
            for (const QRectF& hole : test.holes) {
                EXPECT_TRUE(piece.intersected(hole).isEmpty()) << test.name;
            }
        }
    }
}

// Hiding the mask must bring all three alphas to zero, not just the background's.
TEST(TrainingMask, NotVisibleDrawsAtAlphaZero) {
    mdlUITrainingMask mask;
    EXPECT_TRUE(mask.isVisible());
    EXPECT_DOUBLE_EQ(mask.shownBackgroundAlpha(), 0.75);
    mask.setVisible(false);
    EXPECT_DOUBLE_EQ(mask.shownBackgroundAlpha(), 0.0);
    EXPECT_DOUBLE_EQ(mask.shownBorderAlpha(), 0.0);
    EXPECT_DOUBLE_EQ(mask.shownSliderBorderAlpha(), 0.0);
}

// The tile's counter clamps the tasks done, and its ring turns with their share.
TEST(TrainingModuleTile, CounterClampsAndTheRingFollowsTheTasksDone) {
    struct Case {
        int completed;
        int tasks;
        bool showProgress;
        QString counter;
        int completedAfter;
        bool complete;
        bool incomplete;
        double angle;
    };
    // Five tasks done of three are cut to 3/3 and a full turn of -360 degrees; one of four gives
    // -360 / 4 = -90. The incomplete mark needs at least one task done. The last row turns the
    // progress display off, which hides both marks but leaves the counter and the ring's angle as
    // they are.
    const Case cases[] = {
        {5, 3, true, QStringLiteral("3/3"), 3, true, false, -360.0},
        {1, 4, true, QStringLiteral("1/4"), 1, false, true, -90.0},
        {0, 4, true, QStringLiteral("0/4"), 0, false, false, 0.0},
        {2, 4, false, QStringLiteral("2/4"), 2, false, false, -180.0},
    };
    for (const Case& test : cases) {
        mdlTrainingModule tile;
        tile.CompletedTasks = test.completed;
        tile.NumberOfTasks = test.tasks;
        tile.ShowTaskProgress = test.showProgress;
        // The fields are plain inputs; the clamped count and the shown values are read only after
        // this call.
        tile.Refresh();
        EXPECT_EQ(tile.taskCounter(), test.counter);
        EXPECT_EQ(tile.CompletedTasks, test.completedAfter);
        EXPECT_EQ(tile.completeShown(), test.complete) << test.counter.toStdString();
        EXPECT_EQ(tile.incompleteShown(), test.incomplete) << test.counter.toStdString();
        EXPECT_DOUBLE_EQ(tile.progressAngle(), test.angle);
    }
}

TEST(TrainingData, TextsFollowTheLanguageWithEnglishAsFallback) {
    const auto json = nlohmann::ordered_json::parse(R"({
        "Name": {"en": "Guided training", "de": "Geführtes Training"},
        "Instructions": "Only one text",
        "Modules": [{"Name": {"en": "Case", "fr": "Cas"}, "ShowClinicalCase": true,
                     "Tasks": [{"Name": "Settings", "Actions": [
                        {"Name": "PEEP 10", "UseExactCircleButtonValue": true,
                         "VentilatorParameterType": "PEEP", "ExpectedValue": 10},
                        {"Name": "Look", "HasConfirmButton": true, "VentilatorParameterType": "NoSuchSetting"}]}]}]})");
    // The region is ignored, so de-DE takes the "de" texts. The module's name has no German text
    // and falls back to "Case", and a plain string serves every language.
    const auto german = pneumora::readTrainingData(json, QStringLiteral("de-DE"));
    EXPECT_EQ(german.Name, QStringLiteral("Geführtes Training"));
    EXPECT_EQ(german.Instructions, QStringLiteral("Only one text"));
    ASSERT_EQ(german.Modules.size(), 1U);
    EXPECT_EQ(german.Modules[0].Name, QStringLiteral("Case"));
    EXPECT_TRUE(german.Modules[0].ShowClinicalCase);
    // The JSON leaves this field out, so it has to read as false.
    EXPECT_FALSE(german.Modules[0].HasVideo);
    const auto& actions = german.Modules[0].Tasks.at(0).Actions;
    ASSERT_EQ(actions.size(), 2U);
    EXPECT_TRUE(actions[0].UseExactCircleButtonValue);
    EXPECT_EQ(actions[0].VentilatorParameterType, pneumora::mdlVentilatorParameterType::PEEP);
    EXPECT_EQ(actions[0].ExpectedValue, 10.0F);
    EXPECT_TRUE(actions[1].HasConfirmButton);
    // An unknown parameter name gives Invalid, and the action itself is kept.
    EXPECT_EQ(actions[1].VentilatorParameterType, pneumora::mdlVentilatorParameterType::Invalid);
    EXPECT_EQ(pneumora::readTrainingData(json, QStringLiteral("en")).Name, QStringLiteral("Guided training"));
}

} // namespace
