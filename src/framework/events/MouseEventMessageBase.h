#pragma once

#include "EventMessageBase.h"

#include <QVector2D>

namespace pneumora {

class IMouseEventMessage {
public:
    virtual ~IMouseEventMessage() = default;
    virtual QVector2D mousePosition() const = 0;
};

// Base of the pointer messages: they all carry where the pointer was, in screen pixels.
template <typename TEventMessage>
class MouseEventMessageBase : public EventMessageBase<TEventMessage>, public IMouseEventMessage {
public:
    QVector2D MousePosition;

    QVector2D mousePosition() const override { return MousePosition; }

    void Init() override {
        EventMessageBase<TEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { MousePosition = QVector2D(); }

    static EventMessageHandle<TEventMessage> GetPooled(QVector2D mousePosition) {
        auto message = EventMessageBase<TEventMessage>::GetPooled();
        message->MousePosition = mousePosition;
        return message;
    }
};

} // namespace pneumora
