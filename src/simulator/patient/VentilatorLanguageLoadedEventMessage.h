/*
 * Carries a loaded language table to the subscribers of the content-loading bus, in a message
 * taken from a pool.
 */
#pragma once

#include "EventMessageBase.h"
#include "mdlLanguageData.h"

#include <memory>

namespace pneumora {

// `VENTILATOR_LANGUAGE_LOADED` of the content-loading bus: the table of the ventilator screen's language.
class VentilatorLanguageLoadedEventMessage final
    : public EventMessageBase<VentilatorLanguageLoadedEventMessage> {
public:
    std::shared_ptr<const mdlLanguageData> LanguageData;

    // Drops the table as well as the base's state, so a reused message neither shows an old table
    // nor keeps it alive.
    void Init() override {
        EventMessageBase<VentilatorLanguageLoadedEventMessage>::Init();
        LanguageData.reset();
    }

    static EventMessageHandle<VentilatorLanguageLoadedEventMessage>
    GetPooled(std::shared_ptr<const mdlLanguageData> languageData) {
        auto message = EventMessageBase<VentilatorLanguageLoadedEventMessage>::GetPooled();
        // The message shares ownership of the table, so a receiver may keep it after the message
        // is gone.
        message->LanguageData = std::move(languageData);
        return message;
    }
};

} // namespace pneumora
