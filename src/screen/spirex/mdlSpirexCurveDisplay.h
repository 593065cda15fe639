#pragma once

#include "PlotItem.h"
#include "SpirexCursors.h"
#include "SpirexGraphGeometry.h"
#include "mdlSavedSpirexRun.h"

#include <QColor>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class mdlSpirexManager;

// The graph of the maneuver screen: a pressure against volume or flow, optionally with the volume
// difference of the limbs in a strip below, with axes, ticks, labels, a dotted line at the top pressure
// and, for a recorded run, the two cursors with their guide lines and the LIP, UIP and PDR markers.
// Three states: empty axes before the first run, the live curves of a running maneuver on fixed scales,
// and a recorded run on scales chosen for it. Geometry is computed at state, type and run changes; the
// screen's frame step refreshes the cursor points and asks for a redraw only when something moved. The
// lines are the waveforms' anti-aliased ribbons; the texts are placed by the scene from `labels`.
class mdlSpirexCurveDisplay : public PlotItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SpirexCurveDisplay)
    Q_PROPERTY(int displayState READ displayState NOTIFY displayStateChanged)
    Q_PROPERTY(QColor inflationColor MEMBER col_green NOTIFY coloursChanged)
    Q_PROPERTY(QColor deflationColor MEMBER col_darkGreen NOTIFY coloursChanged)
    Q_PROPERTY(QColor differenceColor MEMBER col_orange NOTIFY coloursChanged)
    Q_PROPERTY(QColor axisColor MEMBER col_axis NOTIFY coloursChanged)
    Q_PROPERTY(QColor labelColor MEMBER col_label NOTIFY coloursChanged)
    // Texts of the axes: {kind, text, x, y, align} in the item's coordinates (y down); kind is "caption",
    // "unit", "horizontal", "vertical", "difference"; align is "left", "right" or "center".
    Q_PROPERTY(QVariantList labels READ labels NOTIFY labelsChanged)
    Q_PROPERTY(bool drawsLipMarker READ drawsLipMarker NOTIFY drawn)
    Q_PROPERTY(bool drawsUipMarker READ drawsUipMarker NOTIFY drawn)
    Q_PROPERTY(bool drawsPdrMarker READ drawsPdrMarker NOTIFY drawn)
    Q_PROPERTY(int sampleCount READ sampleCount NOTIFY drawn)

public:
    explicit mdlSpirexCurveDisplay(QQuickItem* parent = nullptr);

    void setManager(mdlSpirexManager* manager) { SpirexManager = manager; }

    int displayState() const { return static_cast<int>(CurrentDisplayState); }
    mdlDisplayState state() const { return CurrentDisplayState; }
    const mdlSavedCurveStats& stats() const { return CurveStats; }
    const SpirexGraphGeometry& geometry() const { return geometry_; }
    bool drawsLipMarker() const { return b_drawLIP; }
    bool drawsUipMarker() const { return b_drawUIP; }
    bool drawsPdrMarker() const { return b_drawPDR; }
    int sampleCount() const {
        return horizontalBuffer_ != nullptr ? static_cast<int>(horizontalBuffer_->Values.size()) : 0;
    }
    const SpirexCurve* horizontal() const { return horizontalBuffer_; }
    const SpirexCurve* vertical() const { return verticalBuffer_; }
    spirexcursor::CursorPoints cursorPoints() const { return points_; }

    // The live curves of the screen, stats zeroed (curve type PAW_VOL).
    void GetCurves();
    void SpirexStartManeuver();
    void SpirexStopManeuver();
    void UpdateCurves();
    void GetSavedCurves();
    void SetMidPoint();
    void RecalculateGraphScale();
    void CalculateCurveDrawingValues();
    void OnSpirexCursorMoved(int cursor, int newPosition);
    void InvalidateCachedLimbValues();
    // The horizontal value under an x in the item's own coordinates.
    double GetHorizontalBufferValueByItemX(double itemX) const;
    double GetHorizontalPosition(float value) const { return geometry_.x(value); }

    // The screen's frame step: cursor points, readout refresh, and a redraw when something changed.
    void frameUpdate();

    QVariantList labels() const { return labels_; }

Q_SIGNALS:
    void labelsChanged();
    void displayStateChanged();
    void coloursChanged();
    void drawn();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void buildMesh(StrokeMesh& mesh) override;

private:
    void setState(mdlDisplayState state);
    void CreateLabels();
    void redraw();
    void findMarkers();
    int ptopToDisplay() const;
    mdlSpirexCurveType curveType() const;

    mdlSpirexManager* SpirexManager = nullptr;
    mdlDisplayState CurrentDisplayState = mdlDisplayState::DEFAULT;
    QColor col_green{0x3D, 0xD6, 0x7A};
    QColor col_darkGreen{0x1F, 0x8A, 0x4C};
    QColor col_orange{0xF5, 0x9E, 0x2E};
    QColor col_axis{128, 128, 128};
    QColor col_label{0xEA, 0xF0, 0xF6};
    QVariantList labels_;
    QString labelLanguage_;      // the caption the labels were made with, to follow a new language
    bool shiftedVolume_ = false; // the vertical caption asks for the shifted volume curve

    SpirexScale defaultHorizontalScale;
    SpirexScale defaultVerticalScale;
    SpirexScale fixedHorizontalScale;
    SpirexScale fixedVerticalScale;
    SpirexScale displayHorizontalScale;
    SpirexScale displayVerticalScale;
    SpirexScale displayVerticalDVScale;
    SpirexGraphLayout layout_;
    SpirexGraphGeometry geometry_;

    // What is drawn: the live curves while running, copies of the selected run's curves when stored.
    const SpirexCurve* horizontalBuffer_ = nullptr;
    const SpirexCurve* verticalBuffer_ = nullptr;
    const SpirexCurve* dvBuffer_ = nullptr;
    SpirexCurve storedHorizontal_;
    SpirexCurve storedVertical_;
    SpirexCurve storedDv_;
    mdlSavedCurveStats CurveStats;
    int i_tempMidPoint = 10000;

    int i_cursor1Index = -10000;
    int i_cursor2Index = 10000;
    spirexcursor::CursorPoints points_;
    int i_dv1 = spirexcursor::NoPoint;
    int i_dv2 = spirexcursor::NoPoint;
    spirexcursor::CursorPoints cachedPoints_;
    int cachedDv1_ = spirexcursor::NoPoint;
    int cachedDv2_ = spirexcursor::NoPoint;
    bool cacheValid_ = false;

    int lipSample_ = -1;
    int uipSample_ = -1;
    int pdrSample_ = -1;
    bool b_drawLIP = false;
    bool b_drawUIP = false;
    bool b_drawPDR = false;
    int drawnSamples_ = -1;
    int drawnPtop_ = -1;
};

} // namespace pneumora
