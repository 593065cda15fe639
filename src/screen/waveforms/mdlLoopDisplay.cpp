/*
 * Draws one loop buffer of the curve manager against another, with axes, ticks, scale texts and
 * setting lines. The loop type selects two channels, and their buffers are looked up again on each
 * use. New samples lead to onSamples, which recomputes axes and labels when a scale changed and
 * requests a redraw when the data changed; buildMesh then strokes axes and trace with the stored
 * axes. CalcValues therefore has to run before CreateLabels and before drawing.
 */
#include "mdlLoopDisplay.h"

#include "CurveSampleSource.h"
#include "mdlCurveManager.h"
#include "mdlSimulatorConnector.h"

#include <QVariantMap>
#include <algorithm>

namespace pneumora {

namespace {

// Distance of the horizontal axis texts from the base line, measured vertically: scale values go
// below the line, the unit above it.
constexpr float DeltaLoopLabelX = 4.0F;
// Leading CO2 values above this are zeroed, so the volume-CO2 loop starts at zero CO2.
constexpr float LeadingCo2 = 0.1F;

bool isPressure(const QString& id) {
    return id == QLatin1String("PAW") || id == QLatin1String("Peso") || id == QLatin1String("Ptranspulm");
}

} // namespace

mdlLoopDisplay::mdlLoopDisplay(QQuickItem* parent)
    : CurvePlot(parent) {
    margins.topLeft = {70.0F, 44.0F};
    margins.bottomRight = {16.0F, 12.0F};
    margins.extraDrawWidth = 20.0F;
    margins.extraDrawHeight = 30.0F;
}

mdlLoopDisplay::~mdlLoopDisplay() {
    // Done here while this class is still intact; during the base destructor, virtual calls no
    // longer reach its overrides.
    detach();
}

void mdlLoopDisplay::setLoopType(int type) {
    if (static_cast<int>(loopType_) == type) {
        return;
    }
    if (loopChannels(type, channels_)) {
        loopType_ = static_cast<mdlLoopType>(type);
    }
    // The new channels may have the same scale indices as the old ones, so both are forgotten. If
    // the buffers cannot be found yet, CalcValues returns early and the -1 makes a later onSamples
    // compute the axes.
    _lastVerticalActiveScale = _lastHorizontalActiveScale = -1;
    if (isComponentComplete()) {
        CalcValues();
        CreateLabels();
    }
    markDirty();
    Q_EMIT loopTypeChanged();
}

// Judged by the channels, not by the loop type, so it holds for both CO2 curves.
bool mdlLoopDisplay::isVolumeCo2() const {
    return channels_.horizontal == VentCurveID::Volume &&
           (channels_.vertical == VentCurveID::PCO2 || channels_.vertical == VentCurveID::FCO2);
}

// Not cached, because the manager replaces its buffers when definitions change and a stored
// pointer would dangle. The result is null while detached or when the curve is not defined, so
// callers have to check it.
mdlCurveBuffer* mdlLoopDisplay::verticalBuffer() const {
    return attached_ != nullptr ? attached_->GetLoopBuffer(channels_.vertical) : nullptr;
}

// A volume-CO2 loop plots the volume breathed out, not the lung's volume.
mdlCurveBuffer* mdlLoopDisplay::horizontalBuffer() const {
    if (attached_ == nullptr) {
        return nullptr;
    }
    if (isVolumeCo2()) {
        // Falls back to the plain volume buffer when the definitions contain no such curve.
        if (mdlCurveBuffer* expired = attached_->GetLoopBuffer(QStringLiteral("VTE"))) {
            return expired;
        }
    }
    return attached_->GetLoopBuffer(channels_.horizontal);
}

QColor mdlLoopDisplay::color() const {
    const mdlCurveBuffer* vertical = verticalBuffer();
    if (vertical == nullptr) {
        return Qt::white;
    }
    return QColor(vertical->CurveColor.r, vertical->CurveColor.g, vertical->CurveColor.b);
}

void mdlLoopDisplay::onSamples() {
    const mdlCurveBuffer* vertical = verticalBuffer();
    const mdlCurveBuffer* horizontal = horizontalBuffer();
    if (vertical == nullptr || horizontal == nullptr) {
        return;
    }
    // Comes before the redraw request, so the mesh is built with axes that match the current
    // scales. The manager may pick another scale at each breath start.
    if (vertical->ActiveScale != _lastVerticalActiveScale ||
        horizontal->ActiveScale != _lastHorizontalActiveScale) {
        CalcValues();
        CreateLabels();
    }
    // One number stands for both buffers: a step in either changes the sum, as long as revisions
    // only count up.
    const unsigned revision = vertical->revision + horizontal->revision;
    if (revision != lastRevision_) {
        lastRevision_ = revision;
        markDirty();
    }
}

void mdlLoopDisplay::CalcValues() {
    const mdlCurveBuffer* vertical = verticalBuffer();
    const mdlCurveBuffer* horizontal = horizontalBuffer();
    if (vertical == nullptr || horizontal == nullptr) {
        return;
    }
    // Recording the indices stops onSamples from recomputing on every call. When a buffer is
    // missing, the old axes and indices stay.
    _lastVerticalActiveScale = vertical->ActiveScale;
    _lastHorizontalActiveScale = horizontal->ActiveScale;
    axes_ =
        LoopAxes::compute(static_cast<float>(width()), static_cast<float>(height()), margins,
                          {vertical->myCurveScaleType, vertical->GetScaleMax(), vertical->ActiveScale},
                          {horizontal->myCurveScaleType, horizontal->GetScaleMax(), horizontal->ActiveScale},
                          isPressure(horizontal->ID));
}

void mdlLoopDisplay::CreateLabels() {
    labels_.clear();
    const mdlCurveBuffer* vertical = verticalBuffer();
    const mdlCurveBuffer* horizontal = horizontalBuffer();
    if (vertical == nullptr || horizontal == nullptr) {
        // Signalled even without buffers, so the scene drops the texts of the previous loop.
        Q_EMIT labelsChanged();
        return;
    }
    // attached_ needs no test here, since both buffers come from it and were found.
    mdlSimulatorConnector* connector = attached_->connector();
    verticalName_ = translated(vertical->DisplayName, vertical->DisplayNameLanguageID, false);
    verticalUnit_ = translated(vertical->DisplayUnit, vertical->DisplayUnitLanguageID, true);
    // Only the unit text is replaced, and only for PCO2; without a connector the translated unit
    // stays.
    if (vertical->ventCurveID == VentCurveID::PCO2 && connector != nullptr &&
        connector->GetSettings().co2InKilopascal) {
        verticalUnit_ = QStringLiteral("kPa");
    }
    horizontalName_ = translated(horizontal->DisplayName, horizontal->DisplayNameLanguageID, false);
    horizontalUnit_ = translated(horizontal->DisplayUnit, horizontal->DisplayUnitLanguageID, true);
    // The axes count y upwards from the bottom edge, the scene downwards from the top: at a height
    // of 300, y = 40 becomes 260.
    const auto itemY = [this](float y) { return static_cast<float>(height()) - y; };
    for (float value : horizontal->activeScale().ScaleLabels) {
        // The 'g' format keeps six significant digits, which hides float rounding and trailing
        // zeros: 0.1F reads 0.1 and 20 reads 20.
        labels_.append(label(QStringLiteral("horizontal"), QString::number(value, 'g'), axes_.x(value),
                             itemY(axes_.baseLineY - DeltaLoopLabelX)));
    }
    // The horizontal unit stands just above the end of the horizontal axis, clear of its scale.
    labels_.append(label(QStringLiteral("horizontalUnit"), horizontalUnit_, axes_.bottomRight.x,
                         itemY(axes_.baseLineY + DeltaLoopLabelX)));
    for (float value : vertical->activeScale().ScaleLabels) {
        labels_.append(label(QStringLiteral("vertical"), QString::number(value, 'g'),
                             axes_.topLeft.x - DeltaCurveLabelY, itemY(axes_.y(value))));
    }
    Q_EMIT labelsChanged();
}

void mdlLoopDisplay::addAxes(StrokeMesh& mesh, const mdlCurveBuffer& vertical,
                             const mdlCurveBuffer& horizontal) const {
    // A symmetric scale has values on both sides of xAxisPosY, so it gets a second horizontal line
    // there and its vertical axis runs on down to bottomRight.y.
    const bool symmetric = vertical.myCurveScaleType == CurveScaleType::Symmetric;
    // Runs past the plot's right edge by topLeft.x - 35, which is 35 for a topLeft.x of 70.
    mesh.addSegment({axes_.topLeft.x, axes_.baseLineY},
                    {axes_.bottomRight.x + axes_.topLeft.x - 35.0F, axes_.baseLineY}, AxisWidth, White);
    if (symmetric) {
        mesh.addSegment({axes_.topLeft.x, axes_.xAxisPosY}, {axes_.bottomRight.x, axes_.xAxisPosY}, AxisWidth,
                        White);
    }
    for (float marker : horizontal.activeScale().ScaleMarkerPositions) {
        const float x = axes_.x(marker);
        // Ticks point down, away from the plot, and are one unit longer than those of the vertical
        // axis.
        mesh.addSegment({x, axes_.baseLineY}, {x, axes_.baseLineY - axes_.axisLineLength - 1.0F}, AxisWidth,
                        White);
    }
    const float top = axes_.topLeft.y + 10.0F;
    const float bottom = symmetric ? axes_.bottomRight.y : axes_.xAxisPosY;
    mesh.addSegment({axes_.topLeft.x, top}, {axes_.topLeft.x, bottom}, AxisWidth, White);
    if (axes_.pressureHorizontal) {
        mesh.addSegment({axes_.pressureTopLeft.x, top}, {axes_.pressureTopLeft.x, bottom}, AxisWidth, White);
    }
    for (float marker : vertical.activeScale().ScaleMarkerPositions) {
        const float y = axes_.y(marker);
        mesh.addSegment({axes_.topLeft.x, y}, {axes_.topLeft.x - axes_.axisLineLength, y}, AxisWidth, White);
    }
    // Setting lines of the horizontal channel stand upright; the closed-loop pressure limit is drawn
    // only in the volume-controlled mode here.
    mdlSimulatorConnector* connector = attached_->connector();
    if (connector == nullptr) {
        return;
    }
    for (const auto& line : horizontal.AdditionalLines) {
        float value = 0.0F;
        if (line->id == QLatin1String("Pkrllimit")) {
            if (connector->ActiveVentMode != VentModeID::CMV) {
                continue;
            }
            value = connector->GetVentilatorParameterValue(mdlVentilatorParameterType::Pressure_high) -
                    PkrlBelowPressureHigh;
        } else {
            value = connector->GetVentilatorParameterValue(line->VentilatorParameterType);
        }
        const float x = axes_.x(value);
        // Values far beyond the right end of the scale are left out; up to 50 units past
        // rightLineX the line is still drawn.
        if (x < axes_.rightLineX + 50.0F) {
            for (float y = axes_.topLeft.y; y > axes_.baseLineY; y -= DashLength + DashGap) {
                // Dashes run from the top downwards, and the last one is cut off at the base line.
                mesh.addSegment({x, y}, {x, std::max(y - DashLength, axes_.baseLineY)}, LineWidth,
                                line->lineColor);
            }
        }
    }
}

void mdlLoopDisplay::buildMesh(StrokeMesh& mesh) {
    // Reset first, so every early return reports that no trace was drawn.
    pointCount_ = 0;
    mdlCurveBuffer* vertical = verticalBuffer();
    const mdlCurveBuffer* horizontal = horizontalBuffer();
    if (vertical == nullptr || horizontal == nullptr || width() <= 0.0 || height() <= 0.0) {
        return;
    }
    addAxes(mesh, *vertical, *horizontal);
    if (isVolumeCo2()) {
        // Any other status leaves the axes standing without a trace.
        if (attached_->source().ventilatorStatus() != 1) {
            return;
        }
        // Writes into the manager's own buffer, so other users of it see the zeros too, and its
        // revision does not change. It stops at the first value within the limit: 0.4, 0.2, 0.05,
        // 3.0 becomes 0, 0, 0.05, 3.0.
        for (float& value : vertical->bufferValues) {
            if (value <= LeadingCo2) {
                break;
            }
            value = 0.0F;
        }
    }
    StrokeStyle style;
    style.width = TraceWidth;
    style.color = vertical->CurveColor;
    // The two buffers may differ in length, so only points present in both count, and a line needs
    // at least two.
    const std::size_t count = std::min(vertical->bufferValues.size(), horizontal->bufferValues.size());
    if (count >= 2) {
        addTrace(mesh, horizontal->bufferValues, vertical->bufferValues, axes_, style);
        pointCount_ = static_cast<int>(count);
    }
}

} // namespace pneumora
