#include "mdlSpirexCurveDisplay.h"

#include "LanguageID.h"
#include "mdlSpirexManager.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace pneumora {

namespace {

Q_LOGGING_CATEGORY(spirexLog, "pneumora.spirex")

SpirexScale pressureScale() {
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
    : QQuickPaintedItem(parent)
    , defaultHorizontalScale(pressureScale())
    , defaultVerticalScale(volumeScale())
    , fixedHorizontalScale(pressureScale())
    , fixedVerticalScale(volumeScale()) {
    setAntialiasing(true);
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
    setState(mdlDisplayState::FIXED);
    GetCurves();
    RecalculateGraphScale();
    CalculateCurveDrawingValues();
    InvalidateCachedLimbValues();
    update();
}

void mdlSpirexCurveDisplay::SpirexStopManeuver() {
    qCWarning(spirexLog) << "SpirexStopManeuver";
    setState(mdlDisplayState::STORED);
    if (SpirexManager != nullptr) {
        SpirexManager->TakeSpirexSnapshot();
    }
    GetSavedCurves();
    CalculateCurveDrawingValues();
    RecalculateGraphScale();
    InvalidateCachedLimbValues();
    update();
}

void mdlSpirexCurveDisplay::UpdateCurves() {
    GetSavedCurves();
    CalculateCurveDrawingValues();
    RecalculateGraphScale();
    InvalidateCachedLimbValues();
    update();
}

void mdlSpirexCurveDisplay::GetSavedCurves() {
    if (CurrentDisplayState != mdlDisplayState::STORED || SpirexManager == nullptr) {
        return;
    }
    SpirexManager->GetSavedCurves(storedHorizontal_, storedVertical_, storedDv_, CurveStats);
    horizontalBuffer_ = &storedHorizontal_;
    verticalBuffer_ = &storedVertical_;
    dvBuffer_ = &storedDv_;
    SpirexManager->UpdateRefNumberText();
}

void mdlSpirexCurveDisplay::SetMidPoint() {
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
    const bool stored =
        CurrentDisplayState == mdlDisplayState::STORED && horizontalBuffer_ == &storedHorizontal_;
    if (stored) {
        storedHorizontal_.chooseScaleForValues();
        storedVertical_.chooseScaleForValues();
        RecalculateGraphScale();
    }
    // Only a recorded run is drawn by its curve type; the live and empty graphs show pressure and volume.
    const bool withDv = stored && curveType() == mdlSpirexCurveType::PAW_VOL_DV;
    if (withDv) {
        if (CurveStats.MidPoint >= 0) {
            storedDv_.chooseScaleForValues();
        }
        displayVerticalDVScale = storedDv_.activeScale();
    }
    const SpirexScaleType horizontalType =
        stored ? storedHorizontal_.ScaleType : SpirexScaleType::PositiveNegative;
    const SpirexScaleType verticalType = stored ? storedVertical_.ScaleType : SpirexScaleType::PositiveOnly;
    geometry_ = SpirexGraphGeometry::compute(width(), height(), layout_, displayHorizontalScale,
                                             horizontalType, displayVerticalScale, verticalType,
                                             withDv ? &displayVerticalDVScale : nullptr);
    findMarkers();
}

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
    const float midValue = m >= 0 ? h[static_cast<std::size_t>(m)] : h.back();
    if (CurveStats.LIP > SpirexInvalid && CurveStats.LIP > h.front()) {
        lipSample_ = spirexcursor::firstSampleReaching(h, CurveStats.LIP, 1, n - 1);
    }
    if (CurveStats.UIP > SpirexInvalid && CurveStats.UIP < midValue) {
        uipSample_ = spirexcursor::firstSampleReaching(h, CurveStats.UIP, 1, n - 1);
    }
    if (CurveStats.PDR > SpirexInvalid && CurveStats.PDR < midValue && m >= 0 && m < n - 1) {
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
    b_drawLIP = lipSample_ >= 0 && lipSample_ < verticalCount;
    b_drawUIP = uipSample_ >= 0 && uipSample_ < verticalCount;
    b_drawPDR = pdrSample_ >= 0 && pdrSample_ < verticalCount;
}

void mdlSpirexCurveDisplay::OnSpirexCursorMoved(int cursor, int newPosition) {
    if (cursor == 1) {
        i_cursor1Index = newPosition;
    } else if (cursor == 2) {
        i_cursor2Index = newPosition;
    }
}

void mdlSpirexCurveDisplay::InvalidateCachedLimbValues() {
    cacheValid_ = false;
}

double mdlSpirexCurveDisplay::GetHorizontalBufferValueByItemX(double itemX) const {
    return geometry_.valueAtX(itemX);
}

int mdlSpirexCurveDisplay::ptopToDisplay() const {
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
        i_tempMidPoint = CurveStats.MidPoint;
        const std::vector<float>& h = horizontalBuffer_->Values;
        points_ = spirexcursor::cursorPoints(h, CurveStats.MidPoint, i_cursor1Index, i_cursor2Index);
        i_dv1 = i_dv2 = -1;
        if (curveType() == mdlSpirexCurveType::PAW_VOL_DV && dvBuffer_ != nullptr) {
            const int dvCount = static_cast<int>(dvBuffer_->Values.size());
            if (points_.inf1 >= 0 && points_.inf1 < dvCount && points_.def1 >= 0) {
                i_dv1 = points_.inf1;
            }
            if (points_.inf2 >= 0 && points_.inf2 < dvCount && points_.def2 >= 0) {
                i_dv2 = points_.inf2;
            }
        }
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
            update();
        }
    }
    const int ptop = ptopToDisplay();
    if (sampleCount() != drawnSamples_ || ptop != drawnPtop_) {
        drawnSamples_ = sampleCount();
        drawnPtop_ = ptop;
        update();
        Q_EMIT drawn();
    }
}

void mdlSpirexCurveDisplay::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    CalculateCurveDrawingValues();
    update();
}

// --- Drawing ---------------------------------------------------------------------------------------------

namespace {

// Draws in the graph's coordinates (y up) on a painter that works with y down.
class GraphPainter {
public:
    GraphPainter(QPainter& painter, double height)
        : painter_(painter)
        , height_(height) {}

    QPointF map(QPointF p) const { return {p.x(), height_ - p.y()}; }
    void line(QPointF a, QPointF b, const QColor& colour, double width) {
        painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter_.drawLine(map(a), map(b));
    }
    void dashed(QPointF a, QPointF b, const QColor& colour, double dash, double gap, const QRectF& clip) {
        QPen pen(colour, 1.5);
        pen.setDashPattern({dash / 1.5, gap / 1.5});
        painter_.setPen(pen);
        painter_.save();
        painter_.setClipRect(QRectF(map(clip.topLeft()), map(clip.bottomRight())).normalized());
        painter_.drawLine(map(a), map(b));
        painter_.restore();
    }
    // A 1-pixel dash every `spacing` pixels.
    void dotted(QPointF a, QPointF b, const QColor& colour, double spacing) {
        QPen pen(colour, 1.5);
        pen.setDashPattern({1.0 / 1.5, (spacing - 1.0) / 1.5});
        painter_.setPen(pen);
        painter_.drawLine(map(a), map(b));
    }
    void text(QPointF anchor, const QString& value, const QColor& colour, Qt::Alignment alignment) {
        painter_.setPen(colour);
        const QPointF at = map(anchor);
        QRectF box(at.x() - 200.0, at.y() - 20.0, 400.0, 40.0);
        if (alignment & Qt::AlignRight) {
            box.moveRight(at.x());
        } else if (alignment & Qt::AlignLeft) {
            box.moveLeft(at.x());
        }
        painter_.drawText(box, static_cast<int>(alignment | Qt::AlignVCenter), value);
    }
    QPainter& painter() { return painter_; }

private:
    QPainter& painter_;
    double height_;
};

void drawTriangle(GraphPainter& g, QPointF centre, double side, bool pointingDown, const QColor& colour) {
    const double half = side / 2.0;
    QPainterPath path;
    const double tip = pointingDown ? -half : half;
    path.moveTo(g.map({centre.x(), centre.y() + tip}));
    path.lineTo(g.map({centre.x() - half, centre.y() - tip}));
    path.lineTo(g.map({centre.x() + half, centre.y() - tip}));
    path.closeSubpath();
    g.painter().fillPath(path, colour);
}

} // namespace

void mdlSpirexCurveDisplay::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing, true);
    QFont font(fontFamily);
    font.setPixelSize(fontPixelSize);
    painter->setFont(font);
    GraphPainter g(*painter, height());
    const SpirexGraphGeometry& geo = geometry_;
    const mdlSpirexCurveType type = curveType();
    const bool stored = CurrentDisplayState == mdlDisplayState::STORED;
    const bool withDv = geo.withDvStrip;
    const double axisWidth = 2.0;

    // Axes and ticks.
    g.line({geo.topleft.x(), geo.baseLineYVal},
           {geo.bottomright.x() + geo.topleft.x() - 35.0, geo.baseLineYVal}, col_axis, axisWidth);
    if (geo.verticalSymmetric) {
        g.line({geo.topleft.x(), geo.horAxisYVal}, {geo.bottomright.x() + geo.topleft.x(), geo.horAxisYVal},
               col_axis, axisWidth);
    }
    for (float marker : geo.horizontalScale.ScaleMarkerPositions) {
        g.line({geo.x(marker), geo.baseLineYVal}, {geo.x(marker), geo.baseLineYVal - layout_.axisLineLength},
               col_axis, axisWidth);
    }
    const double verticalEnd =
        geo.verticalSymmetric ? geo.bottomright.y() + layout_.bottomOffsetY : geo.horAxisYVal;
    g.line({geo.topleft.x(), geo.topleft.y()}, {geo.topleft.x(), verticalEnd}, col_axis, axisWidth);
    for (float marker : geo.verticalScale.ScaleMarkerPositions) {
        g.line({geo.topleft.x(), geo.y(marker)}, {geo.topleft.x() - layout_.axisLineLength, geo.y(marker)},
               col_axis, axisWidth);
    }

    // Labels: captions and units of both axes, then the scale values.
    const SpirexCurve horizontalNames =
        horizontalBuffer_ != nullptr ? *horizontalBuffer_ : makeSpirexCurve(VentCurveID::Paw);
    const SpirexCurve verticalNames =
        verticalBuffer_ != nullptr ? *verticalBuffer_ : makeSpirexCurve(VentCurveID::Volume);
    const auto name = [this](int id) {
        return SpirexManager != nullptr ? SpirexManager->text(id) : QString{};
    };
    const double right = geo.bottomright.x() + 15.0;
    // The horizontal caption is the buffer's own name, so the axis says which pressure is plotted.
    g.text({right, geo.baseLineYVal + 2.2 * fontPixelSize}, name(horizontalNames.NameId), col_label,
           Qt::AlignRight);
    g.text({right, geo.baseLineYVal + 1.0 * fontPixelSize}, name(horizontalNames.UnitId), col_label,
           Qt::AlignRight);
    g.text({geo.topleft.x() + 12.0, geo.topleft.y() + 4.0},
           name(verticalNames.NameId) + QStringLiteral(" [") + name(verticalNames.UnitId) + QLatin1Char(']'),
           col_label, Qt::AlignLeft);
    for (float label : geo.horizontalScale.ScaleLabels) {
        g.text({geo.x(label), geo.baseLineYVal - layout_.deltaLabelX}, labelText(label), col_label,
               Qt::AlignHCenter);
    }
    for (float label : geo.verticalScale.ScaleLabels) {
        g.text({geo.topleft.x() - layout_.deltaLabelY, geo.y(label)}, labelText(label), col_label,
               Qt::AlignRight);
    }
    if (withDv) {
        for (float label : geo.dvScale.ScaleLabels) {
            g.text({geo.dvTopleft.x() - layout_.deltaLabelY, geo.yDV(label)}, labelText(label), col_orange,
                   Qt::AlignRight);
        }
        g.text({geo.topleft.x() + 12.0, geo.dvTopleft.y() + 14.0},
               name(static_cast<int>(LanguageID::ID_deltaV)) + QStringLiteral(" [") +
                   name(static_cast<int>(LanguageID::ID_CurveUnitVolume)) + QLatin1Char(']'),
               col_orange, Qt::AlignLeft);
    }

    // The top pressure.
    const double ptopX = geo.x(ptopToDisplay());
    const double ptopEnd =
        withDv ? geo.dvBaseLineY : (geo.verticalSymmetric ? geo.bottomright.y() : geo.horAxisYVal);
    g.dotted({ptopX, geo.topleft.y()}, {ptopX, ptopEnd}, col_axis, 4.0);
    if (CurrentDisplayState == mdlDisplayState::DEFAULT) {
        return;
    }

    // The volume-difference strip's axes.
    if (withDv) {
        g.line({geo.dvTopleft.x(), geo.dvBaseLineY},
               {geo.bottomright.x() + geo.dvTopleft.x() - 35.0, geo.dvBaseLineY}, col_orange, axisWidth);
        for (float marker : geo.horizontalScale.ScaleMarkerPositions) {
            g.line({geo.x(marker), geo.dvBaseLineY},
                   {geo.x(marker), geo.dvBaseLineY - layout_.axisLineLength}, col_orange, axisWidth);
        }
        g.line({geo.dvTopleft.x(), geo.dvTopleft.y()}, {geo.dvTopleft.x(), geo.dvXAxisPosY}, col_orange,
               axisWidth);
        for (float marker : geo.dvScale.ScaleMarkerPositions) {
            g.line({geo.dvTopleft.x(), geo.yDV(marker)},
                   {geo.dvTopleft.x() - layout_.axisLineLength, geo.yDV(marker)}, col_orange, axisWidth);
        }
    }
    if (horizontalBuffer_ == nullptr || verticalBuffer_ == nullptr || horizontalBuffer_->Values.empty() ||
        verticalBuffer_->Values.empty()) {
        return;
    }

    // The curve: inflation limb green, deflation limb dark green.
    const std::vector<float>& h = horizontalBuffer_->Values;
    const std::vector<float>& v = verticalBuffer_->Values;
    const double curveWidth = 3.0;
    int skipped = 0;
    for (std::size_t i = 1; i < h.size(); ++i) {
        if (i >= v.size()) {
            ++skipped;
            continue;
        }
        const bool deflation = i_tempMidPoint >= 0 && i_tempMidPoint < static_cast<int>(i);
        g.line(geo.point(h[i - 1], v[i - 1]), geo.point(h[i], v[i]), deflation ? col_darkGreen : col_green,
               curveWidth);
    }
    if (skipped > 0) {
        qCInfo(spirexLog) << "Skipped" << skipped
                          << "segments of a vertical curve shorter than the horizontal one";
    }
    if (withDv && dvBuffer_ != nullptr) {
        const std::vector<float>& dv = dvBuffer_->Values;
        for (std::size_t i = 1; i < dv.size() && i < h.size(); ++i) {
            if (dv[i - 1] > SpirexInvalid && dv[i] > SpirexInvalid) {
                g.line({geo.x(h[i - 1]), geo.yDV(dv[i - 1])}, {geo.x(h[i]), geo.yDV(dv[i])}, col_orange,
                       curveWidth);
            }
        }
    }
    if (!stored) {
        return;
    }

    // The cursor points with their guide lines and, for the pressure-volume curves, the chords.
    const QRectF clip(QPointF(geo.verAxisXVal, geo.topleft.y()), QPointF(ptopX, geo.horAxisYVal));
    const auto pointOf = [&](int k) {
        return geo.point(h[static_cast<std::size_t>(k)], v[static_cast<std::size_t>(k)]);
    };
    const auto valid = [&](int k) {
        return k >= 0 && k < static_cast<int>(h.size()) && k < static_cast<int>(v.size());
    };
    const bool chords = type == mdlSpirexCurveType::PAW_VOL || type == mdlSpirexCurveType::PAW_VOL_DV;
    const std::array<std::pair<int, int>, 2> cursors{std::pair{points_.inf1, points_.def1},
                                                     std::pair{points_.inf2, points_.def2}};
    for (const auto& [inflation, deflation] : cursors) {
        for (int k : {deflation, inflation}) {
            if (!valid(k)) {
                continue;
            }
            const QPointF p = pointOf(k);
            const bool ownVerticalLine = k == deflation || !valid(deflation) || geo.verticalSymmetric;
            if (ownVerticalLine) {
                g.line(p, {p.x(), geo.horAxisYVal}, col_axis, 1.5);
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
            const QPointF p = pointOf(second);
            const QPointF d = p - c;
            const double length = std::hypot(d.x(), d.y());
            if (length < 1e-5) {
                continue;
            }
            const QPointF unit = d / length;
            g.dashed(c - 800.0 * unit, c + 800.0 * unit, col_axis, 5.0, 5.0, clip);
        }
    }
    if (withDv && dvBuffer_ != nullptr) {
        for (int k : {i_dv1, i_dv2}) {
            if (k < 0 || !valid(k) || k >= static_cast<int>(dvBuffer_->Values.size())) {
                continue;
            }
            const QPointF q(geo.x(h[static_cast<std::size_t>(k)]),
                            geo.yDV(dvBuffer_->Values[static_cast<std::size_t>(k)]));
            g.dashed(q, {q.x(), geo.horAxisYVal}, col_orange, 5.0, 5.0,
                     QRectF(QPointF(geo.verAxisXVal, geo.horAxisYVal), QPointF(ptopX, q.y())));
        }
    }

    // The markers of the results.
    if (showsMarkers(type)) {
        if (b_drawLIP) {
            const QPointF p = pointOf(lipSample_);
            drawTriangle(g, {p.x(), p.y() + 10.0}, 20.0, true, col_label);
        }
        if (b_drawUIP) {
            const QPointF p = pointOf(uipSample_);
            drawTriangle(g, {p.x(), p.y() - 10.0}, 20.0, false, col_label);
        }
        if (b_drawPDR) {
            const QPointF p = g.map(pointOf(pdrSample_));
            painter->setPen(Qt::NoPen);
            painter->setBrush(col_orange);
            painter->drawEllipse(p, 8.0, 8.0);
        }
    }
}

} // namespace pneumora
