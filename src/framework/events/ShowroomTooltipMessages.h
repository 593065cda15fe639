#pragma once

#include "EventMessageBase.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace pneumora {

// Tooltips of the showroom's main and close views. The target is the scene object the tooltip
// points at; it is watched, so a target destroyed while the message is held reads as none.

class ShowroomMainViewTooltipEventMessage final
    : public EventMessageBase<ShowroomMainViewTooltipEventMessage> {
public:
    QString Title;
    QPointer<QObject> TargetTransform;

    void Init() override {
        EventMessageBase<ShowroomMainViewTooltipEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() {
        Title = QString();
        TargetTransform = nullptr;
    }

    static EventMessageHandle<ShowroomMainViewTooltipEventMessage>
    GetPooled(const QString& title, const QPointer<QObject>& targetTransform) {
        auto message = EventMessageBase<ShowroomMainViewTooltipEventMessage>::GetPooled();
        message->Title = title;
        message->TargetTransform = targetTransform;
        return message;
    }
};

class ShowroomCloseViewTooltipEventMessage final
    : public EventMessageBase<ShowroomCloseViewTooltipEventMessage> {
public:
    QString Title;
    QString Content;
    bool Explore{false};
    bool Training{false};
    bool Simulator{false};
    QPointer<QObject> TargetTransform;

    void Init() override {
        EventMessageBase<ShowroomCloseViewTooltipEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() {
        Title = QString();
        Content = QString();
        Explore = false;
        Training = false;
        Simulator = false;
        TargetTransform = nullptr;
    }

    static EventMessageHandle<ShowroomCloseViewTooltipEventMessage>
    GetPooled(const QString& title, const QString& content, bool explore, bool training, bool simulator,
              const QPointer<QObject>& targetTransform) {
        auto message = EventMessageBase<ShowroomCloseViewTooltipEventMessage>::GetPooled();
        message->Title = title;
        message->Content = content;
        message->Explore = explore;
        message->Training = training;
        message->Simulator = simulator;
        message->TargetTransform = targetTransform;
        return message;
    }
};
} // namespace pneumora
