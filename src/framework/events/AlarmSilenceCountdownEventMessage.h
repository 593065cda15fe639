/*
 * Carries the countdown text in a pooled message; the text is stored as given, with no formatting
 * or check here.
 */
#pragma once

#include "EventMessageBase.h"

#include <QString>

namespace pneumora {

// The remaining alarm-silence time as shown, whole minutes ":" two-digit seconds.

class AlarmSilenceCountdownEventMessage final : public EventMessageBase<AlarmSilenceCountdownEventMessage> {
public:
    QString Countdown;

    void Init() override {
        EventMessageBase<AlarmSilenceCountdownEventMessage>::Init();
        LocalInit();
    }
    // Clears the text, so that a reused message doesn't show an earlier countdown.
    void LocalInit() { Countdown = QString(); }

    static EventMessageHandle<AlarmSilenceCountdownEventMessage> GetPooled(const QString& countdown) {
        auto message = EventMessageBase<AlarmSilenceCountdownEventMessage>::GetPooled();
        message->Countdown = countdown;
        return message;
    }
};
} // namespace pneumora
