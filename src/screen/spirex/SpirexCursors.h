#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace pneumora {

// The cursor model of a recorded run. A cursor is an index into the run's samples; what sample it denotes
// depends on the run's shape. With h the horizontal values (n of them) and M the mid point (the first
// deflation sample: inflation is 0 .. M, deflation M .. n-1):
// - forward run: cursor c is inflation sample c; the deflation point of the same value is searched;
// - reversed run (it ends below where it started): cursor c is sample n-1-c, counted back along the
//   deflation limb; the inflation point of the same value is searched.
// Every index is checked before it is read, so a run with no samples (aborted before its ramp) has no
// points and shows "---".
namespace spirexcursor {

inline constexpr int NoPoint = -10000;

// The mid point limited to the samples there are (-1 stays "no mid point").
int limitedMidPoint(int midPoint, int count);
bool isReversed(const std::vector<float>& h, int midPoint);
// The highest index cursor 2 may take.
int upperLimit(int count, int midPoint, bool reversed);
// The value at an index, or the invalid marker outside the list.
float valueAt(const std::vector<float>& values, int index);

// Where a touched horizontal value places the selected cursor; none when the touch lies more than 10 % of
// the value range outside it. The index may be -1 (the clamping that follows puts it at its limit).
std::optional<int> indexForValue(const std::vector<float>& h, int midPoint, float value);

// The sample indices of the two cursors on both limbs (NoPoint where there is none).
struct CursorPoints {
    int inf1 = NoPoint;
    int inf2 = NoPoint;
    int def1 = NoPoint;
    int def2 = NoPoint;
};
CursorPoints cursorPoints(const std::vector<float>& h, int midPoint, int cursor1, int cursor2);

// The sample nearest to the first one reaching a value, searched from `from` upwards; -1 for none.
int firstSampleReaching(const std::vector<float>& h, float value, int from, int to);

// Readout texts: "F0" above a magnitude of 10, else "F1", "---" for the invalid marker.
QString readoutText(float value);
// Results (LIP, UIP, PDR): "F1", "---" for the invalid marker.
QString resultText(float value);
// The slope between two cursors of one limb, "F1"; "---" when volumes or pressures are not usable.
QString complianceText(float volume1, float volume2, float pressure1, float pressure2);

} // namespace spirexcursor

} // namespace pneumora
