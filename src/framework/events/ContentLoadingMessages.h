/*
 * Carries a language code through a publish in a pooled message, taken with GetPooled and reset
 * between uses.
 */
#pragma once

#include "EventMessageBase.h"

#include <QString>

namespace pneumora {

// Messages of the content-loading bus.

class LoadVentilatorLanguageEventMessage final : public EventMessageBase<LoadVentilatorLanguageEventMessage> {
public:
    QString LanguageCode;

    void Init() override {
        EventMessageBase<LoadVentilatorLanguageEventMessage>::Init();
        LocalInit();
    }
    // Runs both when a message is taken and when it goes back, so no code from an earlier use
    // shows up.
    void LocalInit() { LanguageCode = QString(); }

    static EventMessageHandle<LoadVentilatorLanguageEventMessage> GetPooled(const QString& languageCode) {
        auto message = EventMessageBase<LoadVentilatorLanguageEventMessage>::GetPooled();
        message->LanguageCode = languageCode;
        return message;
    }
};
} // namespace pneumora
