/*
 * Keeps one page per weaning trial and shows the selected one through the view interface. Update
 * writes the selected page's start and outcome texts, then UpdateHistory compares the controller's
 * state with the last one seen: a change to running appends an entry that points at the live
 * status, a change to idle turns the newest entry into a copy. Because the texts come first, a
 * trial added in one update gets its texts in the next. At most one entry, the newest, is live.
 */
#include "SBTHistoryPresenter.h"

#include "AutoviaModel.h"
#include "WallClockTicks.h"

#include <cmath>
#include <utility>

namespace pneumora {

namespace {

using Condition = ISBTHistoryView::Condition;

Condition met(bool flag) {
    return flag ? Condition::Met : Condition::Failed;
}

} // namespace

SBTHistoryPresenter::SBTHistoryPresenter(AutoviaModel& autovia, Clock now)
    : autovia_(autovia)
    , now_(std::move(now)) {}

// The order must match the Conditions array. For example, rrincNotTooHigh true with rrNotTooHigh
// false makes the seventh entry Failed.
ISBTHistoryView::Conditions SBTHistoryPresenter::ConditionsOf(const SBT_Conditions& c) {
    // fspont and %fspont read the same flag; the rate increase fails when either rate flag fails.
    return {met(c.peepNotTooHigh),
            met(c.fiO2NotTooHigh),
            met(c.vtNotTooLow),
            met(c.pinspNotTooHigh),
            met(c.cO2incNotTooHigh),
            met(c.rrSpontNotTooLow),
            met(c.rrincNotTooHigh && c.rrNotTooHigh),
            met(c.rsbNotTooHigh),
            met(c.rrSpontNotTooLow),
            met(c.spO2NotTooLow)};
}

void SBTHistoryPresenter::OnCreated() {
    history_.clear();
    if (View != nullptr) {
        View->DisableAllConditions();
        View->ToggleStatusAndNavigation(false);
        View->ToggleHistoryNavigation(false);
        View->UpdateCountText(0, 1);
    }
}

// The index must already be in range. The reference may point into history_, so it must not be
// kept across an append.
const SBT_Status& SBTHistoryPresenter::Entry(int index) const {
    const HistoryEntry& entry = history_[static_cast<std::size_t>(index)];
    return entry.live != nullptr ? *entry.live : entry.copy;
}

void SBTHistoryPresenter::Update() {
    if (View != nullptr && selectedIndex_ >= 0 && selectedIndex_ < Count()) {
        const SBT_Status& entry = Entry(selectedIndex_);
        if (entry.startTimestamp > 0) {
            View->ShowSBTStartText(
                localDateTimeOfTicks(entry.startTimestamp).toString(QString::fromLatin1(TimeFormat)),
                entry.startedManually);
        }
        // A zero stop stamp means not yet set, so a started trial still counts as running. Minutes
        // are rounded down: 150 s gives 2.
        if (entry.stopTimestamp > 0) {
            const QString minutes = QString::number(std::floor(entry.totalRunningTime / 60.0F), 'f', 0);
            if (entry.fulfilled) {
                View->ShowSBTFulfilledText(minutes);
            } else {
                View->ShowSBTStopText(minutes, entry.stoppedManually);
            }
        } else if (entry.startTimestamp > 0) {
            View->ShowSBTRunningText();
        }
    }
    UpdateHistory();
}

// A trial that a standby or a mode change ended has no stop stamp of its own: it stops now, after the
// time it had been running.
void SBTHistoryPresenter::FreezeNewest() {
    HistoryEntry& newest = history_.back();
    if (newest.live == nullptr) {
        return;
    }
    const SBT_Status& live = *newest.live;
    // The copy is taken before live is cleared; from then on, writes to the controller's status no
    // longer reach this page.
    newest.copy = live;
    if (newest.copy.stopTimestamp == 0) {
        // Without a clock the stamp becomes 1, which is enough for Update to treat the trial as
        // stopped.
        newest.copy.stopTimestamp = now_ ? now_() : 1;
        newest.copy.totalRunningTime = live.runningSince;
    }
    newest.live = nullptr;
}

void SBTHistoryPresenter::UpdateHistory() {
    const SBT_State state = autovia_.SBTState();
    // Only transitions matter here; states other than idle and running leave the entries as they
    // are.
    if (state != sbtState_) {
        sbtState_ = state;
        if (state == SBT_State::idle) {
            if (!history_.empty()) {
                FreezeNewest();
            }
        } else if (state == SBT_State::running) {
            if (const SBT_Status* live = autovia_.SBTStatus()) {
                if (!history_.empty()) {
                    FreezeNewest();
                }
                history_.push_back({live, {}});
                if (View != nullptr) {
                    View->ToggleStatusAndNavigation(true);
                }
                // From the second trial on, the selection jumps to the newest page and paging is
                // enabled; the first trial needs just the count text.
                if (Count() > 1) {
                    OnIndexChanged(Count() - 1);
                    if (View != nullptr) {
                        View->ToggleHistoryNavigation(true);
                    }
                } else if (View != nullptr) {
                    View->UpdateCountText(selectedIndex_, Count());
                }
            }
        }
    }
    if (View != nullptr && selectedIndex_ >= 0 && selectedIndex_ < Count()) {
        View->UpdateConditions(ConditionsOf(Entry(selectedIndex_).conditions));
    }
}

// Paging an empty history would select a page that does not exist.
void SBTHistoryPresenter::PrevButtonPressed() {
    if (!history_.empty()) {
        OnIndexChanged(selectedIndex_ - 1);
    }
}

void SBTHistoryPresenter::NextButtonPressed() {
    if (!history_.empty()) {
        OnIndexChanged(selectedIndex_ + 1);
    }
}

// Wraps at both ends: with three trials, -1 selects 2 and 3 selects 0.
void SBTHistoryPresenter::OnIndexChanged(int index) {
    const int count = Count();
    if (index < 0) {
        index = count - 1;
    } else if (index > count - 1) {
        index = 0;
    }
    selectedIndex_ = index;
    if (View != nullptr) {
        View->UpdateCountText(index, count);
    }
}

} // namespace pneumora
