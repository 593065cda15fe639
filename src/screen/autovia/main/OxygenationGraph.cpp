/*
 * Builds the oxygenation graph as a map of named values for QML and sends it on only when it
 * differs from the last one. On each update the view first reports a changed mode, then asks the
 * presenter for a frame; the mode in the shared model picks which of the two faces is built. Each
 * face maps its data through a GraphMapping made from fixed axis ranges. The switch buttons only
 * write the mode, so the new face appears with the next update. Without an injected model there is
 * no presenter and the view stays idle.
 */
#include "OxygenationGraph.h"

#include "AutoviaFormat.h"
#include "AutoviaModel.h"
#include "AutoviaSensors.h"
#include "GraphFrame.h"
#include "Injector.h"
#include "LimitCurves.h"
#include "MainStore.h"
#include "SortingOrderAdjuster.h"

namespace pneumora {

namespace {

// Axis ranges in display units. Both faces share the PEEP range, as the y axis on one and the x
// axis on the other.
constexpr float spO2Min = 70.0F, spO2Max = 100.0F;
constexpr float peepMin = 0.0F, peepMax = 25.0F;
constexpr float fiO2Min = 21.0F, fiO2Max = 100.0F;

QVariantMap reading(QPointF at, const QString& text) {
    return {{QStringLiteral("x"), at.x()}, {QStringLiteral("y"), at.y()}, {QStringLiteral("text"), text}};
}

} // namespace

OxygenationGraphPresenter::OxygenationGraphPresenter(OxygenationGraphModel& model,
                                                     const AutoviaModel& autovia,
                                                     const IAutoviaSensors& sensors, const MainStore& store)
    : model_(model)
    , autovia_(autovia)
    , sensors_(sensors)
    , store_(store) {}

// Both conditions are needed: without a running loop or an active SpO2 sensor the marker is hidden
// and the SpO2 text becomes dashes.
bool OxygenationGraphPresenter::IsRunning() const {
    return autovia_.AutoviaState() == static_cast<int>(AKRL_State::running) && sensors_.SpO2SensorActive();
}

QVariantMap OxygenationGraphPresenter::Frame() const {
    return model_.Mode == OxygenationGraphMode::Oxygen ? FiO2PeepFrame() : PeepSpO2Frame();
}

// SpO2 (x, 70..100 %) over PEEP (y, 0..25 cmH2O): left of the very-low curve and between it and the low
// curve the patient is under-oxygenated, right of the high curve over-oxygenated; between low and high
// lies the target; the band is the PEEP range the controller may use.
QVariantMap OxygenationGraphPresenter::PeepSpO2Frame() const {
    const GraphMapping map(spO2Min, spO2Max, peepMin, peepMax);
    const SpO2LimitCurves curves = SpO2Curves(model_.Library());
    // The zone outlines use curves extended to the PEEP axis range, while the limit values below
    // are looked up on the unextended curves, in percent rather than graph coordinates.
    const Polyline veryLow = map.Map(ExtendAlongLevels(curves.veryLow, peepMin, peepMax));
    const Polyline low = map.Map(ExtendAlongLevels(curves.low, peepMin, peepMax));
    const Polyline high = map.Map(ExtendAlongLevels(curves.high, peepMin, peepMax));
    const bool running = IsRunning();
    // The store flag hides only the two deviation lines; marker, zones and texts do not depend on
    // it.
    const bool linesOn = running && !store_.State()->HACK_LineRenderersDisabled;
    const float peep = autovia_.Peep();
    const float spO2 = autovia_.SpO2();
    const float peepLow = model_.PeepLowLimit();
    const float peepHigh = model_.PeepHighLimit();
    const float currentLow = CalculateLimitX(curves.low, peep);
    const float currentHigh = CalculateLimitX(curves.high, peep);

    // The loops fix the order: low then high at the lower PEEP limit, then low then high at the
    // upper one. Each entry pairs the mapped position with the unmapped percentage as its label.
    QVariantList limits;
    for (float level : {peepLow, peepHigh}) {
        for (const Polyline* curve : {&curves.low, &curves.high}) {
            const float at = CalculateLimitX(*curve, level);
            limits.append(reading(map.Map(at, level), formatPercent(at)));
        }
    }
    QVariantList current;
    for (float at : {currentLow, currentHigh}) {
        current.append(reading(map.Map(at, peep), formatPercent(at)));
    }
    // The outer zones add two corners of the graph to a curve, so with empty tables they would
    // consist of corners alone; this check makes them empty instead. Testing one curve is enough,
    // since all three are built with the same row count. With limits of 90 and 96 at the current
    // PEEP, an SpO2 of 88 shows the low line, 97 the high line and 93 neither.
    const bool tables = !curves.low.empty();
    return {
        {QStringLiteral("face"), 0},
        {QStringLiteral("veryLowZone"), PointList(tables ? Joined({{0, 0}, {0, 1}}, veryLow) : Polyline{})},
        {QStringLiteral("lowZone"), PointList(Joined(Reversed(veryLow), low))},
        {QStringLiteral("targetZone"), PointList(Joined(Reversed(low), high))},
        {QStringLiteral("highZone"),
         PointList(tables ? Joined({{1, 1}, {1, 0}}, Reversed(high)) : Polyline{})},
        {QStringLiteral("lowCurve"), PointList(low)},
        {QStringLiteral("highCurve"), PointList(high)},
        {QStringLiteral("lowLineShown"), linesOn && spO2 < currentLow},
        {QStringLiteral("highLineShown"), linesOn && spO2 > currentHigh},
        {QStringLiteral("markerShown"), running},
        {QStringLiteral("marker"), map.Map(spO2, peep)},
        {QStringLiteral("bandTop"), map.MapY(peepHigh)},
        {QStringLiteral("bandBottom"), map.MapY(peepLow)},
        {QStringLiteral("limits"), limits},
        {QStringLiteral("currentLimits"), current},
        {QStringLiteral("peepText"), formatPressure(peep)},
        {QStringLiteral("spO2Text"), running ? formatPercent(spO2) : QStringLiteral("---")},
        {QStringLiteral("targetShiftText"), formatPercent(model_.TargetShift())},
        {QStringLiteral("peepLowText"), formatPressure(peepLow)},
        {QStringLiteral("peepHighText"), formatPressure(peepHigh)},
    };
}

// FiO2 (y, 21..100 %) over PEEP (x, 0..25 cmH2O): the library's rising and falling PEEP/FiO2 steps and the
// box of PEEP and FiO2 that the controller may use.
QVariantMap OxygenationGraphPresenter::FiO2PeepFrame() const {
    // The box always reaches the top of the FiO2 axis, and its upper label is a literal 100, so a
    // change of fiO2Max has to be made in both places.
    const GraphMapping map(peepMin, peepMax, fiO2Min, fiO2Max);
    const bool running = IsRunning();
    const float peep = autovia_.Peep();
    const float oxygen = model_.Oxygen();
    const float minOxygen = model_.OxygenLowLimit();
    return {
        {QStringLiteral("face"), 1},
        {QStringLiteral("incCurve"), PointList(map.Map(PefiosIncCurve(model_.Library())))},
        {QStringLiteral("decCurve"), PointList(map.Map(PefiosDecCurve(model_.Library())))},
        {QStringLiteral("boxLeft"), map.MapX(model_.PeepLowLimit())},
        {QStringLiteral("boxRight"), map.MapX(model_.PeepHighLimit())},
        {QStringLiteral("boxTop"), map.MapY(fiO2Max)},
        {QStringLiteral("boxBottom"), map.MapY(minOxygen)},
        {QStringLiteral("markerShown"), running},
        {QStringLiteral("marker"), map.Map(peep, oxygen)},
        {QStringLiteral("oxygenText"), formatPercent(oxygen)},
        {QStringLiteral("peepText"), formatPressure(peep)},
        {QStringLiteral("spO2Text"), running ? formatPercent(autovia_.SpO2()) : QStringLiteral("---")},
        {QStringLiteral("oxygenLowText"), formatPercent(minOxygen)},
        {QStringLiteral("oxygenHighText"), QStringLiteral("100")},
        {QStringLiteral("peepLowText"), formatPressure(model_.PeepLowLimit())},
        {QStringLiteral("peepHighText"), formatPressure(model_.PeepHighLimit())},
    };
}

OxygenationGraphView::~OxygenationGraphView() = default;

void OxygenationGraphView::inject(platform::Injector& injector) {
    if (!injector.canProvide<OxygenationGraphModel>()) {
        return;
    }
    // The presenter keeps references to these four objects, so they must outlive it.
    presenter_ = std::make_unique<OxygenationGraphPresenter>(
        injector.get<OxygenationGraphModel>(), injector.get<AutoviaModel>(), injector.get<IAutoviaSensors>(),
        injector.get<MainStore>());
}

int OxygenationGraphView::mode() const {
    return presenter_ != nullptr ? static_cast<int>(presenter_->Model().Mode) : 0;
}

void OxygenationGraphView::PeepSwitchButtonPressed() {
    if (presenter_ != nullptr) {
        presenter_->Model().Mode = OxygenationGraphMode::Peep;
    }
}

void OxygenationGraphView::OxygenationSwitchButtonPressed() {
    if (presenter_ != nullptr) {
        presenter_->Model().Mode = OxygenationGraphMode::Oxygen;
    }
}

// The curves draw one order above the rest of the graph.
void OxygenationGraphView::onStarted() {
    SortingOrderAdjusterBehaviour(item()).AdjustSortingOrder(1);
}

void OxygenationGraphView::onUpdate(double) {
    if (presenter_ == nullptr) {
        return;
    }
    // The mode lives in the shared model and may have been switched through another view, so it is
    // compared here rather than signalled by the buttons.
    if (mode() != mode_) {
        mode_ = mode();
        Q_EMIT modeChanged();
    }
    QVariantMap graph = presenter_->Frame();
    // Comparing whole maps keeps QML bindings from running again when nothing in the frame
    // changed.
    if (graph != graph_) {
        graph_ = std::move(graph);
        Q_EMIT graphChanged();
    }
}

} // namespace pneumora
