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
    Q_PROPERTY(pneumora::UIEvents::UIEventType uiEventType MEMBER UIEventType NOTIFY changed)

public:
    explicit UIButtonAction(QObject* parent = nullptr)
        : QObject(parent) {}

    QString ButtonName;
    QObject* triggerEvent = nullptr;
    pneumora::UIEventType UIEventType = pneumora::UIEventType::None;

Q_SIGNALS:
    void changed();
};

} // namespace pneumora
