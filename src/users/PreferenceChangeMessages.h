/*
 * Two pooled bus messages, each carrying one saved preference. GetPooled takes an instance from
 * the base class's pool, writes the value into it and returns the handle; Init puts the field back
 * to its default.
 */
#pragma once

#include "EventMessageBase.h"
#include "mdlSettingUnits.h"

namespace pneumora {

// The timing philosophy that the preferences saved (TIMING_PHILOSOPHY_CHANGED on the ventilator bus).
class TimingPhilosophyChangedEventMessage final
    : public EventMessageBase<TimingPhilosophyChangedEventMessage> {
public:
    mdlSettingPhilosophy Philosophy = mdlSettingPhilosophy::TIPause;

    // Resets the same default as the field's initializer, so a reused message does not carry an
    // earlier philosophy.
    void Init() override {
        EventMessageBase<TimingPhilosophyChangedEventMessage>::Init();
        Philosophy = mdlSettingPhilosophy::TIPause;
    }
    static EventMessageHandle<TimingPhilosophyChangedEventMessage>
    GetPooled(mdlSettingPhilosophy philosophy) {
        // The base is named explicitly because this class's one-argument GetPooled hides the one
        // without arguments.
        auto message = EventMessageBase<TimingPhilosophyChangedEventMessage>::GetPooled();
        // Written after the message is taken, so the argument replaces the default.
        message->Philosophy = philosophy;
        return message;
    }
};

// The length unit that the preferences saved (HEIGHT_UNIT_CHANGED on the ventilator bus).
class HeightUnitChangedEventMessage final : public EventMessageBase<HeightUnitChangedEventMessage> {
public:
    mdlSettingLength Length = mdlSettingLength::cm;

    // The base part is reset first, then the unit returns to cm.
    void Init() override {
        EventMessageBase<HeightUnitChangedEventMessage>::Init();
        Length = mdlSettingLength::cm;
    }
    static EventMessageHandle<HeightUnitChangedEventMessage> GetPooled(mdlSettingLength length) {
        auto message = EventMessageBase<HeightUnitChangedEventMessage>::GetPooled();
        message->Length = length;
        return message;
    }
};

} // namespace pneumora
