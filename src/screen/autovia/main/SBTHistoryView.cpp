/*
 * Connects the history presenter to QML. Updates and button presses go to the presenter, which
 * answers through the view interface, and those calls store the values behind the properties.
 * Injection has to run before creation, since the presenter is made there; if no AutoviaModel is
 * available, the presenter stays null and the forwarding calls do nothing.
 */
#include "SBTHistoryView.h"

#include "AutoviaModel.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "LoopClock.h"
#include "WallClockTicks.h"

namespace pneumora {

SBTHistoryView::~SBTHistoryView() = default;

void SBTHistoryView::inject(platform::Injector& injector) {
    if (!injector.canProvide<AutoviaModel>()) {
        return;
    }
    const platform::FrameLoop* loop = injector.find<platform::FrameLoop>();
    // The clock is read at each call, not at injection; it captures the loop pointer, so the loop
    // must outlive the presenter.
    presenter_ = std::make_unique<SBTHistoryPresenter>(injector.get<AutoviaModel>(), [loop] {
        return localTicks(platform::loopNow(loop, "The weaning-trial history"));
    });
}

void SBTHistoryView::onCreated() {
    if (presenter_ != nullptr) {
        // View must be set first, or OnCreated would skip resetting the page.
        presenter_->View = this;
        presenter_->OnCreated();
    }
}

void SBTHistoryView::onUpdate(double) {
    if (presenter_ != nullptr) {
        presenter_->Update();
    }
}

void SBTHistoryView::PrevButtonPressed() {
    if (presenter_ != nullptr) {
        presenter_->PrevButtonPressed();
    }
}

void SBTHistoryView::NextButtonPressed() {
    if (presenter_ != nullptr) {
        presenter_->NextButtonPressed();
    }
}

QVariantList SBTHistoryView::conditions() const {
    QVariantList list;
    for (Condition condition : conditions_) {
        list.append(static_cast<int>(condition));
    }
    return list;
}

void SBTHistoryView::DisableAllConditions() {
    Conditions disabled{};
    disabled.fill(Condition::Disabled);
    Set(conditions_, disabled);
}

void SBTHistoryView::UpdateConditions(const Conditions& conditions) {
    Set(conditions_, conditions);
}

void SBTHistoryView::ToggleStatusAndNavigation(bool enabled) {
    Set(statusShown_, enabled);
}

void SBTHistoryView::ToggleHistoryNavigation(bool enabled) {
    Set(navigationEnabled_, enabled);
}

void SBTHistoryView::ShowSBTStartText(const QString& startTime, bool manuallyStarted) {
    Set(startTime_, startTime);
    Set(startedManually_, manuallyStarted);
}

// stopTime carries the trial's length in whole minutes, not a time of day.
void SBTHistoryView::ShowSBTStopText(const QString& stopTime, bool manuallyStopped) {
    Set(stopTime_, stopTime);
    Set(outcome_, manuallyStopped ? 2 : 1);
}

void SBTHistoryView::ShowSBTFulfilledText(const QString& stopTime) {
    Set(stopTime_, stopTime);
    Set(outcome_, 3);
}

// stopTime_ keeps its last value, so it has meaning only with a non-zero outcome.
void SBTHistoryView::ShowSBTRunningText() {
    Set(outcome_, 0);
}

// The index counts from 0 and the text from 1: (0, 3) gives 1/3.
void SBTHistoryView::UpdateCountText(int statusIndex, int maxCount) {
    Set(indexText_, QStringLiteral("%1/%2").arg(statusIndex + 1).arg(maxCount));
}

} // namespace pneumora
