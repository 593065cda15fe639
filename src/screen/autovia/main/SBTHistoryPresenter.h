#pragma once

#include "mdlAKRLController.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace pneumora {

class AutoviaModel;

// What one page of the weaning-trial history shows.
class ISBTHistoryView {
public:
    virtual ~ISBTHistoryView() = default;
    enum class Condition { Disabled = 0, Met = 1, Failed = 2 };
    // PEEP, Oxygen, Vt/IBW, Psupport, PetCO2, fspont, rate increase, RSB, %fspont, SpO2.
    using Conditions = std::array<Condition, 10>;
    virtual void DisableAllConditions() = 0;
    virtual void UpdateConditions(const Conditions& conditions) = 0;
    virtual void ToggleStatusAndNavigation(bool enabled) = 0;
    virtual void ToggleHistoryNavigation(bool enabled) = 0;
    virtual void ShowSBTStartText(const QString& startTime, bool manuallyStarted) = 0;
    virtual void ShowSBTStopText(const QString& stopTime, bool manuallyStopped) = 0;
    virtual void ShowSBTFulfilledText(const QString& stopTime) = 0;
    virtual void ShowSBTRunningText() = 0;
    virtual void UpdateCountText(int statusIndex, int maxCount) = 0;
};

// The weaning trials that ran since the screen was built, one page each. A running trial's page follows
// the controller's live status; when it ends the page keeps a copy.
class SBTHistoryPresenter {
public:
    using Clock = std::function<std::int64_t()>; // local 100-ns ticks
    SBTHistoryPresenter(AutoviaModel& autovia, Clock now);

    ISBTHistoryView* View = nullptr;
    static constexpr const char* TimeFormat = "yyyy/MM/dd HH:mm:ss";

    void OnCreated();
    void Update();
    void UpdateHistory();
    void PrevButtonPressed();
    void NextButtonPressed();
    void OnIndexChanged(int index);
    int SelectedIndex() const { return selectedIndex_; }
    int Count() const { return static_cast<int>(history_.size()); }

    static ISBTHistoryView::Conditions ConditionsOf(const SBT_Conditions& conditions);

private:
    const SBT_Status& Entry(int index) const;
    void FreezeNewest();

    AutoviaModel& autovia_;
    Clock now_;
    SBT_State sbtState_ = SBT_State::idle;
    // A running trial's entry is the controller's live status (null pointer) until it is frozen.
    struct HistoryEntry {
        const SBT_Status* live = nullptr;
        SBT_Status copy;
    };
    std::vector<HistoryEntry> history_;
    int selectedIndex_ = 0;
};

} // namespace pneumora
