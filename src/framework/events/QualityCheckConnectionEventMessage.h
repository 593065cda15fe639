/*
 * Carries one connection quality value: GetPooled fetches a message and writes the value, Init
 * puts it back to 0.
 */
#pragma once

#include "EventMessageBase.h"

namespace pneumora {

// Connection quality, 0 (none) to 5.

class QualityCheckConnectionEventMessage final : public EventMessageBase<QualityCheckConnectionEventMessage> {
public:
    int Quality{0};

    void Init() override {
        EventMessageBase<QualityCheckConnectionEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { Quality = 0; }

    // The value is stored as given, without clamping, so the caller must keep it within 0 to 5.
    static EventMessageHandle<QualityCheckConnectionEventMessage> GetPooled(int quality) {
        auto message = EventMessageBase<QualityCheckConnectionEventMessage>::GetPooled();
        message->Quality = quality;
        return message;
    }
};
} // namespace pneumora
