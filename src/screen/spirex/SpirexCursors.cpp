/*
 * Maps cursor positions to samples on both limbs of a recorded run and formats the values read
 * there. The run's shape is settled first: isReversed decides, for touches and for cursor points
 * alike, from which end the samples are searched or counted. Scans find the sample where a value
 * is reached, and nearer then compares it with its neighbour. The functions keep no state, so the
 * caller passes the run and cursors each time.
 */
#include "SpirexCursors.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace pneumora::spirexcursor {

namespace {

constexpr float Invalid = -10000.0F;

int sizeOf(const std::vector<float>& values) {
    return static_cast<int>(values.size());
}

// The nearer of sample k and its neighbour to the value (the neighbour only when strictly nearer).
int nearer(const std::vector<float>& h, int k, int neighbour, float value) {
    if (neighbour < 0 || neighbour >= sizeOf(h)) {
        return k;
    }
    const auto index = [](int i) { return static_cast<std::size_t>(i); };
    // With 14 at k and 10 beside it, the value 11 lies 3 and 1 away, so the neighbour wins; equal
    // distances keep k.
    return std::abs(h[index(k)] - value) > std::abs(h[index(neighbour)] - value) ? neighbour : k;
}

// The deflation sample of a value on a forward run.
int deflationOf(const std::vector<float>& h, int midPoint, float value) {
    const int last = sizeOf(h) - 1;
    if (value <= h[static_cast<std::size_t>(last)]) {
        return NoPoint;
    }
    // Walking back from the end meets the deflation limb's last sample at or above the value.
    // Reaching the mid point ends the search there, so no inflation sample is returned.
    for (int f = last; f >= 0; --f) {
        if (f <= midPoint) {
            return midPoint;
        }
        if (h[static_cast<std::size_t>(f)] >= value) {
            return f < last ? nearer(h, f, f + 1, value) : f;
        }
    }
    return NoPoint;
}

// The inflation sample of a value on a reversed run.
int inflationOf(const std::vector<float>& h, int midPoint, float value) {
    if (value < h.front()) {
        return NoPoint;
    }
    for (int f = 0; f <= midPoint && f < sizeOf(h); ++f) {
        if (h[static_cast<std::size_t>(f)] >= value) {
            return nearer(h, f, f - 1, value);
        }
    }
    return 0;
}

} // namespace

int limitedMidPoint(int midPoint, int count) {
    if (midPoint < 0) {
        return midPoint;
    }
    return std::min(midPoint, std::max(count - 1, 0));
}

bool isReversed(const std::vector<float>& h, int midPoint) {
    const int n = sizeOf(h);
    if (n == 0 || midPoint < 0) {
        return false;
    }
    const int m = limitedMidPoint(midPoint, n);
    // Equal ends are decided by limb length: with 10 samples and mid point 4, 6 > 4 makes the run
    // reversed.
    return h.back() < h.front() || (h.back() == h.front() && n - m > m);
}

int upperLimit(int count, int midPoint, bool reversed) {
    // Without a mid point the cursor may reach the last sample; an empty run gives -1.
    if (midPoint < 0) {
        return count - 1;
    }
    const int m = limitedMidPoint(midPoint, count);
    return reversed ? count - m : m;
}

float valueAt(const std::vector<float>& values, int index) {
    if (index < 0 || index >= sizeOf(values)) {
        return Invalid;
    }
    return values[static_cast<std::size_t>(index)];
}

std::optional<int> indexForValue(const std::vector<float>& h, int midPoint, float value) {
    const int n = sizeOf(h);
    const float lo = n == 0 ? 0.0F : *std::min_element(h.begin(), h.end());
    const float hi = n == 0 ? 0.0F : *std::max_element(h.begin(), h.end());
    // For values from 0 to 40 the margin is 4: a touch at 43 is pulled back to 40, one at 44 is
    // refused. A flat run has no margin.
    const float margin = 0.1F * (hi - lo);
    if (value > hi) {
        if (value >= hi + margin) {
            return std::nullopt;
        }
        value = hi;
    } else if (value < lo) {
        if (value <= lo - margin) {
            return std::nullopt;
        }
        value = lo;
    }
    const int m = limitedMidPoint(midPoint, n);
    if (m >= 0 && isReversed(h, m)) {
        for (int k = n - 1; k >= m; --k) {
            if (h[static_cast<std::size_t>(k)] >= value) {
                return n - nearer(h, k, k - 1, value);
            }
        }
        return -1;
    }
    // Starts at 1 so that a previous sample exists to compare with; sample 0 can still be the
    // answer as that neighbour.
    for (int k = 1; k < n; ++k) {
        if (h[static_cast<std::size_t>(k)] >= value) {
            return nearer(h, k, k - 1, value);
        }
    }
    return -1;
}

CursorPoints cursorPoints(const std::vector<float>& h, int midPoint, int cursor1, int cursor2) {
    CursorPoints points;
    const int n = sizeOf(h);
    if (n == 0) {
        return points;
    }
    const int last = n - 1;
    const int m = limitedMidPoint(midPoint, n);
    if (!isReversed(h, m)) {
        // Cursor 1 may fall outside the run and then has no points, whereas cursor 2 is clamped
        // and so has an inflation sample whenever the run is not empty.
        points.inf1 = cursor1 >= 0 && cursor1 <= last ? cursor1 : NoPoint;
        points.inf2 = std::clamp(cursor2, 0, last);
        if (points.inf1 != NoPoint) {
            points.def1 = deflationOf(h, m, h[static_cast<std::size_t>(points.inf1)]);
        }
        points.def2 = deflationOf(h, m, h[static_cast<std::size_t>(points.inf2)]);
        return points;
    }
    const auto deflation = [last](int cursor) {
        // With 100 samples, cursor 0 is sample 99 and cursor 30 is sample 69; cursors below 0 or
        // above 99 have no point.
        return last - cursor >= 0 && last - cursor <= last ? last - cursor : NoPoint;
    };
    points.def1 = deflation(cursor1);
    points.def2 = deflation(cursor2);
    if (points.def1 != NoPoint) {
        points.inf1 = inflationOf(h, m, h[static_cast<std::size_t>(points.def1)]);
    }
    if (points.def2 != NoPoint) {
        points.inf2 = inflationOf(h, m, h[static_cast<std::size_t>(points.def2)]);
    }
    return points;
}

int firstSampleReaching(const std::vector<float>& h, float value, int from, int to) {
    // The upper bound is inclusive. As the previous sample may be nearer, a search from 5 can
    // return 4.
    for (int i = std::max(from, 1); i <= to && i < sizeOf(h); ++i) {
        if (h[static_cast<std::size_t>(i)] >= value) {
            return nearer(h, i, i - 1, value);
        }
    }
    return -1;
}

QString readoutText(float value) {
    // Written as a negated comparison so that NaN shows dashes too.
    if (!(value > Invalid)) {
        return QStringLiteral("---");
    }
    // The limit itself keeps its decimal: 10.0 is shown with one, 12.4 with none.
    return fixedPointText(value, std::abs(value) > 10.0F ? 0 : 1, NumberCulture::Current);
}

QString resultText(float value) {
    if (!(value > Invalid)) {
        return QStringLiteral("---");
    }
    return fixedPointText(value, 1, NumberCulture::Current);
}

QString complianceText(float volume1, float volume2, float pressure1, float pressure2) {
    // The last test keeps the divisor at 0.1 or more and also rejects a second pressure below the
    // first. Volumes 200 and 500 at pressures 10 and 20 give 300 / 10 = 30.
    if (volume1 < 0.1F || volume2 < 0.1F || pressure1 < 0.0F || pressure2 < 0.0F ||
        pressure2 - pressure1 < 0.1F) {
        return QStringLiteral("---");
    }
    return fixedPointText((volume2 - volume1) / (pressure2 - pressure1), 1, NumberCulture::Current);
}

} // namespace pneumora::spirexcursor
