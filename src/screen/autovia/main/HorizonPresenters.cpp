/*
 * Reads the current models on every update and hands each horizon bar a value, two limits, labels
 * and a running flag. The oxygenation and CO2 presenters look their limits up on curves at the
 * current pressure, while the spontaneous one takes thresholds directly. The CO2 and spontaneous
 * presenters test the same model flag in opposite ways, so one kind goes passive when the other is
 * active. A registry owns the presenters and hands them out by id.
 */
#include "HorizonPresenters.h"

#include "AutoviaFormat.h"
#include "AutoviaModel.h"
#include "AutoviaSensors.h"
#include "LimitCurves.h"
#include "SpontModel.h"
#include "TargetGraphModels.h"

#include <algorithm>

namespace pneumora {

namespace {

constexpr float mmHgToKPa = 0.13332239F;
constexpr float kPaToMmHg = 7.50062F;

bool running(const AutoviaModel& autovia) {
    return autovia.AutoviaState() == static_cast<int>(AKRL_State::running);
}

float roundHalfEven(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value)));
}

} // namespace

OxygenationZoomMapPresenter::OxygenationZoomMapPresenter(const OxygenationGraphModel& graph,
                                                         const AutoviaModel& autovia,
                                                         const IAutoviaSensors& sensors)
    : graph_(graph)
    , autovia_(autovia)
    , sensors_(sensors) {}

void OxygenationZoomMapPresenter::Update() {
    // No bar has bound itself to this presenter yet, so there is nothing to update.
    if (View == nullptr) {
        return;
    }
    const SpO2LimitCurves curves = SpO2Curves(graph_.Library());
    const float peep = autovia_.Peep();
    IHorizonView::Horizon horizon;
    horizon.value = autovia_.SpO2();
    // The curves hold SpO2 in x and PEEP in y, so a limit is the x read at the level of the
    // current PEEP.
    horizon.currentMinLimit = CalculateLimitX(curves.low, peep);
    horizon.currentMaxLimit = CalculateLimitX(curves.high, peep);
    horizon.currentMinLimitLabel = formatPercent(horizon.currentMinLimit);
    horizon.currentMaxLimitLabel = formatPercent(horizon.currentMaxLimit);
    horizon.targetShift = graph_.TargetShift();
    // Without an active sensor the bar counts as not running, and the view then hides the marker
    // and blanks the limit labels.
    horizon.isRunning = running(autovia_) && sensors_.SpO2SensorActive();
    View->SwitchViewToActive();
    View->UpdateHorizon(horizon);
}

CO2EliminationZoomMapPresenter::CO2EliminationZoomMapPresenter(const CO2EliminationGraphModel& graph,
                                                               const AutoviaModel& autovia,
                                                               const IAutoviaSensors& sensors)
    : graph_(graph)
    , autovia_(autovia)
    , sensors_(sensors) {}

// The bar is placed with the figures it shows: in kPa the limits and the value are rounded to the shown
// tenth and converted back, in mmHg to whole numbers.
void CO2EliminationZoomMapPresenter::Update() {
    if (View == nullptr) {
        return;
    }
    // Returns without sending a horizon, so the view keeps its last figures while passive.
    if (autovia_.IsCO2EliminationSpontBased()) {
        View->SwitchViewToPassive();
        return;
    }
    const CO2LimitCurves curves = CO2Curves(graph_.Library());
    const float pPeak = autovia_.PPeak();
    float value = std::clamp(autovia_.PetCO2(), 0.0F, 100.0F);
    float lower = CalculateLimitX(curves.low, pPeak);
    float upper = CalculateLimitX(curves.high, pPeak);
    IHorizonView::Horizon horizon;
    if (AutoviaModel::IsPetCO2KPa()) {
        // Example: 40 mmHg is about 5.333 kPa, shown as 5.3, which converts back to about 39.75
        // mmHg. Value and limits go through the same steps, so the view compares the figures the
        // user reads.
        const auto shown = [](float mmHg) { return roundToTenthHalfEven(mmHg * mmHgToKPa) * kPaToMmHg; };
        horizon.currentMinLimitLabel = formatOneDecimal(lower * mmHgToKPa);
        horizon.currentMaxLimitLabel = formatOneDecimal(upper * mmHgToKPa);
        lower = shown(lower);
        upper = shown(upper);
        value = shown(value);
    } else {
        horizon.currentMinLimitLabel = Parameter::format(ParamUnit::MMHG, lower);
        horizon.currentMaxLimitLabel = Parameter::format(ParamUnit::MMHG, upper);
        // Rounding before the comparison keeps the bar in line with its labels: a value of 45.4
        // against a limit of 45.3 becomes 45 against 45 and does not count as above it.
        lower = roundHalfEven(lower);
        upper = roundHalfEven(upper);
        value = roundHalfEven(value);
    }
    horizon.value = value;
    horizon.currentMinLimit = lower;
    horizon.currentMaxLimit = upper;
    horizon.targetShift = graph_.TargetShift();
    horizon.isRunning = running(autovia_) && sensors_.CO2SensorActive();
    View->SwitchViewToActive();
    View->UpdateHorizon(horizon);
}

SpontSliderPresenter::SpontSliderPresenter(const SpontModel& spont, const AutoviaModel& autovia,
                                           const IAutoviaSensors& sensors)
    : spont_(spont)
    , autovia_(autovia)
    , sensors_(sensors) {}

void SpontSliderPresenter::Update() {
    if (View == nullptr) {
        return;
    }
    // The reverse of the CO2 presenter's test; both must keep reading the same flag.
    if (!autovia_.IsCO2EliminationSpontBased()) {
        View->SwitchViewToPassive();
        return;
    }
    IHorizonView::Horizon horizon;
    horizon.value = spont_.Spont();
    horizon.currentMinLimit = spont_.SpontLowerThreshold();
    horizon.currentMaxLimit = spont_.SpontUpperThreshold();
    horizon.currentMinLimitLabel = formatPercent(horizon.currentMinLimit);
    horizon.currentMaxLimitLabel = formatPercent(horizon.currentMaxLimit);
    // This bar also depends on the CO2 sensor, although its value comes from the
    // spontaneous-breathing model.
    horizon.isRunning = running(autovia_) && sensors_.CO2SensorActive();
    // Makes the view use the smaller second multiplier and never raise a limit label. The target
    // shift is left at 0.
    horizon.isSpontBased = true;
    View->SwitchViewToActive();
    View->UpdateHorizon(horizon);
}

// The presenters keep references to these models and sensors, so all of them must outlive this
// object.
HorizonPresenters::HorizonPresenters(const OxygenationGraphModel& oxygenation,
                                     const CO2EliminationGraphModel& co2, const SpontModel& spont,
                                     const AutoviaModel& autovia, const IAutoviaSensors& sensors) {
    presenters_[QStringLiteral("oxygenation")] =
        std::make_unique<OxygenationZoomMapPresenter>(oxygenation, autovia, sensors);
    presenters_[QStringLiteral("co2elimination")] =
        std::make_unique<CO2EliminationZoomMapPresenter>(co2, autovia, sensors);
    presenters_[QStringLiteral("spontHorizontal")] =
        std::make_unique<SpontSliderPresenter>(spont, autovia, sensors);
    // A second instance, not a shared one: a presenter holds a single View pointer, so two bars on
    // one presenter would displace each other.
    presenters_[QStringLiteral("spontVertical")] =
        std::make_unique<SpontSliderPresenter>(spont, autovia, sensors);
}

// An unknown id gives null, which the view accepts. The map keeps ownership, so the pointer is
// valid only while this object exists.
IHorizonPresenter* HorizonPresenters::ResolveZoomMapPresenter(const QString& id) const {
    const auto found = presenters_.find(id);
    return found != presenters_.end() ? found->second.get() : nullptr;
}

} // namespace pneumora
