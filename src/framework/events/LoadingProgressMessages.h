/*
 * Carries the loading screen's title, status and percentage as three separate pooled messages, so
 * each can be published alone. A typed subscription matches by exact class id: a callback for the
 * title message does not run for a status message, though both hold one QString. GetPooled fills
 * the field after the base has reset the message.
 */
#pragma once

#include "EventMessageBase.h"

#include <QString>

namespace pneumora {

// Messages of the loading-screen bus. Title and status are translation keys; progress is percent.

class LoadingProgressTitleEventMessage final : public EventMessageBase<LoadingProgressTitleEventMessage> {
public:
    QString Title;

    void Init() override {
        EventMessageBase<LoadingProgressTitleEventMessage>::Init();
        LocalInit();
    }
    // Clearing on return to the pool also lets go of the string's shared data while the message
    // waits unused.
    void LocalInit() { Title = QString(); }

    static EventMessageHandle<LoadingProgressTitleEventMessage> GetPooled(const QString& title) {
        auto message = EventMessageBase<LoadingProgressTitleEventMessage>::GetPooled();
        message->Title = title;
        return message;
    }
};

class LoadingProgressStatusEventMessage final : public EventMessageBase<LoadingProgressStatusEventMessage> {
public:
    QString Status;

    void Init() override {
        EventMessageBase<LoadingProgressStatusEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { Status = QString(); }

    static EventMessageHandle<LoadingProgressStatusEventMessage> GetPooled(const QString& status) {
        auto message = EventMessageBase<LoadingProgressStatusEventMessage>::GetPooled();
        message->Status = status;
        // The handle is moved out, not copied, so the count stays 1 and the message is disposed
        // once, by the caller's handle.
        return message;
    }
};

class LoadingProgressPercentageEventMessage final
    : public EventMessageBase<LoadingProgressPercentageEventMessage> {
public:
    float Progress{0.0F};

    void Init() override {
        EventMessageBase<LoadingProgressPercentageEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { Progress = 0.0F; }

    static EventMessageHandle<LoadingProgressPercentageEventMessage> GetPooled(float progress) {
        auto message = EventMessageBase<LoadingProgressPercentageEventMessage>::GetPooled();
        // Stored as given, without a range check: half done is 50, not 0.5.
        message->Progress = progress;
        return message;
    }
};
} // namespace pneumora
