#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace platform {

class UIElement;

// A notification that travels from the element it concerns up through the element's ancestors
// (clicks, transition ends). Handlers on an ancestor see the original element as target.
class UIEvent : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("UIElement.h")
    QML_ELEMENT
    QML_UNCREATABLE("Events are sent by elements")
    Q_PROPERTY(platform::UIElement* target READ target CONSTANT)
    Q_PROPERTY(platform::UIElement* currentTarget READ currentTarget)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool propagationStopped READ isPropagationStopped)

public:
    UIEvent(UIElement* target, QString name);

    UIElement* target() const { return m_target; }
    UIElement* currentTarget() const { return m_currentTarget; }
    // For a transition end, the name of the value that finished moving.
    QString name() const { return m_name; }
    bool isPropagationStopped() const { return m_propagationStopped; }

    Q_INVOKABLE void stopPropagation() { m_propagationStopped = true; }

    void setCurrentTarget(UIElement* element) { m_currentTarget = element; }

private:
    QPointer<UIElement> m_target;
    QPointer<UIElement> m_currentTarget;
    QString m_name;
    bool m_propagationStopped = false;
};

} // namespace platform
