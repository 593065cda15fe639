/*
 * Tracks which alarms are active and which have ended, picks the one the bar shows and the one
 * that sounds, and drives the tone through the ports. Status changes and simulator events only
 * edit the lists and raise updateAlarmSound_; Update, called with the elapsed time, rotates the
 * visible alarm and then starts or stops the tone. Both indices point into active_, which is kept
 * in order of starting, so they are put right whenever it shrinks.
 */
#include "AlarmList.h"

#include "AlarmTable.h"
#include "LoopClock.h"

#include <algorithm>

namespace pneumora {

AlarmList::AlarmList(Ports ports)
    : ports_(std::move(ports)) {}

// Alarms are silent from here until a standby or DisableSilentAlarms event. Alarms already in the
// lists stay there.
void AlarmList::Enable() {
    silentAlarms_ = true;
    visibleAlarmIndex_ = 0;
    visibleAlarmTime_ = kVisibleAlarmSwitchDelay;
    inactiveIconShown_ = false;
    ShowInactiveAlarms();
}

mdlAlarmInfo AlarmList::CreateAlarmInfo(AlarmID alarm) const {
    const AlarmTableEntry& entry = AlarmEntry(alarm);
    mdlAlarmInfo info;
    info.AlarmID = alarm;
    info.AlarmSeverity = entry.Severity;
    Translate(info);
    // Thrown before Start has added anything, so the active list is unchanged when no clock is
    // set.
    if (!ports_.now) {
        throw platform::MissingFrameLoop("The alarm list stamps an alarm without a clock");
    }
    info.AlarmDate = ports_.now();
    return info;
}

void AlarmList::Translate(mdlAlarmInfo& info) const {
    const AlarmTableEntry& entry = AlarmEntry(info.AlarmID);
    // A negative text id, or no translator, leaves the texts as they are.
    if (entry.TextId >= 0 && ports_.translate) {
        info.AlarmText = ports_.translate(entry.TextId);
        info.AlarmHelpText = ports_.translate(entry.HelpId);
    }
}

// Ended alarms are translated too, since the buffer can still list them; their times stay.
void AlarmList::Retranslate() {
    for (std::vector<mdlAlarmInfo>* kept : {&active_, &inactive_}) {
        for (mdlAlarmInfo& info : *kept) {
            Translate(info);
        }
    }
}

int AlarmList::IndexOf(AlarmID alarm) const {
    const auto found = std::find_if(active_.begin(), active_.end(),
                                    [alarm](const mdlAlarmInfo& info) { return info.AlarmID == alarm; });
    return found == active_.end() ? -1 : static_cast<int>(found - active_.begin());
}

void AlarmList::OnAlarmStatusChanged(AlarmID alarm, mdlAlarmEventType change) {
    // Any change other than Start ends the alarm.
    if (change == mdlAlarmEventType::Start) {
        Start(alarm);
    } else {
        Stop(alarm);
    }
}

void AlarmList::Start(AlarmID alarm) {
    const mdlAlarmInfo* audible = GetAudibleAlarmInfo();
    const bool hadAudible = audible != nullptr;
    // The severity is copied out because the pointer leads into active_, and the push_back below
    // may move its elements.
    const auto audibleSeverity = hadAudible ? audible->AlarmSeverity : mdlAlarmSeverity::ErrorLowPriority;
    const auto severity = AlarmEntry(alarm).Severity;
    // A repeated start keeps the first entry with its original time.
    if (IndexOf(alarm) < 0) {
        active_.push_back(CreateAlarmInfo(alarm));
        if (active_.size() == 1) {
            ShowActiveAlarms();
        }
    }
    // A less urgent alarm leaves the sounding tone alone.
    const bool reevaluate = !hadAudible || severity >= audibleSeverity;
    if (!active_.empty()) {
        audibleAlarmIndex_ = GetAudibleAlarmIndex();
    }
    if (reevaluate || active_.empty()) {
        updateAlarmSound_ = true;
    }
}

// The sounding severity is noted before the erase, which shifts the later alarms and can leave the
// audible index on another one.
void AlarmList::Stop(AlarmID alarm) {
    const mdlAlarmInfo* audible = GetAudibleAlarmInfo();
    const bool hadAudible = audible != nullptr;
    const auto audibleSeverity = hadAudible ? audible->AlarmSeverity : mdlAlarmSeverity::ErrorLowPriority;
    bool reevaluate = false;
    if (const int index = IndexOf(alarm); index >= 0) {
        inactive_.push_back(active_[static_cast<std::size_t>(index)]);
        active_.erase(active_.begin() + index);
        inactiveIconShown_ = true;
        if (active_.empty()) {
            ShowInactiveAlarms();
        }
        // The tone changes only if the highest remaining severity differs from the one sounding.
        // With a high and a low alarm active, ending the low one leaves the tone alone; ending the
        // high one asks for a new tone.
        reevaluate = !active_.empty() && (!hadAudible || GetMaxAlarmSeverity() != audibleSeverity);
    }
    // With one alarm fewer the bar must not point past the end, or it would show the ended alarm.
    const int count = static_cast<int>(active_.size());
    // With three alarms and the last one visible, ending one clamps index 2 to 1. The inner max
    // keeps the upper bound at 0 when the list is empty.
    visibleAlarmIndex_ = std::clamp(visibleAlarmIndex_, 0, std::max(0, count - 1));
    // For an empty list the old index may stay, as GetAudibleAlarmInfo returns nullptr for an
    // index out of range.
    if (!active_.empty()) {
        audibleAlarmIndex_ = GetAudibleAlarmIndex();
    }
    if (reevaluate || active_.empty()) {
        updateAlarmSound_ = true;
    }
}

void AlarmList::OnSimulatorEvent(mdlSimulatorEventType event) {
    switch (event) {
    case mdlSimulatorEventType::StandbySimulation:
        // Standby ends all active alarms at once. They are copied before the clear, and
        // ShowInactiveAlarms sorts the merged list afterwards. It also lifts the silence.
        inactive_.insert(inactive_.end(), active_.begin(), active_.end());
        active_.clear();
        visibleAlarmTime_ = kVisibleAlarmSwitchDelay;
        audibleAlarmIndex_ = -1;
        visibleAlarmIndex_ = 0;
        silentAlarms_ = false;
        updateAlarmSound_ = true;
        ShowInactiveAlarms();
        break;
    case mdlSimulatorEventType::EnableSilentAlarms:
        silentAlarms_ = true;
        updateAlarmSound_ = true;
        break;
    case mdlSimulatorEventType::DisableSilentAlarms:
        silentAlarms_ = false;
        updateAlarmSound_ = true;
        break;
    default:
        break;
    }
}

void AlarmList::Update(double realSeconds) {
    if (active_.size() > 1) {
        visibleAlarmTime_ += realSeconds;
        if (visibleAlarmTime_ > kVisibleAlarmSwitchDelay) {
            visibleAlarmTime_ = 0.0;
            visibleAlarmIndex_ = (visibleAlarmIndex_ + 1) % static_cast<int>(active_.size());
        }
    } else {
        // With at most one alarm the timer is kept at the full delay, so when a second one joins,
        // the next Update with time elapsed moves the bar from index 0 to 1, the new alarm,
        // without a wait.
        visibleAlarmTime_ = kVisibleAlarmSwitchDelay;
        visibleAlarmIndex_ = 0;
    }
    // Several changes between two updates lead to a single tone call, made for the final state.
    if (updateAlarmSound_) {
        UpdateAlarmSound();
        updateAlarmSound_ = false;
    }
}

void AlarmList::UpdateAlarmSound() {
    const mdlAlarmInfo* audible = GetAudibleAlarmInfo();
    // With silence on or no audible alarm the tone is stopped. Either port may be unset and is
    // then skipped.
    if (!silentAlarms_ && audible != nullptr) {
        if (ports_.startTone) {
            ports_.startTone(audible->AlarmSeverity);
        }
    } else if (ports_.stopTone) {
        ports_.stopTone();
    }
}

void AlarmList::ShowActiveAlarms() {
    resetInteractable_ = false;
}

void AlarmList::ShowInactiveAlarms() {
    inactiveIconShown_ = !inactive_.empty();
    resetInteractable_ = !inactive_.empty();
    // The sort is stable, so alarms that compare equal keep their order.
    std::stable_sort(inactive_.begin(), inactive_.end(), newerAlarmFirst);
}

// Forgets the ended alarms only; active ones are untouched.
void AlarmList::ResetInactiveAlarms() {
    inactive_.clear();
    inactiveIconShown_ = false;
    resetInteractable_ = false;
}

std::vector<mdlAlarmInfo> AlarmList::BufferAlarms() const {
    if (!active_.empty()) {
        // Active alarms are appended as they start, so reading them backwards gives the newest
        // first.
        return {active_.rbegin(), active_.rend()};
    }
    std::vector<mdlAlarmInfo> ended = inactive_;
    std::stable_sort(ended.begin(), ended.end(), newerAlarmFirst);
    return ended;
}

// The pointer leads into active_ and holds only until the list next changes.
const mdlAlarmInfo* AlarmList::GetVisibleAlarmInfo() const {
    if (active_.empty()) {
        return nullptr;
    }
    return &active_[static_cast<std::size_t>(std::clamp(visibleAlarmIndex_, 0, int(active_.size()) - 1))];
}

const mdlAlarmInfo* AlarmList::GetAudibleAlarmInfo() const {
    if (audibleAlarmIndex_ < 0 || audibleAlarmIndex_ >= static_cast<int>(active_.size())) {
        return nullptr;
    }
    return &active_[static_cast<std::size_t>(audibleAlarmIndex_)];
}

// Searches the active alarms only; an ended one gives nullptr.
const mdlAlarmInfo* AlarmList::GetAlarmInfo(AlarmID alarm) const {
    const int index = IndexOf(alarm);
    return index < 0 ? nullptr : &active_[static_cast<std::size_t>(index)];
}

// An empty list also gives ErrorLowPriority, so callers must test for emptiness themselves, as
// Stop does.
mdlAlarmSeverity AlarmList::GetMaxAlarmSeverity() const {
    auto best = mdlAlarmSeverity::ErrorLowPriority;
    for (const mdlAlarmInfo& info : active_) {
        best = std::max(best, info.AlarmSeverity);
    }
    return best;
}

// Picks the most severe alarm and, among equals, the one that started first, because the walk runs
// from newest to oldest and accepts ties. For low, high, high it takes index 2, then 1, and
// rejects 0, giving 1. Accepting ties also lets an alarm of the starting severity be chosen. The
// comparison relies on the enumerators being ordered by urgency.
int AlarmList::GetAudibleAlarmIndex() const {
    int index = -1;
    auto best = mdlAlarmSeverity::ErrorLowPriority;
    for (int i = static_cast<int>(active_.size()) - 1; i >= 0; --i) {
        if (active_[static_cast<std::size_t>(i)].AlarmSeverity >= best) {
            best = active_[static_cast<std::size_t>(i)].AlarmSeverity;
            index = i;
        }
    }
    return index;
}

} // namespace pneumora
