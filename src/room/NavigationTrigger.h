#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A button action's trigger that sends one named navigation event, for a control that asks another
// scene for something: the side menu's way back to the room.
//
//     UIButtonAction { buttonName: "ButtonRoom"; triggerEvent: NavigationTrigger { name: "AnimateToHome" } }
class NavigationTrigger : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_Name NOTIFY nameChanged)

public:
    using QObject::QObject;

    Q_INVOKABLE void Invoke();

Q_SIGNALS:
    void nameChanged();

private:
    QString m_Name;
};

} // namespace pneumora
