/*
 * Runs one SignalAlarm routine at a time, which plays a tone, waits out its period and repeats;
 * the other methods steer it through flags. playSound says a tone is wanted, hasAlarmSoundInQueue
 * that a newer request should take over, and isMuted that cycles pass without sound. The silence
 * countdown runs beside it in UpdateSilence. The buses must be set before enabling, because the
 * silence key is subscribed there.
 */
#include "mdlAlarmSoundManager.h"

#include "AlarmSeverityIndex.h"
#include "AlarmSilenceCountdownEventMessage.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "LoopClock.h"
#include "SimulatorManager.h"

#include <algorithm>
#include <cmath>

namespace pneumora {

mdlAlarmSoundManager::mdlAlarmSoundManager(QObject* parent)
    : mdlSingleton<mdlAlarmSoundManager>(parent) {}

mdlAlarmSoundManager::~mdlAlarmSoundManager() {
    // The facade was handed this object in onEnabled and must not keep it past its end.
    if (facade_) {
        facade_->setAlarmSoundPlayer(nullptr);
    }
}

void mdlAlarmSoundManager::setSimulatorManager(mdlSimulatorManager* facade) {
    facade_ = facade;
    simulator_ = facade;
}

void mdlAlarmSoundManager::SetFrameLoop(platform::FrameLoop* loop) {
    frameLoop_ = loop;
}

void mdlAlarmSoundManager::inject(platform::Injector& injector) {
    SetFrameLoop(injector.find<platform::FrameLoop>());
    SetBuses(&injector.get<EventManager<UIEventType>>(),
             &injector.get<EventManager<HardwareInputEventType>>());
}

void mdlAlarmSoundManager::onEnabled() {
    isMuted = false;
    // A player set beforehand stays. The clip URLs are copied here, so changing them later does
    // not reach an existing player.
    if (!player_) {
        player_ =
            std::make_unique<SoundEffectTonePlayer>(std::array<QUrl, 3>{LowSound, MediumSound, HighSound});
    }
    if (facade_) {
        facade_->setAlarmSoundPlayer(this);
    }
    if (_hardwareInputEventManager != nullptr) {
        _hardwareInputEventManager->Subscribe(HardwareInputEventType::TOGGLE_ALARM_SILENCE, this,
                                              &mdlAlarmSoundManager::OnToggleAlarmSilence);
    }
    Q_EMIT changed();
}

void mdlAlarmSoundManager::onDisabled() {
    if (_hardwareInputEventManager != nullptr) {
        _hardwareInputEventManager->Unsubscribe(HardwareInputEventType::TOGGLE_ALARM_SILENCE, this,
                                                &mdlAlarmSoundManager::OnToggleAlarmSilence);
    }
    if (facade_) {
        facade_->setAlarmSoundPlayer(nullptr);
    }
}

double mdlAlarmSoundManager::Now() const {
    if (frameLoop_.isNull()) {
        throw platform::MissingFrameLoop("The alarm tones time their pause without a frame loop");
    }
    return frameLoop_->time();
}

void mdlAlarmSoundManager::StartAlarmSound(mdlAlarmSeverity severity) {
    playSound = true;
    if (!isSignalingAlarm) {
        startRoutine(SignalAlarm(severity));
    } else {
        // A second routine would overlap the first, so the request waits in a single slot where
        // the latest wins: medium and then high, asked for during a low tone, leaves high.
        nextAlarmSeverity = severity;
        hasAlarmSoundInQueue = true;
    }
}

void mdlAlarmSoundManager::StopAlarmSound() {
    // A clip already playing is not cut off; the routine sees the flag after it, or at the next
    // frame of its pause.
    playSound = false;
    hasAlarmSoundInQueue = false;
}

double mdlAlarmSoundManager::Volume() const {
    const float loudness =
        simulator_->GetVentilatorParameterValue(mdlVentilatorParameterType::Loudness_Control);
    const float maximum =
        simulator_->GetVentilatorParameterMaxValue(mdlVentilatorParameterType::Loudness_Control);
    // A loudness of 40 out of 80 gives 0.5; without a positive maximum the division is skipped and
    // the volume is full.
    return maximum > 0.0F ? std::clamp(static_cast<double>(loudness / maximum), 0.0, 1.0) : 1.0;
}

platform::Routine mdlAlarmSoundManager::SignalAlarm(mdlAlarmSeverity severity) {
    isSignalingAlarm = true;
    Q_EMIT changed();
    player_->select(severity);
    if (simulator_ != nullptr) {
        player_->setVolume(Volume());
    }
    const AlarmSoundTiming timing = AST_ByPrio[SeverityIndex(severity)];
    const double clip = player_->clipSeconds(severity);
    do {
        bool waited = false;
        if (!isMuted) {
            player_->play();
            ++tonesPlayed_;
            Q_EMIT changed();
            if (clip > 0.0) {
                co_await platform::waitSeconds(clip);
                waited = true;
            }
        }
        const double pauseStart = Now();
        // The period counts from start to start, so the clip's length comes off: 16 s with a 2 s
        // clip leaves 14 s. A 6 s clip with a 5 s period leaves 0, not -1.
        const double pause = std::max(timing.frequency, clip) - clip;
        while (playSound && !hasAlarmSoundInQueue && Now() < pauseStart + pause) {
            co_await platform::nextFrame();
            waited = true;
        }
        // Muted with a period no longer than the clip, nothing above waits: a cycle must still take a frame.
        if (!waited) {
            co_await platform::nextFrame();
        }
    } while (playSound && !hasAlarmSoundInQueue && timing.loop);
    isSignalingAlarm = false;
    Q_EMIT changed();
    if (hasAlarmSoundInQueue) {
        // Cleared before the start, or the new routine would find a request waiting and end after
        // one cycle.
        hasAlarmSoundInQueue = false;
        startRoutine(SignalAlarm(nextAlarmSeverity));
    }
}

void mdlAlarmSoundManager::OnToggleAlarmSilence() {
    isMuted = !isMuted;
    // Unmuting plays nothing by itself: a running SignalAlarm reads isMuted at the start of its
    // next cycle.
    if (isMuted) {
        if (player_) {
            player_->stop();
        }
        muteTimer = kSilenceSeconds;
    }
    Q_EMIT changed();
}

QString mdlAlarmSoundManager::CountdownText(double seconds) {
    const auto minutes = static_cast<int>(std::floor(seconds / 60.0));
    const auto rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0)));
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}

void mdlAlarmSoundManager::onUpdate(double seconds) {
    UpdateSilence(seconds);
}

void mdlAlarmSoundManager::UpdateSilence(double seconds) {
    if (!isMuted) {
        return;
    }
    // Taken before the time is subtracted, so a silence's first frame shows "2:00".
    const QString text = CountdownText(std::max(0.0, muteTimer));
    const int speed = simulator_ != nullptr ? simulator_->GetTimeScale() : 1;
    muteTimer -= seconds * speed;
    if (text != formattedDisplayCountDown) {
        formattedDisplayCountDown = text;
        if (_uiEventManager != nullptr) {
            _uiEventManager->Publish(UIEventType::UPDATE_ALARM_SILENCE_COUNTDOWN,
                                     AlarmSilenceCountdownEventMessage::GetPooled(text));
        }
        Q_EMIT changed();
    }
    // At exactly zero the silence still holds; it ends once the time has gone below.
    if (muteTimer < 0.0) {
        isMuted = false;
        if (_uiEventManager != nullptr) {
            _uiEventManager->Publish(UIEventType::RESET_ALARM_SILENCE);
        }
        Q_EMIT changed();
    }
}

} // namespace pneumora
