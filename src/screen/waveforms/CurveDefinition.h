#pragma once

#include "StrokeMesh.h"
#include "VentCurveID.h"
#include "VentilatorParameterType.h"

#include <QString>
#include <memory>
#include <vector>

namespace pneumora {

// Where a curve's value axis sits: at the bottom, in the middle (values judged by their magnitude), or
// at the height the ratio of the bounds gives (both signs judged).
enum class CurveScaleType : int { PositiveOnly = 0, Symmetric = 10, PositiveNegative = 20 };

// One selectable scale of a curve: its bounds, the values that get a tick and those that get a label.
struct ScaleDefinition {
    float MinScale = 0.0F;
    float MaxScale = 1.0F;
    std::vector<float> ScaleMarkerPositions;
    std::vector<float> ScaleLabels;

    friend bool operator==(const ScaleDefinition&, const ScaleDefinition&) = default;
};

// A horizontal line at the value of a setting (the upper pressure limit); the id "Pkrllimit" is the
// closed-loop pressure limit, drawn 10 below the upper pressure limit.
struct AdditionalLine {
    QString id;
    MeshColor lineColor;
    float yValue = 0.0F;
    mdlVentilatorParameterType VentilatorParameterType = mdlVentilatorParameterType::Invalid;
};

// What the screen knows of one curve it can show: the channel, texts, colour, scales and lines. The
// fields the screen carries without reading them are kept so that the content reads as authored.
struct CurveDefinition {
    QString ID;
    VentCurveID ventCurveID = VentCurveID::None;
    int DisplayNameLanguageID = 0;
    QString DisplayName;
    int DisplayUnitLanguageID = 0;
    QString DisplayUnit;
    MeshColor CurveColor;
    bool ShowNegativeValues = false;
    CurveScaleType myCurveScaleType = CurveScaleType::PositiveOnly;
    bool ShowPMaxAndPLimit = false;
    std::vector<float> Scales;
    std::vector<ScaleDefinition> ScaleDefinitions;
    int DefaultScale = 0;
    int DefaultNegativeScale = 0;
    int ScaleDivisions = 0;
    std::vector<float> ScaleMarkerPositions;
    int ScaleLabelsEvery = 0;
    std::vector<float> ScaleLabels;
    std::vector<std::shared_ptr<AdditionalLine>> AdditionalLines;
    bool HideXAxis = false;
    bool ShowSpontTriggers = false;
};

} // namespace pneumora
