/*
 * Offers static events for changes on the screen and static triggers that raise them, so senders
 * and listeners meet through the class without holding an object. Listeners attach to the public
 * event, and senders call the trigger, which for most kinds just raises the event with its
 * argument. The hold triggers differ by logging first, and the live-refresh trigger by raising
 * nothing. The class keeps no state besides the events.
 */
#pragma once

#include "Event.h"

#include <QString>

namespace pneumora {

// Events that carry one value, for listeners bound in scene data.
using MyFloatEvent = platform::Event<float>;
using MyBoolEvent = platform::Event<bool>;
using MyStringEvent = platform::Event<const QString&>;

// An older relay of screen events, kept beside the typed buses: nothing in the application triggers or
// listens to it. Each event exists from the first use of the class.
class EventSystemExtension {
public:
    // One dispatch option for all the events below, so they treat a listener removed in the middle
    // of a raise alike. It has to stay above them, because the initialiser of a static member can
    // only use names declared before it.
    static constexpr auto skip = platform::RemovedDuringDispatch::Skip;
    // Being inline, each event is one object shared by every source file that includes the header,
    // with no separate definition needed.
    static inline platform::Event<> ParamRefresh{skip};
    // A listener here hears nothing through the trigger, which drops its value; only code that
    // calls the event itself reaches it.
    static inline MyStringEvent ParamLiveRefresh{skip};
    static inline platform::Event<> ChangedCurve{skip};
    static inline platform::Event<> ResetCurves{skip};
    static inline platform::Event<> ActivatePatientInfo{skip};
    static inline platform::Event<> DeActivatePatientInfo{skip};
    static inline platform::Event<> EndedEditingHotControl{skip};
    static inline platform::Event<> RefreshLayoutElements{skip};
    static inline MyBoolEvent UserModeChange{skip};
    static inline platform::Event<> StartRunMode{skip};
    static inline platform::Event<> Standby{skip};
    static inline platform::Event<> ModeChange{skip};
    static inline platform::Event<> VirtualModeChange{skip};
    static inline platform::Event<> RCModelInterval{skip};
    static inline platform::Event<> ChangeScenario{skip};
    static inline platform::Event<> ChangeChapter{skip};
    // The start and end events from here on are not tied to each other. An end can be raised
    // without a start, or twice, and listeners have to cope with that.
    static inline platform::Event<> StartSpirex{skip};
    static inline platform::Event<> EndSpirex{skip};
    static inline platform::Event<> CancelSpirex{skip};
    static inline platform::Event<> StartInspHold{skip};
    static inline platform::Event<> EndInspHold{skip};
    static inline platform::Event<> StartExpHold{skip};
    static inline platform::Event<> EndExpHold{skip};
    static inline platform::Event<> StartInspiration{skip};
    static inline platform::Event<> EndInspiration{skip};
    static inline platform::Event<> SpontBreath{skip};
    static inline platform::Event<> StartBreath{skip};
    static inline platform::Event<> CameraStartedMove{skip};
    static inline platform::Event<> CameraFinishedMove{skip};
    // The float events pass their number on without a range check, so a time scale of 0 or below
    // reaches the listeners as it is.
    static inline MyFloatEvent ChangeTimeScale{skip};
    static inline MyFloatEvent ChangeTrendCursorMode{skip};
    static inline MyFloatEvent ChangeTrendTimeRange{skip};
    static inline MyBoolEvent BackUp{skip};

    // The events are public, so calling one directly has the same effect as calling a trigger that
    // only forwards.
    static void TriggerParamRefresh() { ParamRefresh(); }
    // Live refreshes were dropped; the value is not passed on.
    static void TriggerParamLiveRefresh(const QString& paramValue) { Q_UNUSED(paramValue) }
    static void TriggerChangedCurve() { ChangedCurve(); }
    static void TriggerResetCurves() { ResetCurves(); }
    static void TriggerActivatePatientInfo() { ActivatePatientInfo(); }
    static void TriggerDeActivatePatientInfo() { DeActivatePatientInfo(); }
    static void TriggerEndedEditingHotControl() { EndedEditingHotControl(); }
    static void TriggerRefreshLayoutElements() { RefreshLayoutElements(); }
    static void TriggerUserModeChange(bool userInput) { UserModeChange(userInput); }
    static void TriggerStartRunMode() { StartRunMode(); }
    static void TriggerStandby() { Standby(); }
    static void TriggerModeChange() { ModeChange(); }
    static void TriggerVirtualModeChange() { VirtualModeChange(); }
    static void TriggerRCModelInterval() { RCModelInterval(); }
    static void TriggerChangeScenario() { ChangeScenario(); }
    static void TriggerChangeChapter() { ChangeChapter(); }
    static void TriggerStartSpirex() { StartSpirex(); }
    static void TriggerEndSpirex() { EndSpirex(); }
    static void TriggerCancelSpirex() { CancelSpirex(); }
    // The hold triggers name themselves in the log first.
    static void TriggerStartInspHold();
    // Raising EndInspHold directly skips the warning line that this trigger writes; the same holds
    // for the other three.
    static void TriggerEndInspHold();
    static void TriggerStartExpHold();
    static void TriggerEndExpHold();
    static void TriggerStartInspiration() { StartInspiration(); }
    static void TriggerEndInspiration() { EndInspiration(); }
    static void TriggerSpontBreath() { SpontBreath(); }
    static void TriggerStartBreath() { StartBreath(); }
    static void TriggerCameraStartedMove() { CameraStartedMove(); }
    static void TriggerCameraFinishedMove() { CameraFinishedMove(); }
    static void TriggerChangeTimeScale(float newTimeScale) { ChangeTimeScale(newTimeScale); }
    // The argument is a float, not one of a set of modes, and its sign and size are left for the
    // listeners to judge.
    static void TriggerChangeTrendCursorMode(float trendCursorIncrement) {
        ChangeTrendCursorMode(trendCursorIncrement);
    }
    static void TriggerChangeTrendTimeRange(float trendTime) { ChangeTrendTimeRange(trendTime); }
    // One event serves both states, so a listener has to read the value and not take the call
    // itself as a yes.
    static void TriggerBackUp(bool bIsBackUp) { BackUp(bIsBackUp); }
};

} // namespace pneumora
