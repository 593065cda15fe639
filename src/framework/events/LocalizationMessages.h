#pragma once

#include "EventMessageBase.h"

namespace pneumora {

// Messages of the localization bus. Their owners create them once and reuse them, so they have
// no pool of their own.

class LocalizationRequestEventMessage final : public EventMessageBase<LocalizationRequestEventMessage> {
public:
    int RequesterInstanceId{0};

    void Init() override {
        EventMessageBase<LocalizationRequestEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { RequesterInstanceId = 0; }
};

class LocalizationIndexChangeEventMessage final
    : public EventMessageBase<LocalizationIndexChangeEventMessage> {
public:
    int LocaleIndex{0};

    void Init() override {
        EventMessageBase<LocalizationIndexChangeEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { LocaleIndex = 0; }
};

class LocalizationProgressEventMessage final : public EventMessageBase<LocalizationProgressEventMessage> {
public:
    float Progress{0.0F};

    void Init() override {
        EventMessageBase<LocalizationProgressEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { Progress = 0.0F; }
};
} // namespace pneumora
