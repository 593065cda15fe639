#pragma once

#include "SimulatorEventType.h"
#include "mdlAlarmInfo.h"

#include <QDateTime>
#include <functional>
#include <vector>

namespace pneumora {

// The screen's record of raised alarms, apart from how it is drawn. Active alarms are kept in order of
// arrival, ended ones until they are reset. The bar shows one active alarm at a time, each for 5 s of real
// time in turn; the tone is that of the oldest alarm of the highest priority, asked for once per frame at
// most, and only once the ventilator's start-up silence is over.
class AlarmList {
public:
    // What the list needs around it; mdlAlarmManager fills them from the connector and the loop. The
    // tone goes connector, facade, mdlAlarmSoundManager (its header says why).
    struct Ports {
        std::function<QString(int languageId)> translate;
        std::function<void(mdlAlarmSeverity)> startTone;
        std::function<void()> stopTone;
        std::function<QDateTime()> now;
    };

    static constexpr double kVisibleAlarmSwitchDelay = 5.0;

    explicit AlarmList(Ports ports);

    // Enabled: alarms are silent until the monitor says otherwise, the bar starts with the first alarm.
    void Enable();
    void OnAlarmStatusChanged(AlarmID alarm, mdlAlarmEventType change);
    void OnSimulatorEvent(mdlSimulatorEventType event);
    // One frame of `realSeconds`: the bar's turn, then the tone when something asked for it.
    void Update(double realSeconds);
    void ResetInactiveAlarms();
    // Fetches every kept alarm's texts again, in the language `translate` now answers in.
    void Retranslate();

    const std::vector<mdlAlarmInfo>& ActiveAlarms() const { return active_; }
    const std::vector<mdlAlarmInfo>& InactiveAlarms() const { return inactive_; }
    // What the buffer lists: the active alarms while any is, else the ended ones; newest first.
    std::vector<mdlAlarmInfo> BufferAlarms() const;
    bool BufferShowsActive() const { return !active_.empty(); }

    const mdlAlarmInfo* GetVisibleAlarmInfo() const;
    const mdlAlarmInfo* GetAudibleAlarmInfo() const;
    const mdlAlarmInfo* GetAlarmInfo(AlarmID alarm) const;
    mdlAlarmSeverity GetMaxAlarmSeverity() const;
    int GetAudibleAlarmIndex() const;
    int VisibleAlarmIndex() const { return visibleAlarmIndex_; }
    bool SilentAlarms() const { return silentAlarms_; }
    // The "i" icon: ended alarms are stored.
    bool InactiveIconShown() const { return inactiveIconShown_; }
    bool ResetInteractable() const { return resetInteractable_; }

private:
    mdlAlarmInfo CreateAlarmInfo(AlarmID alarm) const;
    void Translate(mdlAlarmInfo& info) const;
    void Start(AlarmID alarm);
    void Stop(AlarmID alarm);
    void ShowActiveAlarms();
    void ShowInactiveAlarms();
    void UpdateAlarmSound();
    int IndexOf(AlarmID alarm) const;

    Ports ports_;
    std::vector<mdlAlarmInfo> active_;
    std::vector<mdlAlarmInfo> inactive_;
    bool silentAlarms_ = true;
    double visibleAlarmTime_ = kVisibleAlarmSwitchDelay;
    int audibleAlarmIndex_ = -1;
    int visibleAlarmIndex_ = 0;
    bool updateAlarmSound_ = false;
    bool inactiveIconShown_ = false;
    bool resetInteractable_ = false;
};

} // namespace pneumora
