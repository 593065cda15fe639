/*
 * Connects a QML bar to its presenter and turns the horizons it receives into fractions and texts.
 * Injection looks the presenter up by id, each frame then asks it to update, and the presenter
 * calls back into the view. The change signal is sent only when something shown differs.
 */
#include "HorizonView.h"

#include "AutoviaFormat.h"
#include "HorizonGeometry.h"
#include "HorizonPresenters.h"
#include "Injector.h"

namespace pneumora {

namespace {

// Distances outside the limits, in half-widths of the target range. With 0.6 the box keeps its
// width of 50 percent, since 40 / 1.6 is 25 on each side, so it does not jump as the value leaves
// the range.
constexpr float firstMultiplier = 0.6F;
constexpr float spontSecondMultiplier = 2.0F;
constexpr float secondMultiplier = 5.0F;

} // namespace

void HorizonView::inject(platform::Injector& injector) {
    if (injector.canProvide<HorizonPresenters>()) {
        // The id must be set before injection, because it is read just this once.
        presenter_ = injector.get<HorizonPresenters>().ResolveZoomMapPresenter(resolveId);
        if (presenter_ != nullptr) {
            presenter_->View = this;
        }
    }
}

void HorizonView::onUpdate(double) {
    // If another bar with the same id has bound itself later, the presenter points to that one and
    // this view stops driving it.
    if (presenter_ != nullptr && presenter_->View == this) {
        presenter_->Update();
    }
}

void HorizonView::SwitchViewToActive() {
    if (!active_) {
        active_ = true;
        Q_EMIT horizonChanged();
    }
}

void HorizonView::SwitchViewToPassive() {
    if (active_) {
        active_ = false;
        Q_EMIT horizonChanged();
    }
}

// Equal limits (no tables yet) leave no range to scale by: the marker is hidden and the box stays put.
void HorizonView::UpdateHorizon(const Horizon& horizon) {
    const auto placement =
        AdjustTargetAndBox(horizon.value, horizon.currentMinLimit, horizon.currentMaxLimit, firstMultiplier,
                           horizon.isSpontBased ? spontSecondMultiplier : secondMultiplier);
    const bool shown = horizon.isRunning && placement.has_value();
    const HorizonPlacement place = placement.value_or(HorizonPlacement{});
    // Strict comparisons: a value exactly on a limit raises nothing.
    const bool minRaised = !horizon.isSpontBased && horizon.value < horizon.currentMinLimit;
    const bool maxRaised = !horizon.isSpontBased && horizon.value > horizon.currentMaxLimit;
    const QString shift = formatPercent(horizon.targetShift);
    const QString minText = horizon.isRunning ? horizon.currentMinLimitLabel : QString();
    const QString maxText = horizon.isRunning ? horizon.currentMaxLimitLabel : QString();
    // Exact comparison works because unchanged input repeats the same arithmetic. It avoids a
    // signal on every frame; any newly displayed field must be added here too, or its changes
    // alone would go unnoticed.
    if (shown == markerShown_ && place.xVal / 100.0 == markerX_ && place.boxLow / 100.0 == boxLow_ &&
        place.boxHigh / 100.0 == boxHigh_ && minText == minText_ && maxText == maxText_ &&
        minRaised == minRaised_ && maxRaised == maxRaised_ && shift == targetShiftText_) {
        return;
    }
    markerShown_ = shown;
    markerX_ = place.xVal / 100.0;
    boxLow_ = place.boxLow / 100.0;
    boxHigh_ = place.boxHigh / 100.0;
    minText_ = minText;
    maxText_ = maxText;
    minRaised_ = minRaised;
    maxRaised_ = maxRaised;
    targetShiftText_ = shift;
    Q_EMIT horizonChanged();
}

} // namespace pneumora
