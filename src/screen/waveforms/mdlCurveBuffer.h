#pragma once

#include "CurveDefinition.h"

#include <QString>
#include <memory>
#include <vector>

namespace pneumora {

class CurveSampleSource;

struct ScaleScore {
    int Index = 0;
    float Score = 0.0F;
};

// The samples of one curve. A sweep buffer has 1024 slots across the 11-s sweep and is overwritten in
// place as the sweep passes, with the spontaneous-trigger marks of its slots; a growing buffer (loops,
// the maneuver graph) holds the samples since it was last emptied. Each buffer picks its own scale:
// a sweep buffer at every wrap, one step towards the values of the sweep that ended; a growing buffer
// from the range of a finished breath.
class mdlCurveBuffer {
public:
    static constexpr int SweepSize = 1024;

    mdlCurveBuffer(const CurveDefinition& definition, int bufferSize);
    // A copy that keeps a recorded run: samples, marks, scales and the active scale, with the per-sweep
    // state back at its defaults.
    static mdlCurveBuffer copyOf(const mdlCurveBuffer& other);

    void Sample(const CurveSampleSource& source, int newSamplePos, float value);
    void ClearBuffer();
    void AddSpontTriggerPosition(int triggerType);
    void CalculateNegativeStuffTEMP(bool copying = false);
    void RecalculateActiveScale(float min, float max);

    float GetScaleMax() const { return activeScale().MaxScale; }
    float GetNegativeScaleMax() const { return activeScale().MinScale; }
    const ScaleDefinition& activeScale() const;
    bool isSweep() const { return BufferSize > 0; }

    QString customName;
    VentCurveID ventCurveID = VentCurveID::None;
    QString DisplayName;
    QString DisplayUnit;
    int DisplayNameLanguageID = 0;
    int DisplayUnitLanguageID = 0;
    QString ID;
    MeshColor CurveColor;
    int BufferSize = 0;
    std::vector<float> bufferValues;
    std::vector<bool> spontLoactions;
    std::vector<int> spontTriggerTypes;
    std::vector<bool> spontInspiration;
    std::vector<float> bufferPositions;
    std::vector<ScaleDefinition> Scales;
    int ActiveScale = 0;
    float TimeScale = 11.0F;
    int TimeDivisions = 11;
    int TimeLabelsEvery = 2;
    int availableSamples = 0;
    int prevVentilatorStatus = -1;
    float volumeAtSOE = 0.0F;
    bool didCrossMaxValue = false;
    bool didCrossMinValue = false;
    bool didCrossMaxNegativeValue = false;
    bool didCrossMinNegativeValue = false;
    CurveScaleType myCurveScaleType = CurveScaleType::PositiveOnly;
    std::vector<std::shared_ptr<AdditionalLine>> AdditionalLines;
    bool HideXAxis = false;
    bool ShowSpontTriggers = false;
    int currentSamplePosition = 0;
    bool _isSpontInspiration = false;

    // Counts every accepted sample and clear, so that a drawing knows when to rebuild.
    unsigned revision = 0;

private:
    mdlCurveBuffer() = default;
    void markCrossings(float value);
    void writeSweep(int newSamplePos, float value);
    void markSlots(int from, int to, bool inspiration);
    float positiveScore(const ScaleDefinition& active, const ScaleDefinition& scale) const;
    float negativeScore(const ScaleDefinition& active, const ScaleDefinition& scale) const;
};

} // namespace pneumora
