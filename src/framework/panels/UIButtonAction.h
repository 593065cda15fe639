#pragma once

#include "UIEventType.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Editor-set data: a named button of a panel's document and what its click does. A trigger object
// (anything with an invokable Invoke()) is invoked when set; otherwise the UI event is published, and
// None means the action does nothing.
class UIButtonAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buttonName MEMBER ButtonName NOTIFY changed)
    Q_PROPERTY(QObject* triggerEvent MEMBER triggerEvent NOTIFY changed)
    // A number, so that documents may name the event by the bus's enumeration (UIEvents.X) or its value.
    Q_PROPERTY(int uiEventType READ uiEventType WRITE setUiEventType NOTIFY changed)

public:
    explicit UIButtonAction(QObject* parent = nullptr)
        : QObject(parent) {}

    int uiEventType() const { return static_cast<int>(UIEventType); }
    void setUiEventType(int type) {
        UIEventType = static_cast<pneumora::UIEventType>(type);
        Q_EMIT changed();
    }

    QString ButtonName;
    QObject* triggerEvent = nullptr;
    pneumora::UIEventType UIEventType = pneumora::UIEventType::None;

Q_SIGNALS:
    void changed();
};

} // namespace pneumora
