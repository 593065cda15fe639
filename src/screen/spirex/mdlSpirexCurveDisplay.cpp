/*
 * Draws the maneuver graph and keeps its scales, geometry, labels and cursor points in step with
 * the display state. Starting a maneuver points the buffers at the manager's live curves; stopping
 * one points them at the display's own copies of a saved run. CalculateCurveDrawingValues() turns
 * the scales into geometry, markers and labels, which buildMesh() then only reads. frameUpdate()
 * watches for new samples, moved cursor points and changed texts, and asks for a redraw when the
 * drawing would differ.
 */
#include "mdlSpirexCurveDisplay.h"

#include "LanguageID.h"
#include "SpirexShiftedVolumeCurve.h"
#include "mdlSpirexManager.h"

#include <QLoggingCategory>
#include <QVariantMap>
#include <cmath>

namespace pneumora {

namespace {

Q_LOGGING_CATEGORY(spirexLog, "pneumora.spirex")

SpirexScale pressureScale() {
    // The axis starts at -5, so 0 lies 5/45 of its length to the right of the start; every second
    // tick carries a label.
    return SpirexScale{-5.0F, 40.0F, {0, 10, 20, 30, 40}, {0, 20, 40}};
}

SpirexScale volumeScale() {
    return SpirexScale{0.0F, 1000.0F, {0, 250, 500, 750, 1000}, {0, 250, 500, 750, 1000}};
}

bool showsMarkers(mdlSpirexCurveType type) {
    return type == mdlSpirexCurveType::PAW_VOL || type == mdlSpirexCurveType::PAW_VOL_DV;
}

QString labelText(float value) {
    return QString::number(static_cast<double>(value));
}

} // namespace

mdlSpirexCurveDisplay::mdlSpirexCurveDisplay(QQuickItem* parent)
    : PlotItem(parent)
    , defaultHorizontalScale(pressureScale())
    , defaultVerticalScale(volumeScale())
    , fixedHorizontalScale(pressureScale())
    , fixedVerticalScale(volumeScale()) {
    // The display scales must be set before the calculation, which copies them into the geometry.
    // Positions depend on the item's size, so geometryChange() calculates them again.
    displayHorizontalScale = defaultHorizontalScale;
    displayVerticalScale = defaultVerticalScale;
    CalculateCurveDrawingValues();
}

mdlSpirexCurveType mdlSpirexCurveDisplay::curveType() const {
    return SpirexManager != nullptr ? SpirexManager->curveType() : mdlSpirexCurveType::PAW_VOL;
}

void mdlSpirexCurveDisplay::setState(mdlDisplayState state) {
    if (CurrentDisplayState != state) {
        CurrentDisplayState = state;
        Q_EMIT displayStateChanged();
    }
}

// Without a manager the buffer pointers stay as they were. The statistics are reset in either
// case, so results of an earlier run do not carry over into the live graph.
void mdlSpirexCurveDisplay::GetCurves() {
    if (SpirexManager != nullptr) {
        horizontalBuffer_ = &SpirexManager->liveCurve(VentCurveID::Paw);
        verticalBuffer_ = &SpirexManager->liveCurve(VentCurveID::Volume);
        dvBuffer_ = &SpirexManager->liveCurve(VentCurveID::DV);
    }
    CurveStats = mdlSavedCurveStats{};
    CurveStats.LIP = 0.0F;
}

void mdlSpirexCurveDisplay::SpirexStartManeuver() {
    qCWarning(spirexLog) << "SpirexStartManeuver";
    // The state comes first because RecalculateGraphScale() picks the scales by it, and the scales
    // come before the geometry that is computed from them.
    setState(mdlDisplayState::FIXED);
    GetCurves();
    RecalculateGraphScale();
    CalculateCurveDrawingValues();
    InvalidateCachedLimbValues();
    redraw();
}

void mdlSpirexCurveDisplay::SpirexStopManeuver() {
    qCWarning(spirexLog) << "SpirexStopManeuver";
    // GetSavedCurves() does nothing outside STORED, so the state must change before it is called.
    // The snapshot is requested before the saved curves are fetched, so that the fetch can find
    // the run just ended.
    setState(mdlDisplayState::STORED);
    if (SpirexManager != nullptr) {
        SpirexManager->TakeSpirexSnapshot();
    }
    GetSavedCurves();
    CalculateCurveDrawingValues();
    RecalculateGraphScale();
    InvalidateCachedLimbValues();
    redraw();
}

void mdlSpirexCurveDisplay::UpdateCurves() {
    GetSavedCurves();
    // In STORED this call already picks the scales of the newly fetched curves before it computes
    // the geometry, so the geometry does not depend on the RecalculateGraphScale() that follows.
    CalculateCurveDrawingValues();
    RecalculateGraphScale();
    InvalidateCachedLimbValues();
    redraw();
}

void mdlSpirexCurveDisplay::GetSavedCurves() {
    if (CurrentDisplayState != mdlDisplayState::STORED || SpirexManager == nullptr) {
        return;
    }
    SpirexManager->GetSavedCurves(storedHorizontal_, storedVertical_, storedDv_, CurveStats);
    // The buffers now point at members of this object. CalculateCurveDrawingValues() compares
    // horizontalBuffer_ with &storedHorizontal_ to recognise a stored run, so the pointer must not
    // lead to another copy.
    horizontalBuffer_ = &storedHorizontal_;
    verticalBuffer_ = &storedVertical_;
    dvBuffer_ = &storedDv_;
    SpirexManager->UpdateRefNumberText();
}

void mdlSpirexCurveDisplay::SetMidPoint() {
    // The current count serves as the index of the first deflation sample. With 120, the curve
    // stays green up to sample 120 and turns dark green from there; until that sample arrives,
    // everything drawn is green.
    i_tempMidPoint = sampleCount();
    CurveStats.MidPoint = i_tempMidPoint;
}

void mdlSpirexCurveDisplay::RecalculateGraphScale() {
    switch (CurrentDisplayState) {
    case mdlDisplayState::DEFAULT:
        displayHorizontalScale = defaultHorizontalScale;
        displayVerticalScale = defaultVerticalScale;
        break;
    case mdlDisplayState::FIXED:
        displayHorizontalScale = fixedHorizontalScale;
        displayVerticalScale = fixedVerticalScale;
        break;
    case mdlDisplayState::STORED:
        // Without both buffers, and in the NONE state, the scales used last remain in force.
        if (horizontalBuffer_ != nullptr && verticalBuffer_ != nullptr) {
            displayHorizontalScale = horizontalBuffer_->activeScale();
            displayVerticalScale = verticalBuffer_->activeScale();
        }
        break;
    default:
        break;
    }
}

void mdlSpirexCurveDisplay::CalculateCurveDrawingValues() {
    // Both conditions are needed: the scale choice below writes to the curves, and it must only
    // touch the display's own copies, never the manager's live curves.
    const bool stored =
        CurrentDisplayState == mdlDisplayState::STORED && horizontalBuffer_ == &storedHorizontal_;
    if (stored) {
        storedHorizontal_.chooseScaleForValues();
        storedVertical_.chooseScaleForValues();
        // Repeated here because the stored curves may just have switched their active scale, and
        // the geometry below reads the display scales rather than the curves.
        RecalculateGraphScale();
    }
    // Only a recorded run is drawn by its curve type; the live and empty graphs show pressure and volume.
    const bool withDv = stored && curveType() == mdlSpirexCurveType::PAW_VOL_DV;
    if (withDv) {
        if (CurveStats.MidPoint >= 0) {
            storedDv_.chooseScaleForValues();
        }
        // Read after the choice above, otherwise the strip would keep the scale chosen for an
        // earlier run.
        displayVerticalDVScale = storedDv_.activeScale();
    }
    const SpirexScaleType horizontalType =
        stored ? storedHorizontal_.ScaleType : SpirexScaleType::PositiveNegative;
    const SpirexScaleType verticalType = stored ? storedVertical_.ScaleType : SpirexScaleType::PositiveOnly;
    // A null scale for the volume difference leaves out the strip and gives the curve the full
    // height. The scale types matter here only for whether they are Symmetric.
    geometry_ = SpirexGraphGeometry::compute(width(), height(), layout_, displayHorizontalScale,
                                             horizontalType, displayVerticalScale, verticalType,
                                             withDv ? &displayVerticalDVScale : nullptr);
    // Markers are sample indices and need no geometry, but the labels are placed with geometry_,
    // so CreateLabels() has to run after compute().
    findMarkers();
    CreateLabels();
}

// Finds the samples at which the result markers sit. Flags and indices are cleared first, so an
// early return leaves no marker of a previous run behind.
void mdlSpirexCurveDisplay::findMarkers() {
    b_drawLIP = b_drawUIP = b_drawPDR = false;
    lipSample_ = uipSample_ = pdrSample_ = -1;
    if (CurrentDisplayState != mdlDisplayState::STORED || horizontalBuffer_ == nullptr ||
        !showsMarkers(curveType())) {
        return;
    }
    const std::vector<float>& h = horizontalBuffer_->Values;
    const int n = static_cast<int>(h.size());
    if (n == 0) {
        return;
    }
    const int m = spirexcursor::limitedMidPoint(CurveStats.MidPoint, n);
    // The pressure at the end of inflation, or the last sample's when there is no mid point. UIP
    // and PDR are only marked below it.
    const float midValue = m >= 0 ? h[static_cast<std::size_t>(m)] : h.back();
    // SpirexInvalid is the absent value, so it is ruled out first. A LIP at or below the first
    // pressure gets no marker, because the curve already starts at or past it.
    if (CurveStats.LIP > SpirexInvalid && CurveStats.LIP > h.front()) {
        lipSample_ = spirexcursor::firstSampleReaching(h, CurveStats.LIP, 1, n - 1);
    }
    if (CurveStats.UIP > SpirexInvalid && CurveStats.UIP < midValue) {
        uipSample_ = spirexcursor::firstSampleReaching(h, CurveStats.UIP, 1, n - 1);
    }
    // Requires at least one sample after the mid point, so that there is a deflation limb to
    // search and i - 1 below never drops under 0.
    if (CurveStats.PDR > SpirexInvalid && CurveStats.PDR < midValue && m >= 0 && m < n - 1) {
        // Pressure falls along the deflation limb, so walking back from the end stops at the last
        // sample that still reaches PDR. With 30, 20, 10 after the mid point and PDR 18, the walk
        // passes 10 and stops at 20.
        for (int i = n - 1; i >= m + 1; --i) {
            if (h[static_cast<std::size_t>(i)] >= CurveStats.PDR) {
                const float here = std::abs(h[static_cast<std::size_t>(i)] - CurveStats.PDR);
                const float before = std::abs(h[static_cast<std::size_t>(i - 1)] - CurveStats.PDR);
                pdrSample_ = here > before ? i - 1 : i;
                break;
            }
        }
    }
    const int verticalCount =
        verticalBuffer_ != nullptr ? static_cast<int>(verticalBuffer_->Values.size()) : 0;
    // The indices come from the horizontal curve; a marker is dropped when the vertical curve is
    // too short to give its height. An index of -1 means not found.
    b_drawLIP = lipSample_ >= 0 && lipSample_ < verticalCount;
    b_drawUIP = uipSample_ >= 0 && uipSample_ < verticalCount;
    b_drawPDR = pdrSample_ >= 0 && pdrSample_ < verticalCount;
}

// Only stores the position; the next frameUpdate() in STORED turns it into sample points. Cursor
// numbers other than 1 and 2 are ignored.
void mdlSpirexCurveDisplay::OnSpirexCursorMoved(int cursor, int newPosition) {
    if (cursor == 1) {
        i_cursor1Index = newPosition;
    } else if (cursor == 2) {
        i_cursor2Index = newPosition;
    }
}

// Makes the next stored frame send the limb values even if the sample indices are unchanged.
// Another run can yield the same indices with different values, and the comparison in
// frameUpdate() sees only indices.
void mdlSpirexCurveDisplay::InvalidateCachedLimbValues() {
    cacheValid_ = false;
}

double mdlSpirexCurveDisplay::GetHorizontalBufferValueByItemX(double itemX) const {
    // An item x can be passed on unchanged because graph and item share the left edge; only y runs
    // the other way.
    return geometry_.valueAtX(itemX);
}

int mdlSpirexCurveDisplay::ptopToDisplay() const {
    // A recorded run shows the top pressure it was made with, whereas the live and empty graphs
    // follow the current setting. The conversion to int drops a fraction, so 39.5 becomes 39.
    if (CurrentDisplayState == mdlDisplayState::STORED || CurrentDisplayState == mdlDisplayState::NONE) {
        return CurveStats.Ptop;
    }
    return SpirexManager != nullptr
               ? static_cast<int>(SpirexManager->setting(mdlVentilatorParameterType::Ptop))
               : 0;
}

void mdlSpirexCurveDisplay::frameUpdate() {
    if (CurrentDisplayState == mdlDisplayState::STORED && horizontalBuffer_ != nullptr &&
        verticalBuffer_ != nullptr) {
        // Copied each frame because buildMesh() colours the limbs by i_tempMidPoint, which
        // SetMidPoint() also sets during a live maneuver.
        i_tempMidPoint = CurveStats.MidPoint;
        const std::vector<float>& h = horizontalBuffer_->Values;
        points_ = spirexcursor::cursorPoints(h, CurveStats.MidPoint, i_cursor1Index, i_cursor2Index);
        i_dv1 = i_dv2 = -1;
        if (curveType() == mdlSpirexCurveType::PAW_VOL_DV && dvBuffer_ != nullptr) {
            const int dvCount = static_cast<int>(dvBuffer_->Values.size());
            // A volume difference needs both limbs, so the index is kept only when the cursor also
            // has a deflation point. The difference is stored at the inflation sample's index; -1
            // stands for none.
            if (points_.inf1 >= 0 && points_.inf1 < dvCount && points_.def1 >= 0) {
                i_dv1 = points_.inf1;
            }
            if (points_.inf2 >= 0 && points_.inf2 < dvCount && points_.def2 >= 0) {
                i_dv2 = points_.inf2;
            }
        }
        // A cursor can move by some pixels and still select the same samples. Comparing the
        // indices avoids sending the same limb values and redrawing on every frame.
        const bool same = cacheValid_ && points_.inf1 == cachedPoints_.inf1 &&
                          points_.inf2 == cachedPoints_.inf2 && points_.def1 == cachedPoints_.def1 &&
                          points_.def2 == cachedPoints_.def2 && i_dv1 == cachedDv1_ && i_dv2 == cachedDv2_;
        if (!same) {
            cachedPoints_ = points_;
            cachedDv1_ = i_dv1;
            cachedDv2_ = i_dv2;
            cacheValid_ = true;
            if (SpirexManager != nullptr) {
                SpirexManager->RefreshLimbValues(points_.inf1, points_.def1, points_.inf2, points_.def2,
                                                 i_dv1, i_dv2, false);
            }
            redraw();
        }
    }
    // The two joined texts act as a key for the language in use. CreateLabels() stores the same
    // pair in the same order; if the two places differed, the labels would be rebuilt on every
    // frame.
    if (SpirexManager != nullptr &&
        SpirexManager->text(static_cast<int>(LanguageID::ID_deltaV)) +
                SpirexManager->text(static_cast<int>(LanguageID::ID_CurveCaptionVolume)) !=
            labelLanguage_) {
        CreateLabels();
    }
    const int ptop = ptopToDisplay();
    // Live curves grow in place behind the same pointer, so the sample count is what reveals new
    // data. The drawn() signal is emitted only here, not for redraws caused by cursors or a new
    // size.
    if (sampleCount() != drawnSamples_ || ptop != drawnPtop_) {
        drawnSamples_ = sampleCount();
        drawnPtop_ = ptop;
        redraw();
        Q_EMIT drawn();
    }
}

void mdlSpirexCurveDisplay::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    PlotItem::geometryChange(newGeometry, oldGeometry);
    // Positions and factors are in pixels of the item, so a new size makes geometry and labels
    // stale.
    CalculateCurveDrawingValues();
    redraw();
}

// --- Labels and drawing ----------------------------------------------------------------------------------

void mdlSpirexCurveDisplay::redraw() {
    markDirty();
}

// Builds the label list from the current geometry, taking texts from the manager, or empty texts
// when there is none. It has to run again after each change of geometry, curves or language.
void mdlSpirexCurveDisplay::CreateLabels() {
    const auto name = [this](int id) {
        return SpirexManager != nullptr ? SpirexManager->text(id) : QString{};
    };
    labelLanguage_ = name(static_cast<int>(LanguageID::ID_deltaV)) +
                     name(static_cast<int>(LanguageID::ID_CurveCaptionVolume));
    const SpirexGraphGeometry& geo = geometry_;
    const double h = height();
    QVariantList labels;
    const auto add = [&](const QString& kind, const QString& text, double x, double yUp,
                         const QString& align) {
        // The geometry counts y upwards while the item counts it downwards: at a height of 600, a
        // label at 580 in the graph gets y 20.
        labels.append(QVariantMap{{QStringLiteral("kind"), kind},
                                  {QStringLiteral("text"), text},
                                  {QStringLiteral("x"), x},
                                  {QStringLiteral("y"), h - yUp},
                                  {QStringLiteral("align"), align}});
    };
    // Takes a copy of the whole curve, samples included, though only its text ids are used; before
    // any buffer is set, the definitions of pressure and volume supply them.
    const SpirexCurve horizontalNames =
        horizontalBuffer_ != nullptr ? *horizontalBuffer_ : makeSpirexCurve(VentCurveID::Paw);
    const SpirexCurve verticalNames =
        verticalBuffer_ != nullptr ? *verticalBuffer_ : makeSpirexCurve(VentCurveID::Volume);
    // Decided by the translated caption, so it is settled again whenever the labels are rebuilt;
    // buildMesh() reads the result.
    shiftedVolume_ = drawsShiftedVolumeCurve(name(verticalNames.NameId));
    const QString left = QStringLiteral("left");
    const QString right = QStringLiteral("right");
    const QString centre = QStringLiteral("center");
    // The vertical caption with its unit at the top; the horizontal one, the buffer's own name, at the
    // right end of its axis, so the axis says which pressure is plotted.
    add(QStringLiteral("caption"),
        name(verticalNames.NameId) + QStringLiteral(" [") + name(verticalNames.UnitId) + QLatin1Char(']'),
        geo.topleft.x() + 12.0, geo.topleft.y() + 4.0, left);
    add(QStringLiteral("caption"), name(horizontalNames.NameId), geo.bottomright.x() + 15.0,
        geo.baseLineYVal + 46.0, right);
    add(QStringLiteral("unit"), name(horizontalNames.UnitId), geo.bottomright.x() + 15.0,
        geo.baseLineYVal + 22.0, right);
    // deltaLabelX is the drop below the horizontal axis, and deltaLabelY, used further down, is
    // the distance to the left of the vertical axis.
    for (float label : geo.horizontalScale.ScaleLabels) {
        add(QStringLiteral("horizontal"), labelText(label), geo.x(label),
            geo.baseLineYVal - layout_.deltaLabelX, centre);
    }
    for (float label : geo.verticalScale.ScaleLabels) {
        add(QStringLiteral("vertical"), labelText(label), geo.topleft.x() - layout_.deltaLabelY, geo.y(label),
            right);
    }
    if (geo.withDvStrip) {
        add(QStringLiteral("difference"),
            name(static_cast<int>(LanguageID::ID_deltaV)) + QStringLiteral(" [") +
                name(static_cast<int>(LanguageID::ID_CurveUnitVolume)) + QLatin1Char(']'),
            geo.topleft.x() + 12.0, geo.dvTopleft.y() + 14.0, left);
        for (float label : geo.dvScale.ScaleLabels) {
            add(QStringLiteral("difference"), labelText(label), geo.dvTopleft.x() - layout_.deltaLabelY,
                geo.yDV(label), right);
        }
    }
    // Listeners are told only when a text or position differs, so a recalculation with the same
    // outcome causes no signal.
    if (labels != labels_) {
        labels_ = labels;
        Q_EMIT labelsChanged();
    }
}

namespace {

MeshPoint meshPoint(QPointF p) {
    return {static_cast<float>(p.x()), static_cast<float>(p.y())};
}

// The lines of the graph in its own pixels (y up) on the shared ribbon mesh.
class GraphPen {
public:
    explicit GraphPen(StrokeMesh& mesh)
        : mesh_(mesh) {}

    void line(QPointF a, QPointF b, const QColor& colour, float width) {
        mesh_.addSegment(meshPoint(a), meshPoint(b), width, meshColor(colour));
    }
    // Dashes of `dash` pixels with gaps of `gap` along a line; a dash that leaves the bounds (left,
    // bottom, right, top) is left out.
    void dashed(QPointF start, QPointF end, const QColor& colour, double dash, double gap,
                const QRectF& bounds) {
        const double period = dash + gap;
        const QPointF d = end - start;
        const double length = std::hypot(d.x(), d.y());
        if (length <= 0.0 || period <= 0.0) {
            return;
        }
        const QPointF u = d / length;
        // Only whole periods are drawn: a line of 23 pixels with dash 5 and gap 5 gets dashes at 0
        // to 5 and 10 to 15, and the last 3 pixels stay empty.
        const int count = static_cast<int>(std::floor(length / period));
        for (int i = 0; i < count; ++i) {
            const QPointF from = start + u * (period * i);
            const QPointF to = start + u * (period * i + dash);
            // With y up, the names of QRectF are reversed: bottom() is the larger y and thus the
            // upper edge of the area, top() the lower one.
            if (to.y() > bounds.bottom() || to.x() > bounds.right() || from.y() < bounds.top() ||
                from.x() < bounds.left()) {
                continue;
            }
            line(from, to, colour, 1.5F);
        }
    }
    // A one-pixel dash every `spacing` pixels.
    void dotted(QPointF from, QPointF to, const QColor& colour, double spacing) {
        const QPointF d = to - from;
        const double length = std::hypot(d.x(), d.y());
        if (length <= 0.0) {
            return;
        }
        const QPointF u = d / length;
        // The spacing must be positive or the loop would not end. A line of 10 pixels with spacing
        // 4 gets dashes at 0, 4 and 8, and a dash reaching past the end is cut there.
        for (double at = 0.0; at < length; at += spacing) {
            line(from + u * at, from + u * std::min(at + 1.0, length), colour, 1.5F);
        }
    }
    void triangle(QPointF centre, double side, bool pointingDown, const QColor& colour) {
        const double half = side / 2.0;
        // The tip lies half a side from the centre, below it when pointing down, since y grows
        // upwards.
        const double tip = pointingDown ? -half : half;
        mesh_.addTriangle(meshPoint({centre.x(), centre.y() + tip}),
                          meshPoint({centre.x() - half, centre.y() - tip}),
                          meshPoint({centre.x() + half, centre.y() - tip}), meshColor(colour));
    }
    void disc(QPointF centre, double diameter, const QColor& colour) {
        // Twenty triangles of 18 degrees share the centre; at a radius of 8 pixels their outer
        // edges stay within about 0.1 pixel of the circle.
        constexpr int Steps = 20;
        const double r = diameter / 2.0;
        for (int i = 0; i < Steps; ++i) {
            const double a0 = 2.0 * M_PI * i / Steps;
            const double a1 = 2.0 * M_PI * (i + 1) / Steps;
            mesh_.addTriangle(
                meshPoint(centre), meshPoint(centre + QPointF(r * std::cos(a0), r * std::sin(a0))),
                meshPoint(centre + QPointF(r * std::cos(a1), r * std::sin(a1))), meshColor(colour));
        }
    }
    // A polyline through samples [from, to] of the curve.
    template <typename Point>
    void curve(int from, int to, const Point& point, const QColor& colour, float width) {
        // Both ends are inclusive, and a single sample makes no line.
        if (to <= from) {
            return;
        }
        mesh_.beginLine(width, meshColor(colour));
        for (int i = from; i <= to; ++i) {
            const QPointF p = point(i);
            mesh_.addPoint(static_cast<float>(p.x()), static_cast<float>(p.y()));
        }
        mesh_.endLine();
    }

private:
    StrokeMesh& mesh_;
};

} // namespace

// Adds the graph in stages and returns as soon as the state or the data offers no more: axes and
// top pressure in every state, the curve once there are samples, cursors and chords only for a
// stored run.
void mdlSpirexCurveDisplay::buildMesh(StrokeMesh& mesh) {
    GraphPen g(mesh);
    const SpirexGraphGeometry& geo = geometry_;
    const mdlSpirexCurveType type = curveType();
    const bool stored = CurrentDisplayState == mdlDisplayState::STORED;
    const bool withDv = geo.withDvStrip;
    constexpr float AxisWidth = 2.0F;

    // Axes and ticks.
    g.line({geo.topleft.x(), geo.baseLineYVal},
           {geo.bottomright.x() + geo.topleft.x() - 35.0, geo.baseLineYVal}, col_axis, AxisWidth);
    if (geo.verticalSymmetric) {
        g.line({geo.topleft.x(), geo.horAxisYVal}, {geo.bottomright.x() + geo.topleft.x(), geo.horAxisYVal},
               col_axis, AxisWidth);
    }
    for (float marker : geo.horizontalScale.ScaleMarkerPositions) {
        g.line({geo.x(marker), geo.baseLineYVal}, {geo.x(marker), geo.baseLineYVal - layout_.axisLineLength},
               col_axis, AxisWidth);
    }
    // A symmetric graph has its zero line in the middle, so its vertical axis must run on below
    // it; otherwise the zero line is also the lower end.
    const double verticalEnd =
        geo.verticalSymmetric ? geo.bottomright.y() + layout_.bottomOffsetY : geo.horAxisYVal;
    g.line({geo.topleft.x(), geo.topleft.y()}, {geo.topleft.x(), verticalEnd}, col_axis, AxisWidth);
    for (float marker : geo.verticalScale.ScaleMarkerPositions) {
        g.line({geo.topleft.x(), geo.y(marker)}, {geo.topleft.x() - layout_.axisLineLength, geo.y(marker)},
               col_axis, AxisWidth);
    }

    // The top pressure.
    const double ptopX = geo.x(ptopToDisplay());
    // With the strip shown, the line continues down through it, so the same pressure can be read
    // in both parts.
    const double ptopEnd =
        withDv ? geo.dvBaseLineY : (geo.verticalSymmetric ? geo.bottomright.y() : geo.horAxisYVal);
    g.dotted({ptopX, geo.topleft.y()}, {ptopX, ptopEnd}, col_axis, 4.0);
    if (CurrentDisplayState == mdlDisplayState::DEFAULT) {
        return;
    }

    // The volume-difference strip's axes.
    if (withDv) {
        g.line({geo.dvTopleft.x(), geo.dvBaseLineY},
               {geo.bottomright.x() + geo.dvTopleft.x() - 35.0, geo.dvBaseLineY}, col_orange, AxisWidth);
        for (float marker : geo.horizontalScale.ScaleMarkerPositions) {
            g.line({geo.x(marker), geo.dvBaseLineY},
                   {geo.x(marker), geo.dvBaseLineY - layout_.axisLineLength}, col_orange, AxisWidth);
        }
        g.line({geo.dvTopleft.x(), geo.dvTopleft.y()}, {geo.dvTopleft.x(), geo.dvXAxisPosY}, col_orange,
               AxisWidth);
        for (float marker : geo.dvScale.ScaleMarkerPositions) {
            g.line({geo.dvTopleft.x(), geo.yDV(marker)},
                   {geo.dvTopleft.x() - layout_.axisLineLength, geo.yDV(marker)}, col_orange, AxisWidth);
        }
    }
    if (horizontalBuffer_ == nullptr || verticalBuffer_ == nullptr || horizontalBuffer_->Values.empty() ||
        verticalBuffer_->Values.empty()) {
        return;
    }

    // The curve: the inflation limb green, the deflation limb from the mid point on dark green. Samples
    // that the vertical curve lacks are not drawn.
    const std::vector<float>& h = horizontalBuffer_->Values;
    const std::vector<float>& v = verticalBuffer_->Values;
    // The highest index present in both curves. The check above rules out empty ones, so it is at
    // least 0, and every access through pointOf() must stay within it.
    const int last = static_cast<int>(std::min(h.size(), v.size())) - 1;
    if (static_cast<int>(h.size()) - 1 > last) {
        qCInfo(spirexLog) << "Skipped" << static_cast<int>(h.size()) - 1 - last
                          << "samples of a vertical curve shorter than the horizontal one";
    }
    const auto pointOf = [&](int k) {
        return geo.point(h[static_cast<std::size_t>(k)], v[static_cast<std::size_t>(k)]);
    };
    constexpr float CurveWidth = 3.0F;
    if (shiftedVolume_) {
        const auto place = [&geo](float x, float y) { return geo.point(x, y); };
        for (const SpirexCurveSegment& segment : shiftedVolumeSegments(h, v, place)) {
            // Segment i runs from sample i - 1 to i, so with mid point 120 segment 120 is still
            // green and 121 is the first dark one, as in the unshifted drawing below.
            const bool deflation = i_tempMidPoint >= 0 && i_tempMidPoint < segment.index;
            g.line(segment.from, segment.to, deflation ? col_darkGreen : col_green, CurveWidth);
        }
    } else {
        // Both limbs include the sample deflationFrom, which leaves no gap between the colours. A
        // negative mid point makes the whole curve green, and one beyond the end is limited to the
        // last sample.
        const int deflationFrom = i_tempMidPoint >= 0 ? std::min(i_tempMidPoint, last) : last;
        g.curve(0, deflationFrom, pointOf, col_green, CurveWidth);
        g.curve(deflationFrom, last, pointOf, col_darkGreen, CurveWidth);
    }
    if (withDv && dvBuffer_ != nullptr) {
        const std::vector<float>& dv = dvBuffer_->Values;
        for (std::size_t i = 1; i < dv.size() && i < h.size(); ++i) {
            // Both ends must hold a value, so one absent sample interrupts the line on both sides:
            // 5, absent, 7, 8 draws only the piece from 7 to 8.
            if (dv[i - 1] > SpirexInvalid && dv[i] > SpirexInvalid) {
                g.line({geo.x(h[i - 1]), geo.yDV(dv[i - 1])}, {geo.x(h[i]), geo.yDV(dv[i])}, col_orange,
                       CurveWidth);
            }
        }
    }
    if (!stored) {
        return;
    }

    // The cursor points with their guide lines and, for the pressure-volume curves, the chords.
    const QRectF clip(QPointF(geo.verAxisXVal, geo.horAxisYVal), QPointF(ptopX, geo.topleft.y()));
    // Cursor indices may be -1 for no point or lie beyond a shorter vertical curve; both must be
    // refused before pointOf() reads the vectors.
    const auto valid = [&](int k) { return k >= 0 && k <= last; };
    const bool chords = type == mdlSpirexCurveType::PAW_VOL || type == mdlSpirexCurveType::PAW_VOL_DV;
    const std::array<std::pair<int, int>, 2> cursors{std::pair{points_.inf2, points_.def2},
                                                     std::pair{points_.inf1, points_.def1}};
    for (const auto& [inflation, deflation] : cursors) {
        for (int k : {deflation, inflation}) {
            if (!valid(k)) {
                continue;
            }
            const QPointF p = pointOf(k);
            // One line down to the axis normally serves both limbs and starts at the deflation
            // point. The inflation point gets its own when that point is absent, or in a symmetric
            // graph, where the two may lie on opposite sides of zero.
            if (k == deflation || !valid(deflation) || geo.verticalSymmetric) {
                g.line(p, {p.x(), geo.horAxisYVal}, col_axis, 1.5F);
            }
            g.dotted(p, {geo.topleft.x(), p.y()}, col_axis, 4.0);
        }
    }
    if (chords) {
        for (const auto& [first, second] :
             {std::pair{points_.inf1, points_.inf2}, std::pair{points_.def1, points_.def2}}) {
            if (!valid(first) || !valid(second)) {
                continue;
            }
            const QPointF c = pointOf(first);
            const QPointF d = pointOf(second) - c;
            const double length = std::hypot(d.x(), d.y());
            // Two points that coincide give no direction for a chord, and dividing by their
            // distance would give unusable coordinates.
            if (length < 1e-5) {
                continue;
            }
            const QPointF unit = d / length;
            // The chord is extended by 800 pixels each way, which makes 160 dashes of period 10;
            // dashed() then leaves out those outside the area between the axes and the top
            // pressure.
            g.dashed(c - 800.0 * unit, c + 800.0 * unit, col_axis, 5.0, 5.0, clip);
        }
    }
    if (withDv && dvBuffer_ != nullptr) {
        for (int k : {i_dv1, i_dv2}) {
            // valid() covers only the pressure and vertical curves, so the length of the
            // difference curve is checked separately.
            if (!valid(k) || k >= static_cast<int>(dvBuffer_->Values.size())) {
                continue;
            }
            const QPointF q(geo.x(h[static_cast<std::size_t>(k)]),
                            geo.yDV(dvBuffer_->Values[static_cast<std::size_t>(k)]));
            // Rises from the point in the strip to the horizontal axis of the main curve, tying
            // the difference to its pressure.
            g.dashed(q, {q.x(), geo.horAxisYVal}, col_orange, 5.0, 5.0,
                     QRectF(QPointF(geo.verAxisXVal, q.y()), QPointF(ptopX, geo.horAxisYVal)));
        }
    }

    // The markers of the results: LIP and UIP triangles of 20 pixels, the PDR disc of 16.
    if (showsMarkers(type)) {
        if (b_drawLIP && valid(lipSample_)) {
            const QPointF p = pointOf(lipSample_);
            // A centre 10 pixels above the sample puts the tip of the 20-pixel triangle exactly on
            // the curve; the UIP triangle does the same from below.
            g.triangle({p.x(), p.y() + 10.0}, 20.0, true, col_label);
        }
        if (b_drawUIP && valid(uipSample_)) {
            const QPointF p = pointOf(uipSample_);
            g.triangle({p.x(), p.y() - 10.0}, 20.0, false, col_label);
        }
        if (b_drawPDR && valid(pdrSample_)) {
            g.disc(pointOf(pdrSample_), 16.0, col_orange);
        }
    }
}

} // namespace pneumora
