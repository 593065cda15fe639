/*
 * Draws one sweep curve with its axes, limit lines, trigger marks, labels and cursor. When samples
 * arrive, onSamples compares the buffer's active scale and revision with the last ones seen: a new
 * scale recomputes the axes and then the labels, which are placed from them; a new revision asks
 * for a new mesh. buildMesh lays everything out from the same axes_, in pixels with y up, whereas
 * labels and icon use the item's y down. The cursor is driven by the manager's control, which
 * reports fractions and increments that the display turns into its own pixel position and readout.
 */
#include "mdlCurveDisplay.h"

#include "CurveSampleSource.h"
#include "LanguageID.h"
#include "ModelOutput.h"
#include "ParameterFormats.h"
#include "mdlCurveManager.h"
#include "mdlSimulatorConnector.h"
#include "mdlTrendCursorControl.h"

#include <QColor>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace pneumora {

namespace {

constexpr float DeltaCurveLabelX = 2.0F;

// Lists the modes without spans, so a mode not named here has them. The eye icon and the trigger
// marks both ask this, which keeps them in step.
bool drawsPaltrixSpans(VentModeID mode) {
    return mode != VentModeID::CMV && mode != VentModeID::PCMV && mode != VentModeID::XJVCMV &&
           mode != VentModeID::APRV && mode != VentModeID::Cannora;
}

} // namespace

mdlCurveDisplay::mdlCurveDisplay(QQuickItem* parent)
    : CurvePlot(parent) {}

mdlCurveDisplay::~mdlCurveDisplay() {
    // Done here while the object is still an mdlCurveDisplay: from a base destructor, a virtual
    // call would no longer reach this class's onDetaching.
    detach();
}

void mdlCurveDisplay::setCurve(int curve) {
    if (curve_ == curve) {
        return;
    }
    curve_ = curve;
    // No active scale has this index, so the next onSamples recomputes axes and labels even if the
    // component was not complete, or no manager was attached, when the curve changed.
    _lastActiveScale = -1;
    if (isComponentComplete()) {
        CalcValues();
        CreateLabels();
    }
    markDirty();
    Q_EMIT curveChanged();
}

// A display counts as a curve for the freeze button while it exists, and hears of the cursor while
// attached.
void mdlCurveDisplay::onAttached(mdlCurveManager& manager) {
    manager.AddCurveReference();
    counted_ = true;
    // Kept so that onDetaching unsubscribes from the control used here, whatever the manager
    // points to by then.
    cursor_ = manager.TrendCursorControl;
    if (mdlTrendCursorControl* cursor = cursor_) {
        cursor->onUpdateTrendCursor.subscribe(this, &mdlCurveDisplay::TrendCursorControl_onUpdateTrendCursor);
        cursor->onUpdateTrendCursorMode.subscribe(this, &mdlCurveDisplay::IncrementTrendCursorPosition);
    }
}

void mdlCurveDisplay::onDetaching(mdlCurveManager& manager) {
    if (mdlTrendCursorControl* cursor = cursor_) {
        cursor->onUpdateTrendCursor.unsubscribe(this,
                                                &mdlCurveDisplay::TrendCursorControl_onUpdateTrendCursor);
        cursor->onUpdateTrendCursorMode.unsubscribe(this, &mdlCurveDisplay::IncrementTrendCursorPosition);
    }
    if (counted_) {
        manager.RemoveCurveReference();
        counted_ = false;
    }
}

// Null without a manager or a curve to show. Callers fetch the pointer anew for each use instead
// of storing it.
mdlCurveBuffer* mdlCurveDisplay::buffer() const {
    if (attached_ == nullptr || !showsCurve()) {
        return nullptr;
    }
    return attached_->GetCurveBuffer(static_cast<VentCurveID>(curve_));
}

QColor mdlCurveDisplay::color() const {
    const mdlCurveBuffer* curveBuffer = buffer();
    if (curveBuffer == nullptr) {
        return Qt::white;
    }
    const MeshColor c = curveBuffer->CurveColor;
    return QColor(c.r, c.g, c.b, c.a);
}

void mdlCurveDisplay::onSamples() {
    const mdlCurveBuffer* curveBuffer = buffer();
    if (curveBuffer == nullptr) {
        return;
    }
    if (curveBuffer->ActiveScale != _lastActiveScale) {
        CalcValues();
        CreateLabels();
    }
    // The extra text and the icon also depend on settings, so they are refreshed on every call;
    // the mesh is marked for rebuilding only when the buffer's revision has moved.
    updateExtraText();
    UpdatePaltrixEyeIcon();
    if (curveBuffer->revision != lastRevision_) {
        lastRevision_ = curveBuffer->revision;
        markDirty();
    }
}

void mdlCurveDisplay::CalcValues() {
    const mdlCurveBuffer* curveBuffer = buffer();
    if (curveBuffer == nullptr) {
        return;
    }
    _lastActiveScale = curveBuffer->ActiveScale;
    const ScaleDefinition& scale = curveBuffer->activeScale();
    axes_ = CurveAxes::compute(static_cast<float>(width()), static_cast<float>(height()),
                               attached_->curveMargins(), curveBuffer->myCurveScaleType, scale.MinScale,
                               scale.MaxScale, curveBuffer->TimeDivisions);
}

void mdlCurveDisplay::CreateLabels() {
    const mdlCurveBuffer* curveBuffer = buffer();
    labels_.clear();
    if (curveBuffer == nullptr) {
        name_.clear();
        unit_.clear();
        Q_EMIT labelsChanged();
        return;
    }
    name_ = translated(curveBuffer->DisplayName, curveBuffer->DisplayNameLanguageID, false);
    unit_ = translated(curveBuffer->DisplayUnit, curveBuffer->DisplayUnitLanguageID, true);
    // The CO2 pressure comes in the unit the screen's settings choose.
    if (curve_ == static_cast<int>(VentCurveID::PCO2) && attached_->connector() != nullptr &&
        attached_->connector()->GetSettings().co2InKilopascal) {
        unit_ = QStringLiteral("kPa");
    }
    // A curve with a hidden time axis gets its time and scale labels only while the cursor is
    // shown; otherwise it has just its name and unit.
    const bool frozen = cursorShown();
    // axes_ counts y upwards, the item downwards: in an item 200 high, y 38 becomes 162.
    const auto itemY = [this](float y) { return static_cast<float>(height()) - y; };
    if (!curveBuffer->HideXAxis || frozen) {
        labels_.append(label(QStringLiteral("timeUnit"), QStringLiteral("s"), axes_.bottomRight.x,
                             itemY(axes_.xAxisPosY - DeltaCurveLabelX)));
        // At least 1, or the loop below would not advance.
        const int every = std::max(1, curveBuffer->TimeLabelsEvery);
        for (int b = every; b < axes_.xAxisLines; b += every) {
            const double seconds = 2.0 * curveBuffer->TimeScale * b / (axes_.xAxisLines - 1);
            const int halves = static_cast<int>(std::nearbyint(seconds)); // half to even
            labels_.append(label(QStringLiteral("time"), QString::number(halves / 2),
                                 axes_.topLeft.x + static_cast<float>(b) * axes_.xAxisDelta,
                                 itemY(axes_.xAxisPosY - DeltaCurveLabelX)));
        }
        const ScaleDefinition& scale = curveBuffer->activeScale();
        for (float value : scale.ScaleLabels) {
            labels_.append(label(QStringLiteral("scale"), QString::number(value, 'g'),
                                 axes_.topLeft.x - DeltaCurveLabelY,
                                 itemY(axes_.valueY(value, scale.MaxScale))));
        }
    }
    Q_EMIT labelsChanged();
}

void mdlCurveDisplay::updateExtraText() {
    const mdlCurveBuffer* curveBuffer = buffer();
    mdlSimulatorConnector* connector = attached_ != nullptr ? attached_->connector() : nullptr;
    QString text;
    // hideExtraLabel gives way while the cursor is shown. Curves other than the two below leave
    // the text empty, which clears an older one.
    if (curveBuffer != nullptr && connector != nullptr && (!hideExtraLabel || cursorShown())) {
        if (curve_ == static_cast<int>(VentCurveID::PCO2)) {
            const bool kilopascal = connector->GetSettings().co2InKilopascal;
            // Before the first breath, and in a closed loop just started, the output is not yet valid.
            const float petCO2 = connector->GetModelOutput(mdl_outNum_full_set::MDL_O_ETCO2);
            text =
                connector->GetTranslatedText(static_cast<int>(LanguageID::ID_PetCO2)) + QStringLiteral(": ") +
                (kilopascal ? ParameterFormats::format1f(petCO2) : ParameterFormats::formatInteger(petCO2));
        } else if (curve_ == static_cast<int>(VentCurveID::FCO2)) {
            text = connector->GetTranslatedText(static_cast<int>(LanguageID::ID_FetCO2)) +
                   QStringLiteral(": ") +
                   ParameterFormats::formatInteger(connector->GetModelOutput(mdl_outNum_full_set::FetCO2));
        }
    }
    if (text != extraText_) {
        extraText_ = text;
        Q_EMIT extraTextChanged();
    }
}

// The eye belongs to curves that show trigger marks: with the third inspiratory trigger kind (not in
// high-flow therapy), or with the expiratory trigger of the third kind in a mode that lets the patient
// end the breath.
void mdlCurveDisplay::UpdatePaltrixEyeIcon() {
    const mdlCurveBuffer* curveBuffer = buffer();
    bool shown = false;
    if (curveBuffer != nullptr && (curve_ == static_cast<int>(VentCurveID::Paw) ||
                                   curveBuffer->ShowSpontTriggers || forceShowSpontTriggers)) {
        const CurveSampleSource& source = attached_->source();
        const VentModeID mode = source.activeMode();
        const bool inspiratory = source.setting(mdlVentilatorParameterType::Insp_Trigger_type) == 2.0F;
        const bool expiratory = source.setting(mdlVentilatorParameterType::Exp_Trigger_type) == 1.0F;
        // With the inspiratory trigger set, the expiratory one is not consulted, so the eye shows
        // in CMV too, where drawsPaltrixSpans is false.
        shown = inspiratory ? mode != VentModeID::Cannora : expiratory && drawsPaltrixSpans(mode);
    }
    if (shown != eyeIconShown_) {
        eyeIconShown_ = shown;
        Q_EMIT eyeIconChanged();
    }
}

// In item coordinates, level with the time axis; the icon stands 16 pixels left of the point where
// the scale labels are anchored.
QPointF mdlCurveDisplay::eyeIconPosition() const {
    constexpr float DeltaCurvePaltrixEyeIcon = 16.0F;
    return {axes_.topLeft.x - DeltaCurveLabelY - DeltaCurvePaltrixEyeIcon, height() - axes_.xAxisPosY};
}

void mdlCurveDisplay::addAxes(StrokeMesh& mesh) const {
    // Dereferenced without a test: buildMesh has already ruled out null, for addAdditionalLines as
    // well.
    const mdlCurveBuffer& curveBuffer = *buffer();
    if (!curveBuffer.HideXAxis) {
        mesh.addSegment({axes_.topLeft.x, axes_.xAxisPosY}, {axes_.bottomRight.x, axes_.xAxisPosY}, AxisWidth,
                        White);
        for (int i = 0; i < axes_.xAxisLines; ++i) {
            const float x = axes_.topLeft.x + static_cast<float>(i) * axes_.xAxisDelta;
            mesh.addSegment({x, axes_.xAxisPosY}, {x, axes_.xAxisPosY - axes_.axisLineLength}, AxisWidth,
                            White);
        }
    }
    mesh.addSegment({axes_.topLeft.x, axes_.topLeft.y}, {axes_.topLeft.x, axes_.bottomRight.y}, AxisWidth,
                    White);
    const ScaleDefinition& scale = curveBuffer.activeScale();
    for (float marker : scale.ScaleMarkerPositions) {
        // The same mapping as for the scale labels, so a mark and a label of equal value share a
        // height.
        const float y = axes_.valueY(marker, scale.MaxScale);
        mesh.addSegment({axes_.topLeft.x, y}, {axes_.topLeft.x - axes_.axisLineLength, y}, AxisWidth, White);
    }
}

// The setting's value places each line; the upper pressure limit follows its edit on the knob.
void mdlCurveDisplay::addAdditionalLines(StrokeMesh& mesh) const {
    const mdlCurveBuffer& curveBuffer = *buffer();
    mdlSimulatorConnector* connector = attached_->connector();
    if (connector == nullptr) {
        return;
    }
    // While the knob edits Pressure_high, its temporary value is drawn; other parameters show
    // their regular value even during an edit.
    const auto current = [connector](mdlVentilatorParameterType type) {
        if (type == mdlVentilatorParameterType::Pressure_high &&
            connector->CircleButtonEditVentilatorParameterType == type) {
            return connector->GetVentilatorParameterTemporaryValue(type);
        }
        return connector->GetVentilatorParameterValue(type);
    };
    for (const auto& line : curveBuffer.AdditionalLines) {
        float value = 0.0F;
        if (line->id == QLatin1String("Pkrllimit")) {
            if (connector->ActiveVentMode == VentModeID::CMV) {
                continue;
            }
            value = current(mdlVentilatorParameterType::Pressure_high) - PkrlBelowPressureHigh;
        } else if (line->VentilatorParameterType != mdlVentilatorParameterType::Invalid) {
            value = current(line->VentilatorParameterType);
        } else {
            continue;
        }
        const float y = axes_.y(value);
        // Dashed, so a limit never reads as part of the trace.
        for (float x = axes_.topLeft.x; x < axes_.bottomRight.x; x += DashLength + DashGap) {
            mesh.addSegment({x, y}, {std::min(x + DashLength, axes_.bottomRight.x), y}, LineWidth,
                            line->lineColor);
        }
    }
}

void mdlCurveDisplay::addTriggerMarks(StrokeMesh& mesh, const mdlCurveBuffer& curveBuffer) const {
    if (curve_ != static_cast<int>(VentCurveID::Paw) && !curveBuffer.ShowSpontTriggers &&
        !forceShowSpontTriggers) {
        return;
    }
    const CurveSampleSource& source = attached_->source();
    const bool spans = source.setting(mdlVentilatorParameterType::Exp_Trigger_type) == 1.0F &&
                       drawsPaltrixSpans(source.activeMode());
    const int current = curveBuffer.currentSamplePosition;
    const float y = axes_.xAxisPosY;
    for (int slot = 0; slot < curveBuffer.BufferSize; ++slot) {
        // The gap ahead of the sweep stays blank: at position 100, a gap of 10 slots would leave
        // out 100 to 109. A mark on the current slot therefore appears only once the sweep has
        // moved on.
        if (slot >= current && slot <= current + mdlCurveManager::EraseGap - 1) {
            continue;
        }
        const auto i = static_cast<std::size_t>(slot);
        const float x = axes_.x(curveBuffer.bufferPositions[i]);
        if (spans && curveBuffer.spontInspiration[i]) {
            // Each slot adds a square 2 pixels wide below the axis; where slots lie closer
            // together than that, neighbours merge into a bar.
            mesh.addQuad({x - 1.0F, y - 6.0F}, {x + 1.0F, y - 6.0F}, {x + 1.0F, y - 8.0F},
                         {x - 1.0F, y - 8.0F}, meshColor(paltrixTriggerColor));
        }
        if (curveBuffer.spontLoactions[i]) {
            const int type = curveBuffer.spontTriggerTypes[i];
            const MeshColor color = meshColor(type == 1   ? pressureTriggerColor
                                              : type == 2 ? paltrixTriggerColor
                                                          : flowTriggerColor);
            // The tip points up at the slot from 6 pixels below the axis; the base is 14 pixels
            // wide.
            mesh.addTriangle({x, y - 6.0F}, {x + 7.0F, y - 16.0F}, {x - 7.0F, y - 16.0F}, color);
        }
    }
}

// The order of the calls is the order of painting: axes, cursor, limit lines, trace, and the
// trigger marks on top. Without a buffer or a size, nothing is added to the mesh.
void mdlCurveDisplay::buildMesh(StrokeMesh& mesh) {
    const mdlCurveBuffer* curveBuffer = buffer();
    if (curveBuffer == nullptr || width() <= 0.0 || height() <= 0.0) {
        return;
    }
    addAxes(mesh);
    if (cursorShown()) {
        // On a PositiveOnly curve the cursor line stops at the time axis; on the others it runs to
        // the bottom of the plot, past the negative values.
        const float bottom = curveBuffer->myCurveScaleType == CurveScaleType::PositiveOnly
                                 ? axes_.xAxisPosY
                                 : axes_.bottomRight.y;
        const float x = trendCursorPosition;
        mesh.addSegment({x, axes_.topLeft.y}, {x, bottom}, LineWidth, White);
    }
    addAdditionalLines(mesh);
    StrokeStyle style;
    style.width = TraceWidth;
    style.color = curveBuffer->CurveColor;
    style.band = true;
    addSweep(mesh, axes_, curveBuffer->bufferValues, curveBuffer->currentSamplePosition,
             mdlCurveManager::EraseGap, style);
    addTriggerMarks(mesh, *curveBuffer);
}

float mdlCurveDisplay::furthestRight(const mdlCurveBuffer& curveBuffer) const {
    return axes_.x(curveBuffer.bufferPositions.empty() ? 0.0F : curveBuffer.bufferPositions.back());
}

float mdlCurveDisplay::newestSampleX(const mdlCurveBuffer& curveBuffer) const {
    // The slot at the current position still holds the previous sweep's value, so the newest
    // sample is one before it: position 300 gives slot 299. At position 1 that would be slot 0,
    // which has no left neighbour for updateReadout to test, so at 0 or 1 the last available slot
    // is taken instead: 1023 once a whole sweep of 1024 is stored.
    const int newest = curveBuffer.currentSamplePosition > 1
                           ? curveBuffer.currentSamplePosition - 1
                           : std::min(curveBuffer.availableSamples, curveBuffer.BufferSize) - 1;
    if (newest < 1 || static_cast<std::size_t>(newest) >= curveBuffer.bufferPositions.size()) {
        return furthestRight(curveBuffer);
    }
    return axes_.x(curveBuffer.bufferPositions[static_cast<std::size_t>(newest)]);
}

// The value and time of the first slot at or right of the cursor whose left neighbour lies left of it.
void mdlCurveDisplay::updateReadout(const mdlCurveBuffer& curveBuffer) {
    QString value = QStringLiteral("---");
    QString time = QStringLiteral("---");
    const int available = std::min(curveBuffer.availableSamples, curveBuffer.BufferSize);
    for (int slot = 1; slot < available; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (axes_.x(curveBuffer.bufferPositions[i]) >= trendCursorPosition &&
            axes_.x(curveBuffer.bufferPositions[i - 1]) < trendCursorPosition) {
            const float sample = curveBuffer.bufferValues[i];
            value = isInvalidSample(sample) ? QStringLiteral("---") : QString::number(sample, 'f', 1);
            // Position times sweep length: slot 512 of 1024 in an 11-second sweep reads 5.50. An
            // invalid sample shows dashes but keeps its time.
            time = QString::number(curveBuffer.bufferPositions[i] * curveBuffer.TimeScale, 'f', 2);
            break;
        }
    }
    if (value != cursorText_ || time != cursorTimeText_) {
        cursorText_ = value;
        cursorTimeText_ = time;
        Q_EMIT cursorChanged();
    }
}

void mdlCurveDisplay::TrendCursorControl_onUpdateTrendCursor(float fraction) {
    if (!cursorShown()) {
        return;
    }
    // Fraction 0 lands one pixel right of the axis, 1 at the full xScale: with an xScale of 501, a
    // fraction of 0.5 gives 251 pixels from the axis.
    trendCursorPosition = axes_.topLeft.x + 1.0F + std::clamp(fraction, 0.0F, 1.0F) * (axes_.xScale - 1.0F);
    if (const mdlCurveBuffer* curveBuffer = buffer()) {
        updateReadout(*curveBuffer);
    }
    markDirty();
    Q_EMIT cursorChanged();
}

// One call with three meanings: CursorOff hides the cursor; with none shown, any other value puts
// it on the newest sample and the amount is ignored; after that the value is a step to move by.
void mdlCurveDisplay::IncrementTrendCursorPosition(float increment) {
    const mdlCurveBuffer* curveBuffer = buffer();
    if (curveBuffer == nullptr) {
        return;
    }
    if (increment == mdlTrendCursorControl::CursorOff) {
        trendCursorPosition = NoCursor;
        cursorText_ = cursorTimeText_ = QStringLiteral("---");
    } else if (!cursorShown()) {
        // The cursor starts on the newest sample, where the sweep stood, so that it reads a value at once.
        const float start = newestSampleX(*curveBuffer);
        // Set before the slider is told, because the fraction handler ignores updates while no
        // cursor is shown.
        trendCursorPosition = start;
        // Reverses the mapping in TrendCursorControl_onUpdateTrendCursor. A sample less than one
        // pixel from the axis would give a negative fraction, hence the clamp.
        const float fraction =
            axes_.xScale > 1.0F
                ? std::clamp((start - axes_.topLeft.x - 1.0F) / (axes_.xScale - 1.0F), 0.0F, 1.0F)
                : 0.0F;
        if (mdlTrendCursorControl* cursor = attached_->TrendCursorControl) {
            cursor->EditSlider(fraction);
        }
    } else {
        const float step = halfSize ? increment : 2.0F * increment;
        // Stops at the last slot, since right of it updateReadout finds no slot to read.
        trendCursorPosition =
            std::clamp(trendCursorPosition + step, axes_.topLeft.x + 1.0F, furthestRight(*curveBuffer));
    }
    if (cursorShown()) {
        updateReadout(*curveBuffer);
    }
    // Showing or hiding the cursor changes which labels a curve with a hidden time axis has.
    CreateLabels();
    markDirty();
    Q_EMIT cursorChanged();
}

// Takes x in item pixels and passes a fraction to the manager's control instead of moving this
// cursor directly, so the control stays the one source of the position. Does nothing unless the
// control reports an active freeze; the xScale test also rules out a division by zero.
void mdlCurveDisplay::placeCursorAt(double x) {
    mdlTrendCursorControl* cursor = attached_ != nullptr ? attached_->TrendCursorControl : nullptr;
    if (cursor == nullptr || !cursor->freezeActive() || axes_.xScale <= 1.0F) {
        return;
    }
    cursor->placeAt((static_cast<float>(x) - axes_.topLeft.x - 1.0F) / (axes_.xScale - 1.0F));
}

} // namespace pneumora
