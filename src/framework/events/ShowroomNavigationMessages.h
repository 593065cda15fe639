/*
 * Carries the input of showroom navigation, one value per message type: a screen position, a zoom
 * step, a drag vector or a finger count. The types share one pattern: the static GetPooled fetches
 * a message through the base and stores the value, and Init runs the base's reset before the
 * class's own LocalInit. A field added to a type has to be covered in both places.
 */
#pragma once

#include "EventMessageBase.h"

#include <QVector2D>

namespace pneumora {

// Messages of the showroom-navigation bus.

class ShowroomNavigationTargetEventMessage final
    : public EventMessageBase<ShowroomNavigationTargetEventMessage> {
public:
    QVector2D ScreenPosition;

    void Init() override {
        EventMessageBase<ShowroomNavigationTargetEventMessage>::Init();
        LocalInit();
    }
    // A default QVector2D is (0, 0), which is also a real screen position, so a reset message
    // can't be told from one aimed at that corner.
    void LocalInit() { ScreenPosition = QVector2D(); }

    static EventMessageHandle<ShowroomNavigationTargetEventMessage> GetPooled(QVector2D screenPosition) {
        // Qualified because the GetPooled declared here hides the base's version without
        // arguments.
        auto message = EventMessageBase<ShowroomNavigationTargetEventMessage>::GetPooled();
        message->ScreenPosition = screenPosition;
        return message;
    }
};

class ShowroomNavigationZoomEventMessage final : public EventMessageBase<ShowroomNavigationZoomEventMessage> {
public:
    float Delta{0.0F};

    void Init() override {
        EventMessageBase<ShowroomNavigationZoomEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { Delta = 0.0F; }

    static EventMessageHandle<ShowroomNavigationZoomEventMessage> GetPooled(float delta) {
        auto message = EventMessageBase<ShowroomNavigationZoomEventMessage>::GetPooled();
        message->Delta = delta;
        return message;
    }
};

class ShowroomNavigationDragEventMessage final : public EventMessageBase<ShowroomNavigationDragEventMessage> {
public:
    QVector2D Delta;

    void Init() override {
        EventMessageBase<ShowroomNavigationDragEventMessage>::Init();
        LocalInit();
    }
    // Not virtual, so it clears just this class's field; the base's state is reset by the Init
    // call that comes before it.
    void LocalInit() { Delta = QVector2D(); }

    static EventMessageHandle<ShowroomNavigationDragEventMessage> GetPooled(QVector2D delta) {
        auto message = EventMessageBase<ShowroomNavigationDragEventMessage>::GetPooled();
        message->Delta = delta;
        return message;
    }
};

class ShowroomNavigationGestureEventMessage final
    : public EventMessageBase<ShowroomNavigationGestureEventMessage> {
public:
    int FingersCount{0};

    void Init() override {
        EventMessageBase<ShowroomNavigationGestureEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { FingersCount = 0; }

    static EventMessageHandle<ShowroomNavigationGestureEventMessage> GetPooled(int fingersCount) {
        auto message = EventMessageBase<ShowroomNavigationGestureEventMessage>::GetPooled();
        message->FingersCount = fingersCount;
        return message;
    }
};
} // namespace pneumora
