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

// The tooltip of an info point in the explore view: one page of its text, whether a next page follows,
// and the side (a PneumoraTooltip pivot position: 0 left, 1 top, 2 right, 3 bottom) and place along it
// where the board's arrow sits.
class ShowroomExploreViewTooltipEventMessage final
    : public EventMessageBase<ShowroomExploreViewTooltipEventMessage> {
public:
    QString Title;
    QString Content;
    bool MoreInformation{false};
    int PivotPosition{0};
    float PivotOffset{0.5F};
    QPointer<QObject> TargetTransform;

    void Init() override {
        EventMessageBase<ShowroomExploreViewTooltipEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() {
        Title = QString();
        Content = QString();
        MoreInformation = false;
        PivotPosition = 0;
        PivotOffset = 0.5F;
        TargetTransform = nullptr;
    }

    static EventMessageHandle<ShowroomExploreViewTooltipEventMessage>
    GetPooled(const QString& title, const QString& content, bool moreInformation, int pivotPosition,
              float pivotOffset, const QPointer<QObject>& targetTransform) {
        auto message = EventMessageBase<ShowroomExploreViewTooltipEventMessage>::GetPooled();
        message->Title = title;
        message->Content = content;
        message->MoreInformation = moreInformation;
        message->PivotPosition = pivotPosition;
        message->PivotOffset = pivotOffset;
        message->TargetTransform = targetTransform;
        return message;
    }
};
} // namespace pneumora
