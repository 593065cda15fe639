#pragma once

#include "AlarmTonePlayer.h"
#include "EventManager.h"
#include "HardwareInputEventType.h"
#include "SimulatorManager.h"
#include "SimulatorSeams.h"
#include "UIEventType.h"
#include "mdlSingleton.h"

#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <memory>

namespace platform {
class FrameLoop;
}

namespace pneumora {

// How one priority's tone repeats: `frequency` is the period in seconds from the start of one tone to the
// start of the next (not a pitch), `loop` whether it repeats while it is wanted.
struct AlarmSoundTiming {
    double frequency = 0.0;
    bool loop = true;
};

// Plays the tone of one alarm priority at a time, repeated at that priority's period, and keeps the alarm
// silence: a press of the silence key mutes the tones for 120 s of simulated time (paused, the countdown
// stands still; at 4x it lasts 30 s) and publishes the time left as "m:ss". Sits on an object that stays
// active.
//
// The path of a tone: AlarmList::UpdateAlarmSound chooses the priority (the oldest alarm of the highest
// one), mdlAlarmManager's ports hand it to the connector, the connector to the facade and the facade to
// this player (StartAlarmSound); the clip and period of a priority are LowSound/MediumSound/HighSound and
// AST_ByPrio by SeverityIndex, and SignalAlarm repeats the tone. It passes through the facade because the
// screens reach the simulation only through the connector, and the facade holds the scene's one player.
class mdlAlarmSoundManager : public mdlSingleton<mdlAlarmSoundManager>, public IAlarmSoundPlayer {
    Q_OBJECT
    QML_NAMED_ELEMENT(AlarmSoundManager)
    Q_PROPERTY(
        pneumora::mdlSimulatorManager* simulatorManager READ simulatorManager WRITE setSimulatorManager)
    Q_PROPERTY(QUrl lowSound MEMBER LowSound)
    Q_PROPERTY(QUrl mediumSound MEMBER MediumSound)
    Q_PROPERTY(QUrl highSound MEMBER HighSound)
    Q_PROPERTY(double lowPeriod READ lowPeriod WRITE setLowPeriod)
    Q_PROPERTY(double mediumPeriod READ mediumPeriod WRITE setMediumPeriod)
    Q_PROPERTY(double highPeriod READ highPeriod WRITE setHighPeriod)
    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY changed)
    Q_PROPERTY(bool signaling READ signaling NOTIFY changed)
    Q_PROPERTY(int tonesPlayed READ tonesPlayed NOTIFY changed)

public:
    static constexpr double kSilenceSeconds = 120.0;

    explicit mdlAlarmSoundManager(QObject* parent = nullptr);
    ~mdlAlarmSoundManager() override;

    QUrl LowSound;
    QUrl MediumSound;
    QUrl HighSound;
    // Indexed by priority: low, medium, high.
    std::array<AlarmSoundTiming, 3> AST_ByPrio{{{16.0, true}, {8.0, true}, {5.0, true}}};

    void StartAlarmSound(mdlAlarmSeverity severity);
    void StopAlarmSound();
    void OnToggleAlarmSilence();

    void startAlarmSound(mdlAlarmSeverity severity) override { StartAlarmSound(severity); }
    void stopAlarmSound() override { StopAlarmSound(); }

    // The facade read for the speed and the loudness; the QML property sets the scene's facade.
    void SetSimulator(ISimulator* simulator) { simulator_ = simulator; }
    mdlSimulatorManager* simulatorManager() const { return facade_.data(); }
    void setSimulatorManager(mdlSimulatorManager* facade);
    // The buses it listens to and publishes on; injection hands it the run's.
    void SetBuses(EventManager<UIEventType>* ui, EventManager<HardwareInputEventType>* hardwareInput) {
        _uiEventManager = ui;
        _hardwareInputEventManager = hardwareInput;
    }
    // The loop whose time paces the pauses between tones; injection hands it the run's.
    void SetFrameLoop(platform::FrameLoop* loop);
    // One frame of the silence countdown (the per-frame step).
    void UpdateSilence(double frameSeconds);
    // Replaces the sound output (tests); without one, the clips play through QSoundEffect.
    void SetTonePlayer(std::unique_ptr<IAlarmTonePlayer> player) { player_ = std::move(player); }

    bool muted() const { return isMuted; }
    QString countdownText() const { return isMuted ? formattedDisplayCountDown : QString(); }
    bool signaling() const { return isSignalingAlarm; }
    bool playSoundWanted() const { return playSound; }
    // Tones started since the scene came up (silent cycles not counted).
    int tonesPlayed() const { return tonesPlayed_; }
    double lowPeriod() const { return AST_ByPrio[0].frequency; }
    double mediumPeriod() const { return AST_ByPrio[1].frequency; }
    double highPeriod() const { return AST_ByPrio[2].frequency; }
    void setLowPeriod(double seconds) { AST_ByPrio[0].frequency = seconds; }
    void setMediumPeriod(double seconds) { AST_ByPrio[1].frequency = seconds; }
    void setHighPeriod(double seconds) { AST_ByPrio[2].frequency = seconds; }

    // "m:ss" of a silence time left: 120 -> "2:00", 119.5 -> "1:59", 0.4 -> "0:00".
    static QString CountdownText(double seconds);

Q_SIGNALS:
    void changed();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    platform::Routine SignalAlarm(mdlAlarmSeverity severity);
    double Volume() const;
    double Now() const;

    QPointer<mdlSimulatorManager> facade_;
    ISimulator* simulator_ = nullptr;
    std::unique_ptr<IAlarmTonePlayer> player_;
    QPointer<platform::FrameLoop> frameLoop_;
    EventManager<UIEventType>* _uiEventManager = nullptr;
    EventManager<HardwareInputEventType>* _hardwareInputEventManager = nullptr;

    bool isMuted = false;
    bool isSignalingAlarm = false;
    bool playSound = false;
    double muteTimer = 0.0;
    mdlAlarmSeverity nextAlarmSeverity = mdlAlarmSeverity::ErrorLowPriority;
    bool hasAlarmSoundInQueue = false;
    QString formattedDisplayCountDown;
    int tonesPlayed_ = 0;
};

} // namespace pneumora
