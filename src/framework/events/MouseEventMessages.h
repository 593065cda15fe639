/*
 * Gives each kind of pointer action its own message on top of the position held by the shared
 * mouse base. GetPooled lets that base fetch the message and set the position, then fills in the
 * fields of its own class; a stop has none and uses the inherited GetPooled. Init resets in the
 * same order, base first.
 */
#pragma once

#include "MouseEventMessageBase.h"

#include <QVector2D>

namespace pneumora {

// Pointer messages of the input bus; MousePosition comes from the base.

class MouseClickEventMessage final : public MouseEventMessageBase<MouseClickEventMessage> {
public:
    // Keep -1 in step with LocalInit, which must restore the same value so that a reset message
    // equals a new one.
    int Button{-1};
    int ClickCount{0};

    void Init() override {
        MouseEventMessageBase<MouseClickEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() {
        Button = -1;
        ClickCount = 0;
    }

    static EventMessageHandle<MouseClickEventMessage> GetPooled(QVector2D mousePosition, int button,
                                                                int clickCount) {
        // The qualified name is needed: this class's own GetPooled hides the base's one-argument
        // version.
        auto message = MouseEventMessageBase<MouseClickEventMessage>::GetPooled(mousePosition);
        message->Button = button;
        message->ClickCount = clickCount;
        return message;
    }
};

class MouseScrollEventMessage final : public MouseEventMessageBase<MouseScrollEventMessage> {
public:
    float ScrollDelta{0.0F};

    void Init() override {
        MouseEventMessageBase<MouseScrollEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { ScrollDelta = 0.0F; }

    static EventMessageHandle<MouseScrollEventMessage> GetPooled(QVector2D mousePosition, float scrollDelta) {
        auto message = MouseEventMessageBase<MouseScrollEventMessage>::GetPooled(mousePosition);
        message->ScrollDelta = scrollDelta;
        return message;
    }
};

class MouseDragEventMessage final : public MouseEventMessageBase<MouseDragEventMessage> {
public:
    QVector2D DragDelta;

    void Init() override {
        MouseEventMessageBase<MouseDragEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { DragDelta = QVector2D(); }

    static EventMessageHandle<MouseDragEventMessage> GetPooled(QVector2D mousePosition, QVector2D dragDelta) {
        auto message = MouseEventMessageBase<MouseDragEventMessage>::GetPooled(mousePosition);
        message->DragDelta = dragDelta;
        return message;
    }
};

class MouseStopEventMessage final : public MouseEventMessageBase<MouseStopEventMessage> {
public:
    void Init() override {
        MouseEventMessageBase<MouseStopEventMessage>::Init();
        LocalInit();
    }
    // Empty on purpose: without it, the call in Init would find the mouse base's LocalInit and
    // clear the position a second time.
    void LocalInit() {}
};
} // namespace pneumora
