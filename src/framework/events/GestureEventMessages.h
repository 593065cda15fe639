/*
 * Carries touch data to subscribers in three pooled message classes of the same shape. A publisher
 * fills one through GetPooled and publishes it; when the handle goes, the count drops from 1 to 0,
 * the fields are reset and the message returns to its pool. A subscriber that keeps a message past
 * its callback must Acquire it and later Dispose it, or the fields may be reset or refilled under
 * it.
 */
#pragma once

#include "EventMessageBase.h"

#include <QVector2D>

namespace pneumora {

// Touch messages of the input bus.

class GestureEventMessage final : public EventMessageBase<GestureEventMessage> {
public:
    int FingersCount{0};

    void Init() override {
        EventMessageBase<GestureEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { FingersCount = 0; }

    static EventMessageHandle<GestureEventMessage> GetPooled(int fingersCount) {
        // The qualified call reaches the base's parameterless GetPooled, which this overload
        // hides.
        auto message = EventMessageBase<GestureEventMessage>::GetPooled();
        message->FingersCount = fingersCount;
        return message;
    }
};

class SwipeEventMessage final : public EventMessageBase<SwipeEventMessage> {
public:
    QVector2D SwipeDelta;
    QVector2D FingerPosition;

    void Init() override {
        EventMessageBase<SwipeEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() {
        SwipeDelta = QVector2D();
        FingerPosition = QVector2D();
    }

    static EventMessageHandle<SwipeEventMessage> GetPooled(QVector2D swipeDelta, QVector2D fingerPosition) {
        auto message = EventMessageBase<SwipeEventMessage>::GetPooled();
        message->SwipeDelta = swipeDelta;
        message->FingerPosition = fingerPosition;
        return message;
    }
};

class PinchEventMessage final : public EventMessageBase<PinchEventMessage> {
public:
    float PinchScale{0.0F};
    QVector2D FingersCenter;

    void Init() override {
        EventMessageBase<PinchEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() {
        // A reset message holds scale 0, not 1, so PinchScale means something only once GetPooled
        // has set it.
        PinchScale = 0.0F;
        FingersCenter = QVector2D();
    }

    static EventMessageHandle<PinchEventMessage> GetPooled(float pinchScale, QVector2D fingersCenter) {
        auto message = EventMessageBase<PinchEventMessage>::GetPooled();
        message->PinchScale = pinchScale;
        message->FingersCenter = fingersCenter;
        return message;
    }
};
} // namespace pneumora
