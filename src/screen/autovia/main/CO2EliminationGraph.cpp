/*
 * Turns the patient's PetCO2 and peak pressure, with the limit curves for them, into one map of
 * shapes, positions, flags and texts that QML draws. The presenter computes this map from scratch
 * on each update out of the models, the sensors and the store, and keeps no state of its own. The
 * view compares it with the last map and signals only a difference. All calculation is in mmHg;
 * kPa appears only in the texts.
 */
#include "CO2EliminationGraph.h"

#include "AutoviaFormat.h"
#include "AutoviaModel.h"
#include "AutoviaSensors.h"
#include "GraphFrame.h"
#include "Injector.h"
#include "LimitCurves.h"
#include "MainStore.h"
#include "SortingOrderAdjuster.h"

#include <algorithm>

namespace pneumora {

namespace {

constexpr float petCO2Min = 0.0F, petCO2Max = 100.0F;
constexpr float pPeakMin = 0.0F, pPeakMax = 50.0F;
// Kilopascals per mmHg: 40 mmHg gives about 5.33 kPa.
constexpr float mmHgToKPa = 0.13332239F;

// Converts for display only. Positions must keep using the mmHg value, since the axis runs in mmHg
// whatever unit is chosen.
QString co2Text(float mmHg) {
    return AutoviaModel::IsPetCO2KPa() ? formatOneDecimal(mmHg * mmHgToKPa) : formatPercent(mmHg);
}

// One label for QML: its place in mapped coordinates and its text.
QVariantMap reading(QPointF at, const QString& text) {
    return {{QStringLiteral("x"), at.x()}, {QStringLiteral("y"), at.y()}, {QStringLiteral("text"), text}};
}

} // namespace

// Keeps references only, so the four objects must outlive the presenter.
CO2EliminationGraphPresenter::CO2EliminationGraphPresenter(const CO2EliminationGraphModel& model,
                                                           const AutoviaModel& autovia,
                                                           const IAutoviaSensors& sensors,
                                                           const MainStore& store)
    : model_(model)
    , autovia_(autovia)
    , sensors_(sensors)
    , store_(store) {}

// PetCO2 (x, 0..100 mmHg) over peak pressure (y, 0..50 cmH2O): left of the low curve the patient is
// over-ventilated, right of the high curve under-ventilated, between them lies the target. Curves and
// zones are cut at 100 mmHg; their readings use the whole curves.
QVariantMap CO2EliminationGraphPresenter::Frame() const {
    const GraphMapping map(petCO2Min, petCO2Max, pPeakMin, pPeakMax);
    // These whole curves are kept beside the clamped copies below, because limits read from a cut
    // curve would be wrong beyond the axis.
    const CO2LimitCurves curves = CO2Curves(model_.Library());
    const Polyline low =
        map.Map(ExtendAlongLevels(ClampPoints(curves.low, petCO2Min, petCO2Max), pPeakMin, pPeakMax));
    const Polyline high =
        map.Map(ExtendAlongLevels(ClampPoints(curves.high, petCO2Min, petCO2Max), pPeakMin, pPeakMax));
    // Needs both a running controller and an active CO2 sensor; without either, the marker is
    // hidden and the PetCO2 text is dashed.
    const bool running =
        autovia_.AutoviaState() == static_cast<int>(AKRL_State::running) && sensors_.CO2SensorActive();
    // The store flag hides only the two limit lines; the marker depends on running alone.
    const bool linesOn = running && !store_.State()->HACK_LineRenderersDisabled;
    const float petCO2 = autovia_.PetCO2();
    const float pPeak = autovia_.PPeak();
    const float bandLow = CO2EliminationGraphModel::PPeakLowLimit();
    // The drawn band stops at the axis end while the text keeps the real limit: a limit of 60 is
    // drawn at 50 and labelled 60.
    const float bandHigh = std::min(model_.PPeakHighLimit(), pPeakMax);
    const float alarm = model_.PAlarm();
    // The PetCO2 limits at the patient's present peak pressure; they decide which limit line is
    // shown and supply the current labels.
    const float currentLow = CalculateLimitX(curves.low, pPeak);
    const float currentHigh = CalculateLimitX(curves.high, pPeak);

    QVariantList limits;
    for (float level : {bandLow, model_.PPeakHighLimit()}) {
        for (const Polyline* curve : {&curves.low, &curves.high}) {
            // Looked up at the real level and only then drawn at the capped one. For a high limit
            // of 60, the label sits at height 50 but gives the PetCO2 limit for 60. The four
            // labels come in the order low curve, high curve at the lower level, then the same at
            // the upper.
            const float at = CalculateLimitX(*curve, level);
            limits.append(reading(map.Map(at, std::min(level, pPeakMax)), co2Text(at)));
        }
    }
    QVariantList current;
    for (float at : {currentLow, currentHigh}) {
        current.append(reading(map.Map(at, pPeak), co2Text(at)));
    }
    // Without curve points, the two outer zones would consist of a bare graph edge, so they are
    // sent empty instead.
    const bool tables = !curves.low.empty();
    // Each zone is one outline. The target zone runs back along the low curve and then along the
    // high one, since joining both in the same direction would make the outline cross itself. A
    // limit line appears only when PetCO2 is past it: with limits 35 and 45, a PetCO2 of 30 shows
    // the low line, 50 the high line and 40 neither.
    return {
        {QStringLiteral("lowZone"), PointList(tables ? Joined({{0, 0}, {0, 1}}, low) : Polyline{})},
        {QStringLiteral("targetZone"), PointList(Joined(Reversed(low), high))},
        {QStringLiteral("highZone"),
         PointList(tables ? Joined({{1, 1}, {1, 0}}, Reversed(high)) : Polyline{})},
        {QStringLiteral("lowCurve"), PointList(low)},
        {QStringLiteral("highCurve"), PointList(high)},
        {QStringLiteral("lowLineShown"), linesOn && currentLow > petCO2},
        {QStringLiteral("highLineShown"), linesOn && currentHigh < petCO2},
        {QStringLiteral("markerShown"), running},
        {QStringLiteral("marker"), map.Map(std::clamp(petCO2, petCO2Min, petCO2Max), pPeak)},
        {QStringLiteral("bandTop"), map.MapY(bandHigh)},
        {QStringLiteral("bandBottom"), map.MapY(bandLow)},
        {QStringLiteral("alarmShown"), alarm <= pPeakMax},
        {QStringLiteral("alarmY"), map.MapY(alarm)},
        {QStringLiteral("alarmText"), formatPressure(alarm)},
        {QStringLiteral("limits"), limits},
        {QStringLiteral("currentLimits"), current},
        {QStringLiteral("pPeakText"), formatPressure(pPeak)},
        {QStringLiteral("petCO2Text"), running ? co2Text(petCO2) : QStringLiteral("---")},
        {QStringLiteral("targetShiftText"), formatPercent(model_.TargetShift())},
        {QStringLiteral("pPeakLowText"), formatPressure(bandLow)},
        {QStringLiteral("pPeakHighText"), formatPressure(model_.PPeakHighLimit())},
        {QStringLiteral("pPeakMaxText"), QStringLiteral("50")},
        {QStringLiteral("unitText"),
         AutoviaModel::IsPetCO2KPa() ? QStringLiteral("kPa") : QStringLiteral("mmHg")},
    };
}

CO2EliminationGraphView::~CO2EliminationGraphView() = default;

// Without the graph model no presenter is made, and the graph map then stays empty.
void CO2EliminationGraphView::inject(platform::Injector& injector) {
    if (!injector.canProvide<CO2EliminationGraphModel>()) {
        return;
    }
    presenter_ = std::make_unique<CO2EliminationGraphPresenter>(
        injector.get<CO2EliminationGraphModel>(), injector.get<AutoviaModel>(),
        injector.get<IAutoviaSensors>(), injector.get<MainStore>());
}

// The curves draw one order above the rest of the graph.
void CO2EliminationGraphView::onStarted() {
    SortingOrderAdjusterBehaviour(item()).AdjustSortingOrder(1);
}

void CO2EliminationGraphView::onUpdate(double) {
    if (presenter_ == nullptr) {
        return;
    }
    QVariantMap graph = presenter_->Frame();
    // The map is rebuilt on every update but mostly repeats, so the comparison spares QML from
    // redrawing unchanged shapes.
    if (graph != graph_) {
        graph_ = std::move(graph);
        Q_EMIT graphChanged();
    }
}

} // namespace pneumora
