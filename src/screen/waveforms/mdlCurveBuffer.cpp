/*
 * Keeps one curve's samples and picks the scale they are drawn against. Each sample first updates
 * the breath state, is then judged against the active scale, and only then stored: appended to a
 * growing buffer, or written over the old sweep. The judging leaves four flags that add up over a
 * sweep; when the write position jumps back, they decide the next scale and are cleared. Sampling
 * a growing buffer does not change its scale; RecalculateActiveScale does that from a given range.
 */
#include "mdlCurveBuffer.h"

#include "CurveGeometry.h"
#include "CurveSampleSource.h"

#include <algorithm>
#include <cmath>

namespace pneumora {

namespace {

// A value that used more than this share of its scale keeps the scale.
constexpr float UsedShareOfScale = 0.4F;
// Ranges of the volume loop are looked up within this, however large the breath.
constexpr float LargestVolumeRange = 3200.0F;
// Growing buffers are sized for a long breath once, so that sampling allocates nothing.
constexpr std::size_t GrowingCapacity = 4096;

} // namespace

mdlCurveBuffer::mdlCurveBuffer(const CurveDefinition& definition, int bufferSize)
    : ventCurveID(definition.ventCurveID)
    , DisplayName(definition.DisplayName)
    , DisplayUnit(definition.DisplayUnit)
    , DisplayNameLanguageID(definition.DisplayNameLanguageID)
    , DisplayUnitLanguageID(definition.DisplayUnitLanguageID)
    , ID(definition.ID)
    , CurveColor(definition.CurveColor)
    , BufferSize(std::max(0, bufferSize))
    , Scales(definition.ScaleDefinitions)
    , ActiveScale(definition.DefaultScale)
    , myCurveScaleType(definition.myCurveScaleType)
    , AdditionalLines(definition.AdditionalLines)
    , HideXAxis(definition.HideXAxis)
    , ShowSpontTriggers(definition.ShowSpontTriggers) {
    // At least one scale must exist: activeScale() clamps to the last index and would have no
    // entry to return from an empty list.
    if (Scales.empty()) {
        Scales.push_back({});
    }
    ActiveScale = std::clamp(ActiveScale, 0, static_cast<int>(Scales.size()) - 1);
    const auto size = static_cast<std::size_t>(BufferSize);
    if (size > 0) {
        bufferValues.assign(size, 0.0F);
        spontLoactions.assign(size, false);
        spontTriggerTypes.assign(size, 0);
        spontInspiration.assign(size, false);
        bufferPositions.resize(size);
        // Positions are fractions of the sweep from 0 up to, but not including, 1: with 1024
        // slots, slot 512 lies at 0.5 and the last at 1023/1024.
        for (std::size_t i = 0; i < size; ++i) {
            bufferPositions[i] = static_cast<float>(i) / static_cast<float>(size);
        }
    } else {
        bufferValues.reserve(GrowingCapacity);
    }
}

// Copies field by field onto a default-constructed buffer, so a field added to the class stays at
// its default here until it is listed. AdditionalLines holds shared pointers, hence the copy and
// its source refer to the same line objects.
mdlCurveBuffer mdlCurveBuffer::copyOf(const mdlCurveBuffer& other) {
    mdlCurveBuffer copy;
    copy.customName = other.customName;
    copy.ventCurveID = other.ventCurveID;
    copy.DisplayName = other.DisplayName;
    copy.DisplayUnit = other.DisplayUnit;
    copy.DisplayNameLanguageID = other.DisplayNameLanguageID;
    copy.DisplayUnitLanguageID = other.DisplayUnitLanguageID;
    copy.ID = other.ID;
    copy.CurveColor = other.CurveColor;
    copy.bufferValues = other.bufferValues;
    copy.spontLoactions = other.spontLoactions;
    copy.spontTriggerTypes = other.spontTriggerTypes;
    copy.spontInspiration = other.spontInspiration;
    copy.bufferPositions = other.bufferPositions;
    copy.Scales = other.Scales;
    copy.AdditionalLines = other.AdditionalLines;
    copy.HideXAxis = other.HideXAxis;
    copy.ShowSpontTriggers = other.ShowSpontTriggers;
    copy.BufferSize = other.BufferSize;
    copy.myCurveScaleType = other.myCurveScaleType;
    copy.ActiveScale = other.ActiveScale;
    copy.currentSamplePosition = other.currentSamplePosition;
    return copy;
}

const ScaleDefinition& mdlCurveBuffer::activeScale() const {
    return Scales[static_cast<std::size_t>(std::clamp(ActiveScale, 0, static_cast<int>(Scales.size()) - 1))];
}

void mdlCurveBuffer::Sample(const CurveSampleSource& source, int newSamplePos, float value) {
    const int status = source.ventilatorStatus();
    bool expirationStarted = false;
    // prevVentilatorStatus starts at -1, so the first sample with any other status counts as a
    // change. A change to any status but 0 ends the spontaneous inspiration.
    if (status != prevVentilatorStatus) {
        prevVentilatorStatus = status;
        if (status != 0) {
            _isSpontInspiration = false;
        }
        expirationStarted = status == 1;
    }
    // The expired volume: what has left the lung since expiration began, zero during inspiration.
    if (!isSweep() && ventCurveID == VentCurveID::Volume && ID == QLatin1String("VTE")) {
        // The volume is caught once, on the change to status 1, and later samples are subtracted
        // from it: 500 at that moment and 120 now give 380.
        if (expirationStarted) {
            volumeAtSOE = source.curveValue(VentCurveID::Volume);
        }
        value = status == 1 ? volumeAtSOE - value : 0.0F;
    }
    // Judged before the write, because a write that wraps uses the flags and then clears them; the
    // wrapping sample still counts towards the sweep that ended.
    markCrossings(value);
    ++revision;
    if (!isSweep()) {
        bufferValues.push_back(value);
        return;
    }
    writeSweep(std::clamp(newSamplePos, 0, BufferSize - 1), value);
}

void mdlCurveBuffer::markCrossings(float value) {
    // The flags are only set here, not cleared. On a scale of 0 to 50, a value of 25 sets
    // didCrossMinValue alone (it is above 20), 55 sets both positive flags and 15 sets none. A
    // symmetric curve is judged by magnitude, so -55 counts like 55.
    const ScaleDefinition& scale = activeScale();
    const float max = scale.MaxScale;
    const float min = scale.MinScale;
    const float judged = myCurveScaleType == CurveScaleType::Symmetric ? std::abs(value) : value;
    didCrossMaxValue = didCrossMaxValue || judged > max;
    didCrossMinValue = didCrossMinValue || judged > UsedShareOfScale * max;
    if (myCurveScaleType == CurveScaleType::PositiveNegative) {
        didCrossMaxNegativeValue = didCrossMaxNegativeValue || value < min;
        didCrossMinNegativeValue = didCrossMinNegativeValue || value < UsedShareOfScale * min;
    }
}

// Each value fills the slots from the previous one up to, not including, its own: the slot at the
// current position keeps the previous sweep's value until the next sample arrives.
void mdlCurveBuffer::writeSweep(int newSamplePos, float value) {
    const int old = currentSamplePosition;
    const auto fill = [this, value](int from, int to) {
        std::fill(bufferValues.begin() + from, bufferValues.begin() + to, value);
    };
    if (newSamplePos >= old) {
        fill(old, newSamplePos);
        // Starts one past the old position, so that a trigger mark set there since the last sample
        // survives.
        markSlots(old + 1, newSamplePos + 1, _isSpontInspiration);
        currentSamplePosition = newSamplePos;
        availableSamples = std::max(availableSamples, newSamplePos);
        return;
    }
    // Any step backwards is taken as a wrap. From 1020 to 3 in 1024 slots, the value fills 1020 to
    // 1023 and 0 to 2, and the whole buffer then counts as available.
    fill(old, BufferSize);
    markSlots(old + 1, BufferSize, false);
    fill(0, newSamplePos);
    markSlots(0, newSamplePos + 1, _isSpontInspiration);
    currentSamplePosition = newSamplePos;
    availableSamples = BufferSize;
    CalculateNegativeStuffTEMP(false);
    didCrossMaxValue = didCrossMinValue = didCrossMaxNegativeValue = didCrossMinNegativeValue = false;
}

void mdlCurveBuffer::markSlots(int from, int to, bool inspiration) {
    for (int slot = std::max(0, from); slot < std::min(to, BufferSize); ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        spontLoactions[i] = false;
        spontTriggerTypes[i] = 0;
        spontInspiration[i] = inspiration;
    }
}

void mdlCurveBuffer::ClearBuffer() {
    if (isSweep()) {
        return;
    }
    // volumeAtSOE and the last status stay, so a buffer emptied during expiration goes on
    // measuring from the same starting volume.
    bufferValues.clear();
    spontLoactions.clear();
    spontTriggerTypes.clear();
    spontInspiration.clear();
    _isSpontInspiration = false;
    ++revision;
}

void mdlCurveBuffer::AddSpontTriggerPosition(int triggerType) {
    if (isSweep()) {
        const auto slot = static_cast<std::size_t>(std::clamp(currentSamplePosition, 0, BufferSize - 1));
        spontLoactions[slot] = true;
        spontTriggerTypes[slot] = triggerType;
    }
    _isSpontInspiration = true;
}

// With an active maximum of 50 exceeded, a maximum of 60 scores 0.1, 100 scores 0.02, 50 scores 0
// and anything smaller -1. When the values used enough of the scale without leaving it, only the
// same maximum is acceptable.
float mdlCurveBuffer::positiveScore(const ScaleDefinition& active, const ScaleDefinition& scale) const {
    const float a = active.MaxScale;
    const float i = scale.MaxScale;
    if (didCrossMaxValue) {
        return i > a ? 1.0F / (i - a) : (i == a ? 0.0F : -1.0F);
    }
    if (didCrossMinValue) {
        return i == a ? 1.0F : -1.0F;
    }
    return i < a ? 1.0F / (a - i) : (i == a ? 0.0F : -1.0F);
}

// Mirrors positiveScore for the lower bound, where a larger scale reaches further below zero: from
// an exceeded -20, a minimum of -40 scores 1/20.
float mdlCurveBuffer::negativeScore(const ScaleDefinition& active, const ScaleDefinition& scale) const {
    const float a = active.MinScale;
    const float i = scale.MinScale;
    if (didCrossMaxNegativeValue) {
        return i < a ? 1.0F / (a - i) : (i == a ? 0.0F : -1.0F);
    }
    if (didCrossMinNegativeValue) {
        return i == a ? 1.0F : -1.0F;
    }
    return i > a ? 1.0F / (i - a) : (i == a ? 0.0F : -1.0F);
}

// One step per sweep: towards the nearest larger scale when the values left the scale, the nearest
// smaller one when they stayed below 40 % of it; both bounds are judged. The active scale scores 0 or
// more, so it gives way only to a strictly better candidate (or one with the same bounds).
void mdlCurveBuffer::CalculateNegativeStuffTEMP(bool) {
    if (!didCrossMaxValue && !didCrossMaxNegativeValue && didCrossMinValue && didCrossMinNegativeValue) {
        return;
    }
    const ScaleDefinition active = activeScale();
    int best = ActiveScale;
    float bestScore = -2.0F;
    for (int index = 0; index < static_cast<int>(Scales.size()); ++index) {
        const ScaleDefinition& scale = Scales[static_cast<std::size_t>(index)];
        const float p = positiveScore(active, scale);
        const float n = negativeScore(active, scale);
        // One unacceptable bound rejects the whole scale, so a better maximum cannot bring in a
        // worse minimum.
        const float score = p >= 0.0F && n >= 0.0F ? p + n : -1.0F;
        if (score > bestScore || (score == bestScore && index == ActiveScale)) {
            best = index;
            bestScore = score;
        }
    }
    ActiveScale = best;
}

// Takes the scale that encloses the range with the least spare room: for 0 to 430, a scale of 0 to
// 500 (distance 70) beats 0 to 1000 (distance 570). Symmetric curves ignore the given minimum. If
// no scale is wide enough, the active one stays.
void mdlCurveBuffer::RecalculateActiveScale(float min, float max) {
    if (ID == QLatin1String("Volume")) {
        max = std::min(max, LargestVolumeRange);
        min = 0.0F;
    }
    const float lower = myCurveScaleType == CurveScaleType::Symmetric ? 0.0F : min;
    int chosen = -1;
    float chosenDistance = 0.0F;
    for (int index = 0; index < static_cast<int>(Scales.size()); ++index) {
        const ScaleDefinition& scale = Scales[static_cast<std::size_t>(index)];
        if (scale.MinScale > lower || scale.MaxScale < max) {
            continue;
        }
        const float distance = std::abs(scale.MinScale - lower) + std::abs(scale.MaxScale - max);
        if (chosen < 0 || distance < chosenDistance) {
            chosen = index;
            chosenDistance = distance;
        }
    }
    if (chosen < 0) {
        return;
    }
    // The first scale equal to the chosen one.
    const ScaleDefinition& picked = Scales[static_cast<std::size_t>(chosen)];
    ActiveScale = static_cast<int>(std::find(Scales.begin(), Scales.end(), picked) - Scales.begin());
}

} // namespace pneumora
